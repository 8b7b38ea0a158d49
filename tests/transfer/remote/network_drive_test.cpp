// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "transfer/ftp_fixture.h"

namespace transfer::testing {
namespace {

// The settings are written before start() so the form loads them: the tests show the first line
// becomes the URL box, the second the local folder in Text1 and the third the network folder. Both
// folders are made only after start().
class NetworkDriveTest : public FtpTest {
 protected:
  NetworkDriveTest() {
    putSettings("ftp.example.org\r\n" + local.string() + "\r\n" + network.string() +
                "\r\nanonymous\r\n\r\n21\r\n");
    start();
    fs::create_directories(local);
    fs::create_directories(network);
  }
  // An ASSERT inside a void helper only returns from the helper, so the calling test goes on after
  // a failed switch.
  void switchToNetwork() {
    f.mnuItemSwitchRemote.click();
    ASSERT_EQ(f.Label1.caption, FTP::kNetworkMode);
  }
  // Parent folders are made first, and the stream is binary so the bytes land unchanged.
  void put(const fs::path& file, const std::string& bytes) {
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << bytes;
  }
  // A file that cannot be opened reads as an empty string.
  std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  // Sorts a copy, leaving List1's own order alone, for listings whose order the folder decides.
  std::vector<std::string> sortedList() {
    std::vector<std::string> names = f.List1.items;
    std::sort(names.begin(), names.end());
    return names;
  }
  // The selection is first resized to the list and cleared; a name not in the list selects
  // nothing.
  void select(const std::vector<std::string>& names) {
    f.List1.selected.assign(f.List1.items.size(), false);
    for (std::size_t i = 0; i < f.List1.items.size(); ++i)
      f.List1.selected[i] = std::find(names.begin(), names.end(), f.List1.items[i]) != names.end();
  }

  fs::path local = root_ / "local";
  fs::path network = root_ / "share";
};

// The second switch restores the URL box from the stored host, dropping the typed text, while the
// list's rows and connectUrl stay as they were.
TEST_F(NetworkDriveTest, TwoSwitchesBringBackTheServerAndDropWhatWasTyped) {
  EXPECT_EQ(f.txtURLbox.text(), "ftp.example.org");
  switchToNetwork();
  EXPECT_EQ(f.txtURLbox.text(), network.string());
  f.txtURLbox.setText("typed but not stored");
  f.List1.addItem("kept");
  const std::string url = f.remote.connectUrl;
  f.mnuItemSwitchRemote.click();
  EXPECT_EQ(f.Label1.caption, FTP::kFtpMode);
  EXPECT_EQ(f.txtURLbox.text(), "ftp.example.org");
  EXPECT_EQ(f.List1.items, std::vector<std::string>{"kept"});
  EXPECT_EQ(f.remote.connectUrl, url);
}

// Only the plain, unhidden files are listed: .hidden and sub/ are left out, and a.zip still shows
// because the "txt" filter is put back to All. Listing the network folder also clears
// listShowsLocal.
TEST_F(NetworkDriveTest, ListsThePlainFilesOfTheNetworkFolder) {
  put(network / "b.txt", "b");
  put(network / "a.zip", "a");
  put(network / ".hidden", "h");
  put(network / "sub" / "inner.txt", "i");
  switchToNetwork();
  f.Combo1.setText("txt");
  f.run.listShowsLocal = true;
  f.Command4.click();
  EXPECT_EQ(sortedList(), (std::vector<std::string>{"a.zip", "b.txt"}));
  EXPECT_EQ(f.Combo1.text(), "All");
  EXPECT_FALSE(f.run.listShowsLocal);
  EXPECT_EQ(host.messages, std::vector<std::string>{});
}

TEST_F(NetworkDriveTest, AFolderThatIsNotThereIsToldAndLeavesAnEmptyList) {
  switchToNetwork();
  // A missing path, an empty string and a path naming a file each count as no folder. The message
  // quotes the text verbatim, so the empty case holds two spaces.
  for (const std::string& folder : {(root_ / "gone").string(), std::string(), (network / "x.txt").string()}) {
    SCOPED_TRACE(folder);
    put(network / "x.txt", "x");
    host.messages.clear();
    f.List1.addItem("stale");
    f.txtURLbox.setText(folder);
    f.Command4.click();
    EXPECT_EQ(f.List1.listCount(), 0);
    EXPECT_EQ(host.messages, std::vector<std::string>{"The network folder " + folder + " does not exist."});
  }
}

// b.txt is not selected, so it is never copied; a.txt's local copy is overwritten with the network
// bytes.
TEST_F(NetworkDriveTest, DownloadCopiesTheSelectedFilesReplacingOldOnes) {
  put(network / "a.txt", "new a");
  put(network / "b.txt", "b");
  put(network / "c.txt", "c");
  put(local / "a.txt", "old a");
  switchToNetwork();
  f.Command4.click();
  select({"a.txt", "c.txt"});
  f.Command1.click();
  EXPECT_EQ(bytesOf(local / "a.txt"), "new a");
  EXPECT_EQ(bytesOf(local / "c.txt"), "c");
  EXPECT_FALSE(fs::exists(local / "b.txt"));
  EXPECT_EQ(host.messages, std::vector<std::string>{"Operation Complete."});
}

TEST_F(NetworkDriveTest, UploadCopiesTheSelectedLocalFiles) {
  put(local / "up.bin", "up");
  put(local / "name with blank.txt", "blank");
  switchToNetwork();
  // Command8 lists the local folder so that Command3 has local names to copy; a name with a blank
  // is copied as it stands.
  f.Command8.click();
  select({"up.bin", "name with blank.txt"});
  f.Command3.click();
  EXPECT_EQ(bytesOf(network / "up.bin"), "up");
  EXPECT_EQ(bytesOf(network / "name with blank.txt"), "blank");
  EXPECT_EQ(host.messages, std::vector<std::string>{"Operation Complete."});
}

TEST_F(NetworkDriveTest, NothingSelectedIsTold) {
  put(network / "a.txt", "a");
  switchToNetwork();
  f.Command4.click();
  // One message comes from the empty download and one from the empty upload; Command4 and Command8
  // only list, and add none.
  f.Command1.click();
  f.Command8.click();
  f.Command3.click();
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"No Files Selected or Copied.", "No Files Selected or Copied."}));
}

