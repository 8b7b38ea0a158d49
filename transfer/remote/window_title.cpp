// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/window_title.h"

#include <string>

#include "platform/translation.h"
#include "transfer/control/inet.h"
#include "transfer/remote/connection_settings.h"
#include "transfer/remote/remote_name.h"

namespace transfer {
namespace {

// The address box less its scheme as a place: no user information, no
// trailing "/".
std::string serverOf(std::string address) {
  // rfind finds the last "@", so an "@" inside the password goes too: "user:p@ss@host/" becomes
  // "host/" and then "host".
  if (const std::size_t at = address.rfind('@'); at != std::string::npos) address.erase(0, at + 1);
  return withoutTrailingSlash(address);
}

}  // namespace

void showPlaceInTitle(FtpWindow& f) {
  std::string place;
  std::string protection;
  // The local list wins even in network mode.
  if (f.run.listShowsLocal) {
    place = platform::fill(platform::translate("text", "Local Directory %1"), {f.Text1.text()});
  } else if (f.inNetworkMode()) {
    place = platform::fill(platform::translate("text", "Network Drive %1"), {f.txtURLbox.text()});
  } else {
    const std::string& path = f.remote.remotePathParts[static_cast<std::size_t>(f.remote.remoteDepth)];
    // An empty path at the current depth shows as "/", so the title always ends in a path.
    place = typedScheme(f) + serverOf(typedAddress(f)) + (path.empty() ? "/" : path);
    // This tells the state of Inet1's last request, not a setting.
    protection = f.Inet1->Encrypted() ? platform::translate("text", " (encrypted)")
                                      : platform::translate("text", " (not encrypted)");
  }
  // Only the place goes through printableName. The title and the encryption note are added as they
  // are.
  f.caption = platform::translate("text", kDesignTitle) + " - " + printableName(place) + protection;
}

}  // namespace transfer
