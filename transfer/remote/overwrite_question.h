// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Whether a transfer may replace a file that is there already: a local file
// newer than the server's (or than the network folder's), or a file of the
// same name on the remote side of an upload. The user answers for the file,
// or for the rest of the click with "Replace all" or "Skip all".

#include <filesystem>
#include <optional>
#include <string>

#include "platform/host.h"
#include "platform/translation.h"
#include "transfer/control/listing_parser.h"

namespace transfer {

// The closing report's word for a file the user chose to keep, translated
// where it is told.
inline constexpr const char* kSkipped = QT_TRANSLATE_NOOP("text", "skipped");

// The question's text for a download onto `local`: nothing when there is no
// plain file there, or when it is not newer than `remote` (compared at the
// listing's precision, so a file dated as the server dates it is not newer).
// A remote time that is not known cannot show the local file older, so it
// asks.
std::optional<std::string> newerLocalFile(const std::filesystem::path& local, const std::string& shownName,
                                          const std::optional<EntryFacts>& remote);

// The question's text for an upload of `shownName` onto a remote file with
// `remote`'s facts.
std::string remoteFileThere(const std::string& shownName, const EntryFacts& remote);

// One click's answers.
class OverwriteQuestion {
 public:
  explicit OverwriteQuestion(platform::Host& host) : host_(host) {}
  // True to replace. Asks, unless an earlier answer of this click was for
  // all; closing the box skips this file.
  bool replace(const std::string& question);

 private:
  platform::Host& host_;
  std::optional<bool> forAll_;
};

// Gives a file fetched from the server the server's modification time, as
// `curl -R`, wget and lftp do, so the next download of it finds the local
// file not newer. False when the time is not known or cannot be set.
bool takeRemoteTime(const std::filesystem::path& local, const std::optional<EntryFacts>& remote);

}  // namespace transfer