TEST_F(NetworkDriveTest, AFailedCopyLeavesTheOldFileAndTheOthersGoOn) {
  put(network / "a.txt", "a");
  put(network / "gone.txt", "soon gone");
  put(network / "c.txt", "c");
  put(local / "gone.txt", "good local copy");
  switchToNetwork();
  f.Command4.click();
  select({"a.txt", "gone.txt", "c.txt"});
  // gone.txt is removed after it was listed and selected, so it fails only when its copy starts.
  fs::remove(network / "gone.txt");
  f.Command1.click();
  EXPECT_EQ(bytesOf(local / "a.txt"), "a");
  EXPECT_EQ(bytesOf(local / "c.txt"), "c");
  EXPECT_EQ(bytesOf(local / "gone.txt"), "good local copy");
  EXPECT_EQ(host.messages,
            (std::vector<std::string>{"2 of 3 files were copied.\n"
                                      "These files were not copied:\ngone.txt: the file does not exist"}));
  // Nothing half-made is left beside the files.
  EXPECT_EQ(std::distance(fs::directory_iterator(local), fs::directory_iterator()), 3);
}

TEST_F(NetworkDriveTest, AMissingLocalFolderFailsEveryFileAndMakesNothing) {
  put(network / "a.txt", "a");
  switchToNetwork();
  f.Command4.click();
  select({"a.txt"});
  const fs::path missing = root_ / "nowhere";
  f.Text1.setText(missing.string());
  // The copy does not make the missing folder, and every selected file is reported with that
  // folder's path.
  f.Command1.click();
  EXPECT_FALSE(fs::exists(missing));
  EXPECT_EQ(host.messages, std::vector<std::string>{"0 of 1 files were copied.\n"
                                                    "These files were not copied:\na.txt: the folder " +
                                                    missing.string() + " does not exist"});
}

TEST_F(NetworkDriveTest, ANameThatLeavesTheFolderIsNotCopied) {
  put(root_ / "secret.txt", "outside");
  switchToNetwork();
  f.run.listShowsLocal = false;
  // The row is added by hand, as no listing would show it, and it is refused before any file is
  // touched, even beside the file outside the folder.
  f.List1.addItem("../secret.txt");
  select({"../secret.txt"});
  f.Command1.click();
  EXPECT_FALSE(fs::exists(local / "secret.txt"));
  EXPECT_FALSE(fs::exists(root_ / "secret.txt.part"));
  EXPECT_EQ(host.messages,
            std::vector<std::string>{"0 of 1 files were copied.\n"
                                     "These files were not copied:\n../secret.txt: not a plain file name"});
}

TEST_F(NetworkDriveTest, ChangeOpensTheFolderDialogForTheNetworkFolder) {
  switchToNetwork();
  const fs::path chosen = root_ / "other share";
  fs::create_directories(chosen);
  // The handler runs when the dialog is shown modally; the cast holds because this click opens a
  // ChangeFolder.
  host.onModal = [&](platform::Form& form) {
    auto& dialog = static_cast<ChangeFolder&>(form);
    dialog.Dir1.setText(chosen.string());
    dialog.Command1.click();
  };
  // The chosen folder goes into the settings, the URL box and the saved bytes, while the local
  // folder in Text1 stays as it was.
  f.Command6.click();
  EXPECT_EQ(f.settings.networkFolder, chosen.string());
  EXPECT_EQ(f.txtURLbox.text(), chosen.string());
  EXPECT_EQ(f.Text1.text(), local.string());
  EXPECT_NE(settingsBytes().find(chosen.string()), std::string::npos);
}

