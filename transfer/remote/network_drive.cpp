// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/network_drive.h"

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/file_copy.h"
#include "platform/host.h"
#include "platform/translation.h"
#include "transfer/remote/entry_facts.h"
#include "transfer/remote/failure_report.h"
#include "transfer/remote/overwrite_question.h"
#include "transfer/remote/plain_files.h"
#include "transfer/remote/remote_name.h"
#include "transfer/remote/transfer_steps.h"

namespace transfer {
namespace {

namespace fs = std::filesystem;

// An empty name is never a folder; the error_code overload turns a path that cannot be examined
// into false instead of an exception.
bool isFolder(const std::string& folder) {
  std::error_code error;
  return !folder.empty() && fs::is_directory(folder, error);
}

// A copy into the local folder asks before it replaces a newer local file; a
// copy into the network folder asks before it replaces any file there.
bool mayReplace(OverwriteQuestion& overwrite, CopyDirection direction, const fs::path& source,
                const fs::path& target, const std::string& name) {
  // For a download, the source's facts on disk stand in for the remote facts. No question back
  // means there is no local file or it is not newer, so the copy goes ahead unasked.
  if (direction == CopyDirection::ToLocal) {
    const auto question = newerLocalFile(target, name, factsOnDisk(source));
    return !question || overwrite.replace(*question);
  }
  // For an upload, any file whose facts can be read at the target is asked about; when factsOnDisk
  // finds nothing there, the copy replaces unasked.
  const auto there = factsOnDisk(target);
  return !there || overwrite.replace(remoteFileThere(name, *there));
}

}  // namespace

void listNetworkFolder(FtpWindow& f) {
  // Cleared first, so each failure below leaves the list empty.
  f.List1.clearItems();
  const std::string folder = f.txtURLbox.text();
  // The folder's facts are kept before its existence is checked.
  keepFolderFacts(f, folder);
  const std::string shown = printableName(folder);
  if (!isFolder(folder)) {
    f.host.messageBox(
        platform::fill(platform::translate("text", "The network folder %1 does not exist."), {shown}),
        platform::MessageButtons::Ok);
    return;
  }
  if (!listPlainFiles(folder, f.List1)) {
    // Cleared again, so a read that fails leaves nothing listed.
    f.List1.clearItems();
    f.host.messageBox(
        platform::fill(platform::translate("text", "The network folder %1 cannot be read."), {shown}),
        platform::MessageButtons::Ok);
  }
}

void copySelectedFiles(FtpWindow& f, CopyDirection direction) {
  // Both folders are taken once, before anything is copied.
  const std::string from = direction == CopyDirection::ToLocal ? f.txtURLbox.text() : f.Text1.text();
  // Taken before copying, because copyFiles moves listIndex to each file in turn. With an empty
  // list it is -1 and listIndex is left alone.
  const int lastIndex = f.List1.listCount() - 1;
  copyFiles(f, direction, selectedFiles(f, from));
  // The walk over the list ends at its last entry.
  if (lastIndex >= 0 && lastIndex < f.List1.listCount()) f.List1.listIndex = lastIndex;
}

void copyFiles(FtpWindow& f, CopyDirection direction, const std::vector<ChosenFile>& files) {
  // The target is always the opposite folder of the one copySelectedFiles reads from.
  const std::string to = direction == CopyDirection::ToLocal ? f.Text1.text() : f.txtURLbox.text();
  // One report and one OverwriteQuestion per call: failures are gathered and told once at close,
  // and "Replace all" or "Skip all" lasts only for this call's files.
  TransferReport report(f);
  OverwriteQuestion overwrite(f.host);
  for (const ChosenFile& source : files) {
    // The list follows the copy; a dropped file (-1) leaves the selection where it was.
    if (source.listIndex >= 0 && source.listIndex < f.List1.listCount()) f.List1.listIndex = source.listIndex;
    const std::string& name = source.name;
    // Folder entries are never copied. Only a dropped folder is reported; a folder selected in the
    // list is passed over silently.
    if (name.ends_with('/')) {
      if (source.listIndex < 0)
        report.fail(name, platform::translate("text", "a folder; only files are uploaded"));
      continue;
    }
    const fs::path target = fs::path(to) / name;
    std::string why;
    // The source folder is checked before the target, so when both are missing the message names
    // the source.
    const std::string missing = !isFolder(source.folder) ? source.folder : !isFolder(to) ? to : "";
    if (!missing.empty()) {
      report.fail(name, platform::fill(platform::translate("text", "the folder %1 does not exist"),
                                       {printableName(missing)}));
    } else if (!isSafeRemoteName(name)) {
      report.fail(name, platform::translate("text", "not a plain file name"));
    } else if (!mayReplace(overwrite, direction, fs::path(source.folder) / name, target, name)) {
      report.fail(name, platform::translate("text", kSkipped));
    } else if (!platform::copyFileReplacing(fs::path(source.folder) / name, target, why)) {
      // `why` holds the reason that copyFileReplacing gave for the failure.
      report.fail(name, why);
    } else {
      report.arrived();
    }
  }
  report.close("");
}

}  // namespace transfer
