// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/overwrite_question.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <vector>

#include "platform/translation.h"
#include "transfer/remote/entry_facts.h"
#include "transfer/remote/remote_name.h"

namespace transfer {
namespace {

// Ordered as kChoices, whose index choiceBox returns: 0 Replace, 1 Replace all, 2 Skip, 3 Skip
// all.
enum Choice { kReplace, kReplaceAll, kSkip, kSkipAll };

// Seconds in one unit of the listing's time precision; the closing return gives 1 for a value
// outside the enum.
std::int64_t spanOf(TimePrecision precision) {
  switch (precision) {
    case TimePrecision::Second:
      return 1;
    case TimePrecision::Minute:
      return 60;
    case TimePrecision::Day:
      return 24 * 60 * 60;
  }
  return 1;
}

// Size and date are joined by ", " when both are known, and either part is left out when unknown.
// When neither is known the text says so, so a question never shows empty parentheses.
std::string describe(const EntryFacts& facts) {
  std::string text;
  if (facts.size) text += sizeText(*facts.size);
  if (facts.modified)
    text +=
        std::string(text.empty() ? "" : ", ") + platform::fill(platform::translate("text", "modified %1"),
                                                               {timeText(*facts.modified, facts.precision)});
  return text.empty() ? platform::translate("text", "size and date not known") : text;
}

}  // namespace

std::optional<std::string> newerLocalFile(const std::filesystem::path& local, const std::string& shownName,
                                          const std::optional<EntryFacts>& remote) {
  // No facts on disk at `local` means nothing to replace, so there is no question.
  const std::optional<EntryFacts> there = factsOnDisk(local);
  if (!there) return std::nullopt;
  const std::string name = printableName(shownName);
  // A remote file without a date cannot be shown older, so the question is asked with only the
  // local facts.
  if (!remote || !remote->modified)
    return platform::fill(platform::translate("text",
                                              "The local file %1 (%2) would be replaced by the remote one, "
                                              "whose date is not known.\nReplace the local file?"),
                          {name, describe(*there)});
  const std::int64_t span = spanOf(remote->precision);
  // Both at the server's precision: a local 10:30:40 is not newer than a listed 10:30.
  if (*there->modified / span * span <= *remote->modified) return std::nullopt;
  return platform::fill(platform::translate("text",
                                            "The local file %1 (%2) is newer than the remote one (%3).\n"
                                            "Replace the local file?"),
                        {name, describe(*there), describe(*remote)});
}

std::string remoteFileThere(const std::string& shownName, const EntryFacts& remote) {
  return platform::fill(
      platform::translate("text",
                          "The remote side has a file %1 already (%2).\nReplace it with the local file?"),
      {printableName(shownName), describe(remote)});
}

bool OverwriteQuestion::replace(const std::string& question) {
  // After "Replace all" or "Skip all", every later file of this object gets that answer without a
  // box.
  if (forAll_) return *forAll_;
  static const std::vector<std::string> kChoices = {
      QT_TRANSLATE_NOOP("text", "Replace"), QT_TRANSLATE_NOOP("text", "Replace all"),
      QT_TRANSLATE_NOOP("text", "Skip"), QT_TRANSLATE_NOOP("text", "Skip all")};
  // Skip is preselected. Every answer other than the three handled, kSkip and a closed box
  // included, skips only this file.
  switch (host_.choiceBox(question, kChoices, kSkip)) {
    case kReplaceAll:
      forAll_ = true;
      return true;
    case kReplace:
      return true;
    case kSkipAll:
      forAll_ = false;
      return false;
    default:
      return false;
  }
}

bool takeRemoteTime(const std::filesystem::path& local, const std::optional<EntryFacts>& remote) {
  if (!remote || !remote->modified) return false;
  // The first entry leaves the access time as it is; the second sets the modification time to the
  // remote seconds, with zero nanoseconds. A flags value of 0 follows a symbolic link to its
  // target.
  const timespec times[2] = {{0, UTIME_OMIT}, {static_cast<time_t>(*remote->modified), 0}};
  return ::utimensat(AT_FDCWD, local.c_str(), times, 0) == 0;
}

}  // namespace transfer