// A copy into the local folder asks before it replaces a newer local file,
// one into the network folder before it replaces any; a copy keeps the
// file's time, so copying it again finds nothing newer.
TEST_F(NetworkDriveTest, AsksBeforeReplacingAndKeepsTheFilesTime) {
  put(network / "a.txt", "network a");
  // Setting the network copy three hours back makes the local one newer, so the download asks
  // about it.
  fs::last_write_time(network / "a.txt", fs::file_time_type::clock::now() - std::chrono::hours(3));
  put(local / "a.txt", "newer local a");
  switchToNetwork();
  f.Command4.click();
  select({"a.txt"});
  host.choiceAnswers = {2};  // Skip
  f.Command1.click();
  EXPECT_EQ(bytesOf(local / "a.txt"), "newer local a");
  ASSERT_EQ(host.questions.size(), 1u);
  // The sizes are the lengths of the two contents: "newer local a" is 13 bytes and "network a" is
  // 9.
  EXPECT_TRUE(host.questions[0].starts_with("The local file a.txt (13 bytes, modified "))
      << host.questions[0];
  EXPECT_NE(host.questions[0].find(" is newer than the remote one (9 bytes, modified "), std::string::npos);

  host.choiceAnswers = {0};  // Replace
  f.Command1.click();
  EXPECT_EQ(bytesOf(local / "a.txt"), "network a");
  EXPECT_EQ(fs::last_write_time(local / "a.txt"), fs::last_write_time(network / "a.txt"));
  // The copy took the network file's time, so this third download finds nothing newer and asks
  // nothing; the two "Operation Complete." messages come from this click and the one before.
  f.Command1.click();
  EXPECT_EQ(host.questions.size(), 2u) << "the copy just made counted as newer";

  f.Command8.click();
  select({"a.txt"});
  host.choiceAnswers = {3};  // Skip all
  // An upload asks before replacing any file already there, whatever its age; "changed on the
  // share" is 20 bytes, and Skip all leaves it as it is.
  put(network / "a.txt", "changed on the share");
  f.Command3.click();
  ASSERT_EQ(host.questions.size(), 3u);
  EXPECT_TRUE(host.questions[2].starts_with("The remote side has a file a.txt already (20 bytes, modified "));
  EXPECT_EQ(bytesOf(network / "a.txt"), "changed on the share");
  EXPECT_EQ(host.messages, (std::vector<std::string>{
                               "0 of 1 files were copied.\nThese files were not copied:\na.txt: skipped",
                               "Operation Complete.", "Operation Complete.",
                               "0 of 1 files were copied.\nThese files were not copied:\na.txt: skipped"}));
}

// One row per pairing of copy length and focus; notifications are the texts expected from the
// host.
struct NoticeCase {
  std::string name;
  int seconds;  // how long the copy took
  bool active;  // whether the window had the focus
  std::vector<std::string> notifications;
};

void PrintTo(const NoticeCase& row, std::ostream* out) {
  *out << row.name;
}

class TransferNoticeTest : public NetworkDriveTest, public ::testing::WithParamInterface<NoticeCase> {};

TEST_P(TransferNoticeTest, ALongTransferEndsWithANoticeWhenTheUserLooksElsewhere) {
  put(network / "a.txt", "a");
  switchToNetwork();
  f.Command4.click();
  select({"a.txt"});
  // The clock stands still at the start and has moved on by the end.
  const auto start = std::chrono::steady_clock::time_point();
  int readings = 0;
  // The first reading of steadyNow gives the start and every later reading gives start + seconds,
  // so the copy appears to last exactly that long. The rows show that 11 s without focus gives a
  // notice, while 10 s, or having the focus, gives none.
  f.steadyNow = [&] { return start + std::chrono::seconds(readings++ == 0 ? 0 : GetParam().seconds); };
  host.active = GetParam().active;
  f.Command1.click();
  EXPECT_EQ(host.notifications, GetParam().notifications);
  EXPECT_EQ(host.messages, std::vector<std::string>{"Operation Complete."});
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TransferNoticeTest,
    ::testing::Values(NoticeCase{"LongAndElsewhere", 11, false, {"Transfer finished: Operation Complete."}},
                      NoticeCase{"LongButLooking", 11, true, {}}, NoticeCase{"TenSeconds", 10, false, {}}),
    [](const ::testing::TestParamInfo<NoticeCase>& row) { return row.param.name; });

}  // namespace
}  // namespace transfer::testing
