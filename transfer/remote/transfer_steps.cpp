// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/transfer_steps.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "transfer/control/inet.h"
#include "transfer/remote/certificate_trust.h"
#include "transfer/remote/connection_settings.h"
#include "transfer/remote/host_key_trust.h"

namespace transfer {
namespace {

// The Protocol value given to the control, the data type passed to every GetChunk, and the most a
// single listing read asks for.
constexpr int kFtp = 2;
constexpr int kText = 0;
constexpr long kChunk = 500000;

// "user:secret@host" becomes "user:***@host"; the user information ends at
// the last "@", as the transfer control reads it.
std::string maskedUserInfo(const std::string& address) {
  const std::size_t scheme = address.find("://");
  const std::size_t start = scheme == std::string::npos ? 0 : scheme + 3;
  const std::size_t at = address.rfind('@');
  if (at == std::string::npos || at < start) return address;
  const std::size_t colon = address.find(':', start);
  if (colon == std::string::npos || colon > at) return address;
  return address.substr(0, colon + 1) + "***" + address.substr(at);
}

}  // namespace

void prepareControl(FtpWindow& f) {
  // A port outside 0-65535 becomes -1, not a truncated number.
  f.Inet1->RemotePort =
      f.settings.port >= 0 && f.settings.port <= 65535 ? static_cast<int>(f.settings.port) : -1;
  f.Inet1->Protocol = kFtp;
  // Keys trusted in this session stay, also when the file could not take them.
  for (const auto& [server, pin] : loadTrustedKeys(trustedKeysFilePath(f)))
    f.Inet1->TrustedKeys.try_emplace(server, pin);
  // Only for the SFTP scheme; KnownHosts is replaced whole on each call, taking in the
  // session-only lines as well.
  if (typedScheme(f) == kSftpScheme) {
    f.Inet1->KnownHosts = knownHostLines(f);
    f.Inet1->SshKeyFiles = sshKeyFiles(f);
  }
}

std::string addressForMessages(const FtpWindow& f) {
  // The user name comes from the settings; the address box is masked separately in case it carries
  // user information of its own.
  const std::string login = credentials(f).empty() ? "" : f.settings.userName + ":***@";
  return typedScheme(f) + login + maskedUserInfo(typedAddress(f));
}

RequestResult runRequest(FtpWindow& f, const std::string& url, const std::string& operation, const Trap& trap,
                         const FailedAttempt* earlier) {
  // With `earlier` the request counts as sent and its error is handled on the first pass, so it is
  // not executed again before the trap has seen it.
  bool sent = earlier != nullptr;
  int repeats = 0;
  std::optional<FailedAttempt> failed;
  if (earlier) failed = *earlier;
  while (true) {
    if (!failed) {
      // A stop is honoured only before sending; once sent, the request is awaited to its end.
      if (!sent && f.run.stopRequested) return {RequestEnd::Stopped, 0, {}};
      try {
        if (!sent) {
          // Executed once per attempt. The busy signal loops back with `sent` still true, so only
          // GetChunk runs again.
          f.Inet1->Execute(url, operation);
          sent = true;
        }
        // Raises the busy signal while the request runs, then its failure.
        f.Inet1->GetChunk(0, kText);
        return {RequestEnd::Done, 0, {}};
      } catch (const TransferError& error) {
        failed = FailedAttempt{error.number, error.reason, f.Inet1->RefusedCertificate(),
                               f.Inet1->RefusedHostKey()};
      }
    }
    // Moved out and reset, so the next pass makes a fresh attempt unless one of the branches below
    // returns.
    const FailedAttempt error = std::move(*failed);
    failed.reset();
    if (trap.onError) trap.onError();
    // The busy signal neither counts as a repeat nor sends again; it waits one Hold and asks
    // GetChunk once more.
    if (error.error == kStillExecuting) {
      Hold(f, 1);
      continue;
    }
    if (error.error == kBadUrl) return {RequestEnd::BadUrl, error.error, error.reason};
    // A stop that arrived during the request ends the request here, with its error, instead of
    // repeating it.
    if (f.run.stopRequested) return {RequestEnd::Stopped, error.error, error.reason};
    // A certificate is the user's question, asked once: repeating would
    // only ask again.
    if (error.refusedCertificate && error.error == kCannotConnect) {
      if (!askToTrust(f, *error.refusedCertificate)) return {RequestEnd::Refused, error.error, error.reason};
      sent = false;
      continue;
    }
    // As with a certificate, an accepted key resends the request without using up a repeat.
    if (error.refusedHostKey && error.error == kCannotConnect) {
      if (!askToTrustHostKey(f, *error.refusedHostKey))
        return {RequestEnd::Refused, error.error, error.reason};
      sent = false;
      continue;
    }
    // Repeats are counted only here. With kMaxRepeats at 3, a request is sent at most four times
    // before it ends Failed.
    if (repeats == kMaxRepeats) return {RequestEnd::Failed, error.error, error.reason};
    // Without a mayRepeat, every error other than those above is repeated.
    if (trap.mayRepeat && !trap.mayRepeat(error.error))
      return {RequestEnd::Refused, error.error, error.reason};
    ++repeats;
    sent = false;
    // The failed request's own end event must not cut the wait short.
    f.host.doEvents();
    Hold(f, 1);
  }
}

std::string readListing(FtpWindow& f) {
  std::string listing;
  try {
    // Reads until the control hands back an empty chunk; each read asks for at most kChunk.
    for (std::string chunk = f.Inet1->GetChunk(kChunk, kText); !chunk.empty();
         chunk = f.Inet1->GetChunk(kChunk, kText))
      listing += chunk;
  } catch (const TransferError&) {
    // Only a request started by someone else gets here; the listing read so far stands.
  }
  return listing;
}

void ensureLocalFolder(FtpWindow& f) {
  std::error_code error;
  // A path that cannot be examined counts as no folder. Any error from create_directories is
  // ignored, and Text1 names the default folder either way.
  if (std::filesystem::is_directory(f.Text1.text(), error)) return;
  std::filesystem::create_directories(f.defaultFolder, error);
  f.Text1.setText(f.defaultFolder);
}

// Negative indexes and indexes past the end of the flags read as not selected.
bool isSelected(const std::vector<bool>& selected, int index) {
  return index >= 0 && static_cast<std::size_t>(index) < selected.size() &&
         selected[static_cast<std::size_t>(index)];
}

std::vector<ChosenFile> selectedFiles(const FtpWindow& f, const std::string& folder) {
  std::vector<ChosenFile> files;
  for (int index = 0; index < f.List1.listCount(); ++index) {
    if (isSelected(f.List1.selected, index))
      files.push_back({folder, f.List1.items[static_cast<std::size_t>(index)], index});
  }
  return files;
}

void beginRun(FtpWindow& f) {
  // While the program is ending, a pending stop is kept, so no new run clears it.
  if (!f.run.ending) f.run.stopRequested = false;
}

TransferButtonsOff::TransferButtonsOff(FtpWindow& f) {
  for (Control* button :
       {&f.Command1, &f.Command3, &f.Command4, &f.Command8, &f.Command2, &f.Command6, &f.Command7}) {
    // Each state is saved before it is turned off, so the destructor can give back exactly what
    // was there.
    saved_.emplace_back(button, button->enabled);
    button->enabled = false;
  }
  // Exit and the picture stay: they end the program, transfer or not.
  for (MenuItem* item : {&f.mnuItemChangeLocal, &f.mnuItemUserSettings, &f.mnuItemSaveList,
                         &f.mnuItemUserManual, &f.mnuItemAbout}) {
    savedItems_.emplace_back(item, item->enabled);
    item->enabled = false;
  }
}

// The saved states are given back, not a plain true, so a button that was off before the transfer
// stays off.
TransferButtonsOff::~TransferButtonsOff() {
  for (auto [button, enabled] : saved_)
    button->enabled = enabled;
  for (auto [item, enabled] : savedItems_)
    item->enabled = enabled;
}

}  // namespace transfer
