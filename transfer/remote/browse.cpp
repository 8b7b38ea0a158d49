// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/browse.h"

#include "platform/host.h"
#include "platform/text_number.h"
#include "platform/translation.h"
#include "transfer/control/transfer_error.h"
#include "transfer/remote/connection_settings.h"
#include "transfer/remote/entry_facts.h"
#include "transfer/remote/failure_report.h"
#include "transfer/remote/network_drive.h"
#include "transfer/remote/remote_name.h"
#include "transfer/remote/transfer_steps.h"
#include "transfer/remote/window_title.h"

namespace transfer {
namespace {

using platform::MessageAnswer;
using platform::MessageButtons;

// remotePathParts[d] holds the full path at depth d, and the vector only grows. After going up, a
// deeper slot keeps its old path until a step down overwrites it.
void stepInto(FtpWindow& f, const std::string& entry) {
  ++f.remote.remoteDepth;
  const auto depth = static_cast<std::size_t>(f.remote.remoteDepth);
  if (f.remote.remotePathParts.size() <= depth) f.remote.remotePathParts.resize(depth + 1);
  f.remote.remotePathParts[depth] = remoteChild(f.remote.remotePathParts[depth - 1], entry);
}

// Asks before repeating; cannot-connect ends the click at once.
bool askToRepeat(FtpWindow& f, int error) {
  // The title shows the error number through signedForm, and only OK repeats the request.
  if (error == kCannotConnect) return false;
  const std::string title =
      platform::fill(platform::translate("text", "Error %1 Found"), {platform::signedForm(error)});
  return f.host.messageBox(QT_TRANSLATE_NOOP("text", "Continue?"), MessageButtons::OkCancel, title) ==
         MessageAnswer::Ok;
}

}  // namespace

// For "a\r\nb\r\nc" the names are "a" and "b": each line feed clears what came after a carriage
// return, and "c" is never ended.
std::vector<std::string> splitListing(std::string_view text) {
  std::vector<std::string> names;
  std::string name;
  for (char c : text) {
    if (c == '\r') {
      if (!name.empty()) names.push_back(name);
      name.clear();
    } else if (c == '\n') {
      name.clear();
    } else {
      name += c;
    }
  }
  return names;
}

std::string remoteChild(const std::string& directory, const std::string& entry) {
  // Only an empty directory gets a "/" in front: "" with "pub/" gives "/pub/", and "/pub/" with
  // "docs/" gives "/pub/docs/".
  return directory + (directory.empty() ? "/" : "") + entry;
}

void command4Click(FtpWindow& f) {
  f.Combo1.setText("All");
  // In network mode the list shows the network folder. In neither network nor FTP mode, the click
  // does nothing more than reset the filter.
  if (f.inNetworkMode()) {
    listNetworkFolder(f);
    f.run.listShowsLocal = false;
    showPlaceInTitle(f);
    return;
  }
  if (!f.inFtpMode()) return;

  const std::string current = f.List1.currentItem();
  // A step that fails is taken back, so the path keeps naming the folder the
  // list shows and the next click steps from there.
  const FtpWindow::RemotePlace placeBefore = f.remote;
  const std::string text2Before = f.Text2.text();
  const auto takeBack = [&] {
    f.remote = placeBefore;
    f.Text2.setText(text2Before);
  };
  // Going up only lowers the depth, because the slot below already holds the parent's full path.
  if (current == goUpEntry() && f.remote.remoteDepth > 0) --f.remote.remoteDepth;
  // Only an entry ending in "/" with a plain name is stepped into; "... go up" never ends in "/",
  // so it cannot step down.
  if (f.List1.listCount() > 0 && current.ends_with('/') && isSafeRemoteName(current)) stepInto(f, current);

  const std::string path = f.remote.remotePathParts[static_cast<std::size_t>(f.remote.remoteDepth)];
  f.Text2.setText(path);
  const TransferButtonsOff buttonsOff(f);
  beginRun(f);
  prepareControl(f);
  const std::string address = transferAddress(f);
  f.remote.connectUrl = address + path;
  const RequestResult result =
      runRequest(f, address, "DIR " + path,
                 {.onError = {}, .mayRepeat = [&f](int error) { return askToRepeat(f, error); }});
  // Every end but Done takes the step back, a stopped request included.
  if (result.end != RequestEnd::Done) takeBack();
  if (result.end == RequestEnd::BadUrl) {
    f.host.messageBox(
        platform::fill(platform::translate("text", "Bad URL %1"), {addressForMessages(f) + path}),
        MessageButtons::Ok);
    return;
  }
  if (result.end == RequestEnd::Stopped) return;
  if (result.end != RequestEnd::Done) {
    // After the number, what happened in plain words.
    if (result.error == kCannotConnect) {
      // The bare error number comes first in its own box, then the reason in words.
      f.host.messageBox(std::to_string(kCannotConnect), MessageButtons::Ok);
      f.host.messageBox(platform::fill(platform::translate("text", "The server cannot be reached: %1."),
                                       {reasonFor(result)}),
                        MessageButtons::Ok);
    } else {
      f.host.messageBox(
          platform::fill(platform::translate("text", "The remote directory could not be listed: %1."),
                         {reasonFor(result)}),
          MessageButtons::Ok);
    }
    return;
  }

  f.txtNote.setText(readListing(f));
  keepListingFacts(f);
  f.List1.clearItems();
  // Below the start directory the go-up entry heads the list, where a download's isGoUp looks for
  // it at index 0.
  if (f.remote.remoteDepth != 0) f.List1.addItem(goUpEntry());
  for (const std::string& name : splitListing(f.txtNote.text())) {
    // Names that are not plain remote names are left out of the list.
    if (isSafeRemoteName(name)) f.List1.addItem(name);
  }
  f.run.listShowsLocal = false;
  showPlaceInTitle(f);
}

}  // namespace transfer
