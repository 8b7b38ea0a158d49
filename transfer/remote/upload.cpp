// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/upload.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/text_number.h"
#include "platform/translation.h"
#include "transfer/control/inet.h"
#include "transfer/control/transfer_error.h"
#include "transfer/remote/byte_progress.h"
#include "transfer/remote/connection_settings.h"
#include "transfer/remote/entry_facts.h"
#include "transfer/remote/failure_report.h"
#include "transfer/remote/file_batch.h"
#include "transfer/remote/network_drive.h"
#include "transfer/remote/overwrite_question.h"
#include "transfer/remote/progress_text.h"
#include "transfer/remote/remote_name.h"
#include "transfer/remote/transfer_steps.h"

namespace transfer {
namespace {

namespace fs = std::filesystem;

using RemoteFiles = std::unordered_map<std::string, EntryFacts>;

// The files in the remote folder now, to ask before one is replaced; none
// when the folder cannot be listed (an upload-only folder, say), and then
// nothing is asked. A failure here is not repeated.
RequestResult listRemoteFiles(FtpWindow& f, const std::string& url, const std::string& remotePath,
                              std::optional<RemoteFiles>& files) {
  const RequestResult listed =
      runRequest(f, url, "DIR " + remotePath, {.onError = {}, .mayRepeat = [](int) { return false; }});
  if (listed.end != RequestEnd::Done) return listed;
  files.emplace();
  for (const ListingEntry& entry : f.Inet1->ListedEntries()) {
    if (!entry.isDirectory) files->emplace(entry.name, entry.facts);
  }
  return listed;
}

bool isSendable(const std::string& name) {
  return !name.ends_with('/') && !hasBlank(name);
}

void sendFiles(FtpWindow& f, const std::vector<ChosenFile>& files) {
  TransferReport report(f);
  OverwriteQuestion overwrite(f.host);
  int blanks = 0;
  const std::string url = withoutTrailingSlash(f.remote.connectUrl);
  const std::string remotePath = f.remote.remotePathParts[static_cast<std::size_t>(f.remote.remoteDepth)];
  f.Text2.setText(remotePath);
  f.ProgressBar1.visible = true;
  f.ProgressBar1.minimum = 0;
  f.ProgressBar1.maximum = 100;
  f.ProgressBar1.progress = 0;
  prepareControl(f);

  FileProgress file;
  ByteProgress bytes;
  std::vector<std::optional<long long>> sizes;
  for (const ChosenFile& source : files) {
    const std::optional<EntryFacts> facts = factsOnDisk(fs::path(source.folder) / source.name);
    sizes.push_back(facts ? facts->size : std::nullopt);
    if (isSendable(source.name)) {
      ++file.total;
      bytes.plan(sizes.back());
    }
  }
  std::optional<RemoteFiles> there;
  // A server that cannot be reached, or a bad address, ends the run as the
  // first file's request would, without asking again what was just answered.
  std::optional<std::size_t> settledAt;
  if (file.total > 0) {
    const RequestResult listed = listRemoteFiles(f, url, remotePath, there);
    if (listed.end == RequestEnd::BadUrl ||
        (listed.end != RequestEnd::Stopped && listed.error == kCannotConnect)) {
      settledAt = static_cast<std::size_t>(
          std::find_if(files.begin(), files.end(), [](const ChosenFile& s) { return isSendable(s.name); }) -
          files.begin());
      report.settle(listed, files[*settledAt].name);
    }
  }

  // Each file's end is settled in its turn, once the files before it have
  // gone: several go at once.
  FileBatch batch(f, report, bytes, file);
  for (std::size_t at = 0; at < files.size(); ++at) {
    const ChosenFile& source = files[at];
    if (source.listIndex >= 0 && source.listIndex < f.List1.listCount()) f.List1.listIndex = source.listIndex;
    const std::string& name = source.name;
    if (name.ends_with('/')) {
      // Only a dropped folder gets here; the list's folders are not the upload's.
      if (source.listIndex < 0)
        batch.decided([&report, name] {
          report.fail(name, platform::translate("text", "a folder; only files are uploaded"));
        });
      continue;
    }
    if (hasBlank(name)) {
      ++blanks;
      continue;
    }
    const std::optional<long long> size = sizes[at];
    if (at == settledAt) {
      batch.decided([&bytes, &file, size] {
        bytes.start(size);
        bytes.finish(0);
        ++file.done;
      });
      continue;
    }
    // After Esc or an unreachable server the rest is named, not sent.
    if (!report.goingOn()) {
      if (report.endsAtOnce()) break;
      batch.decided([&report, &bytes, name, size] {
        bytes.start(size);
        report.notTried(name);
        bytes.finish(0);
      });
      continue;
    }
    if (!isSafeRemoteName(name)) {
      batch.decided([&report, &bytes, name, size] {
        bytes.start(size);
        report.fail(name, platform::translate("text", "not a plain file name"));
        bytes.finish(0);
      });
      continue;
    }
    if (const auto found = there ? there->find(name) : RemoteFiles::const_iterator();
        there && found != there->end() && !overwrite.replace(remoteFileThere(name, found->second))) {
      batch.decided([&report, &bytes, &file, name, size] {
        bytes.start(size);
        report.fail(name, platform::translate("text", kSkipped));
        bytes.finish(0);
        ++file.done;
      });
      continue;
    }
    batch.send(url, name, "PUT " + source.folder + "/" + name + " " + remotePath + name, name, size,
               source.listIndex);
  }
  batch.flush();
  if (report.endsAtOnce()) return;
  clearFileProgress(f);

  // The blank before the count (signedForm's, once) is the pattern's to keep or drop.
  report.close(blanks == 0
                   ? ""
                   : platform::fill(platform::translate(
                                        "text", " %1 files had blanks in their names and were not copied."),
                                    {platform::plainForm(blanks)}));
}

}  // namespace

void command3Click(FtpWindow& f) {
  if (!f.run.listShowsLocal) return;
  if (f.inNetworkMode()) return copySelectedFiles(f, CopyDirection::ToRemote);
  if (!f.inFtpMode()) return;
  const TransferButtonsOff buttonsOff(f);
  beginRun(f);
  f.remote.connectUrl = transferAddress(f);
  if (f.List1.currentItem().ends_with('/') || f.List1.listCount() == 0) return;
  ensureLocalFolder(f);
  // Taken once, so what is typed into the box meanwhile cannot change the sources.
  const std::vector<ChosenFile> files = selectedFiles(f, f.Text1.text());
  const int lastIndex = f.List1.listCount() - 1;
  sendFiles(f, files);
  // The walk over the list ends at its last entry.
  if (lastIndex < f.List1.listCount()) f.List1.listIndex = lastIndex;
}

void dropFiles(FtpWindow& f, const std::vector<std::string>& paths) {
  // Off while a transfer runs, as the button is.
  if (!f.Command3.enabled) return;
  std::vector<ChosenFile> files;
  for (const std::string& path : paths) {
    fs::path dropped = fs::path(path).lexically_normal();
    if (dropped.filename().empty()) dropped = dropped.parent_path();
    std::string name = dropped.filename().string();
    if (name.empty() || !dropped.has_parent_path()) continue;
    std::error_code error;
    if (fs::is_directory(dropped, error)) name += '/';
    files.push_back({dropped.parent_path().string(), name, -1});
  }
  if (files.empty()) return;
  if (f.inNetworkMode()) return copyFiles(f, CopyDirection::ToRemote, files);
  if (!f.inFtpMode()) return;
  const TransferButtonsOff buttonsOff(f);
  beginRun(f);
  f.remote.connectUrl = transferAddress(f);
  sendFiles(f, files);
}

}  // namespace transfer
