// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/download.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "platform/text_number.h"
#include "platform/translation.h"
#include "transfer/control/inet.h"
#include "transfer/remote/browse.h"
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

constexpr int kMaxFolderLevels = 32;

// One click's run, with the counts and failures it collects on its way.
class Download {
 public:
  explicit Download(FtpWindow& f) : f_(f), report_(f), overwrite_(f.host) {}

  void run() {
    prepareControl(f_);
    f_.remote.connectUrl = transferAddress(f_);
    url_ = withoutTrailingSlash(f_.remote.connectUrl);
    const std::string remotePath = f_.remote.remotePathParts[static_cast<std::size_t>(f_.remote.remoteDepth)];
    f_.Text2.setText(remotePath);
    f_.ProgressBar1.visible = true;
    f_.ProgressBar1.minimum = 0;
    f_.ProgressBar1.maximum = 100;
    // Not where the last transfer left it: nothing of this one has moved yet.
    f_.ProgressBar1.progress = 0;
    ensureLocalFolder(f_);
    // Taken once, so what is typed into the box meanwhile cannot move the files.
    const std::string localFolder = f_.Text1.text();

    // A snapshot of the list, which the window may change while the run waits.
    const std::vector<std::string> entries = f_.List1.items;
    const std::vector<bool> selected = f_.List1.selected;
    entryCount_ = static_cast<int>(entries.size());
    for (int index = 0; index < entryCount_; ++index) {
      const std::string& name = entries[static_cast<std::size_t>(index)];
      if (isSelected(selected, index) && !isGoUp(index, name)) countFile(name, serverFacts(name));
    }
    for (int index = 0; index < entryCount_; ++index) {
      if (index < f_.List1.listCount()) f_.List1.listIndex = index;
      const std::string& name = entries[static_cast<std::size_t>(index)];
      if (!isSelected(selected, index) || isGoUp(index, name)) continue;
      if (name.ends_with('/')) {
        files_.flush();
        fetchFolder(remotePath, name, "", localFolder, 1);
      } else {
        fetchFile(remotePath, name, "", localFolder, serverFacts(name));
      }
    }
    files_.flush();
    // The walk over the list ends at its last entry, whichever file the batch waited for last.
    if (entryCount_ > 0 && entryCount_ - 1 < f_.List1.listCount()) f_.List1.listIndex = entryCount_ - 1;
    clearFileProgress(f_);
    // The blank before the count (signedForm's, once) is the pattern's to keep or drop.
    report_.close(blanks_ == 0
                      ? ""
                      : platform::fill(platform::translate(
                                           "text", " %1 files had blanks in the names and were not copied."),
                                       {platform::plainForm(blanks_)}));
  }

 private:
  // What the server's listing told of an entry; nothing when the list still
  // shows a network folder's files, switched away from.
  std::optional<EntryFacts> serverFacts(const std::string& entry) const {
    return f_.listFacts.folder.empty() ? factsOfEntry(f_, entry) : std::nullopt;
  }

  // "... go up" heads the list below the start directory; it names no file.
  bool isGoUp(int index, const std::string& name) const {
    return index == 0 && f_.remote.remoteDepth != 0 && name == goUpEntry();
  }

  // `shownAs` is the folder path the user knows the entry by, empty at the
  // top. Once the run has ended, what is left is recorded as not tried. The
  // file goes with the folder's others; each is settled in its turn.
  void fetchFile(const std::string& remoteDir, const std::string& name, const std::string& shownAs,
                 const std::string& localDir, const std::optional<EntryFacts>& facts) {
    if (hasBlank(name)) {
      ++blanks_;
      return;
    }
    const std::optional<long long> size = facts ? facts->size : std::nullopt;
    const std::string shown = shownAs + name;
    if (!report_.goingOn()) {
      return files_.decided([this, shown, size] {
        bytes_.start(size);
        if (!report_.endsAtOnce()) report_.notTried(shown);
        bytes_.finish(0);
      });
    }
    if (!isSafeRemoteName(name) || name.ends_with('/')) {
      return files_.decided([this, shown, size] {
        bytes_.start(size);
        report_.fail(shown, platform::translate("text", "not a plain file name"));
        bytes_.finish(0);
      });
    }
    const fs::path local = fs::path(localDir) / name;
    if (const auto question = newerLocalFile(local, shown, facts);
        question && !overwrite_.replace(*question)) {
      return files_.decided([this, shown, size] {
        bytes_.start(size);
        report_.fail(shown, platform::translate("text", kSkipped));
        ++file_.done;
        bytes_.finish(0);
      });
    }
    files_.send(url_, shown, "GET " + remoteDir + name + " " + localDir + "/" + name, local.string(), size,
                shownAs.empty() ? f_.List1.listIndex : -1, [local, facts] { takeRemoteTime(local, facts); });
  }

  // A file the bar's count and bytes take in: blank names are never fetched.
  void countFile(const std::string& entry, const std::optional<EntryFacts>& facts) {
    if (entry.ends_with('/') || hasBlank(entry)) return;
    ++file_.total;
    bytes_.plan(facts ? facts->size : std::nullopt);
  }

  void fetchFolder(const std::string& remoteDir, const std::string& entry, const std::string& shownAs,
                   const fs::path& localParent, int level) {
    const std::string shown = shownAs + entry;
    if (!report_.goingOn()) {
      if (!report_.endsAtOnce()) report_.notTried(shown);
      return;
    }
    if (!isSafeRemoteName(entry)) {
      report_.fail(shown, platform::translate("text", "not a plain folder name"));
      return;
    }
    if (level > kMaxFolderLevels) {
      report_.fail(shown, platform::fill(platform::translate("text", "more than %1 levels deep"),
                                         {std::to_string(kMaxFolderLevels)}));
      return;
    }
    const std::string remoteFolder = remoteChild(remoteDir, entry);
    const RequestResult listed = runRequest(f_, url_, "DIR " + remoteFolder, listingTrap());
    if (listed.end != RequestEnd::Done) return report_.settle(listed, shown);
    if (const std::string first = enteredAs(f_.Inet1->ServerPath(), shown); first != shown) {
      report_.fail(shown,
                   platform::fill(platform::translate("text", "the same server folder as %1, copied once"),
                                  {printableName(first)}));
      return;
    }
    const fs::path localDir = localParent / entry.substr(0, entry.size() - 1);
    if (!makeLocalFolder(localDir)) {
      report_.fail(shown, platform::translate("text", "the local folder cannot be made"));
      return;
    }

    f_.txtNote.setText(readListing(f_));
    std::unordered_map<std::string, EntryFacts> facts;
    for (const ListingEntry& item : f_.Inet1->ListedEntries())
      facts.emplace(item.name + (item.isDirectory ? "/" : ""), item.facts);
    const auto factsOf = [&facts](const std::string& child) -> std::optional<EntryFacts> {
      const auto found = facts.find(child);
      if (found == facts.end()) return std::nullopt;
      return found->second;
    };
    f_.List2.clearItems();
    for (const std::string& child : splitListing(f_.txtNote.text()))
      f_.List2.addItem(child);
    // List2 is the next folder's once we step down, so walk a copy.
    const std::vector<std::string> children = f_.List2.items;
    for (const std::string& child : children)
      countFile(child, factsOf(child));
    for (const std::string& child : children) {
      if (child.ends_with('/')) {
        files_.flush();
        fetchFolder(remoteFolder, child, shown, localDir, level + 1);
      } else {
        fetchFile(remoteFolder, child, shown, localDir.string(), factsOf(child));
      }
    }
    files_.flush();
  }

  // A link to a folder above would have the walk enter the same folders
  // again and again, so each server folder is entered once a click, told by
  // the server's own path for it; a server that names no path leaves only
  // the depth bound. Returns the name the folder was first entered as.
  std::string enteredAs(const std::string& serverPath, const std::string& shown) {
    if (serverPath.empty()) return shown;
    return entered_.try_emplace(serverPath, shown).first->second;
  }

  // Never follows a link out of the local folder: an entry of that name that
  // is there already must be a folder itself.
  static bool makeLocalFolder(const fs::path& folder) {
    std::error_code error;
    const fs::file_status status = fs::symlink_status(folder, error);
    if (fs::is_directory(status)) return true;
    if (fs::exists(status)) return false;
    return fs::create_directory(folder, error) && !error;
  }

  // The bar stays where the files before left it while a folder is listed.
  Trap listingTrap() {
    return {.onError =
                [this] {
                  f_.ProgressBar1.progress = std::clamp(static_cast<int>(bytes_.share(0, 0) * 100), 0, 100);
                },
            .mayRepeat = {}};
  }

  FtpWindow& f_;
  TransferReport report_;
  OverwriteQuestion overwrite_;
  FileProgress file_;
  ByteProgress bytes_;
  FileBatch files_{f_, report_, bytes_, file_};
  std::string url_;
  int blanks_ = 0;
  int entryCount_ = 0;
  std::map<std::string, std::string> entered_;  // server path -> the name first entered as
};

}  // namespace

void command1Click(FtpWindow& f) {
  if (f.run.listShowsLocal) return;
  if (f.inNetworkMode()) return copySelectedFiles(f, CopyDirection::ToLocal);
  if (!f.inFtpMode()) return;
  const TransferButtonsOff buttonsOff(f);
  beginRun(f);
  Download(f).run();
}

}  // namespace transfer
