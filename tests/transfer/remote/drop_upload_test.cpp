// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "remote_fixture.h"
#include "transfer/control/inet.h"

namespace transfer::testing {
namespace {

using Names = std::vector<std::string>;

class DropUploadTest : public RemoteFtpTest {
 protected:
  DropUploadTest() {
    write(elsewhere_ / "far.txt", "far");
    write(local_ / "near.txt", "near");
    fs::create_directories(elsewhere_ / "photos");
    fs::create_directories(server_ / "pub");
  }

  fs::path elsewhere_ = root_ / "Desktop";
};

// Files dropped from the file manager go to the server's current folder from
// where they are, whichever side the list shows; the local folder, the list
// and the side it shows stay as they were.
TEST_F(DropUploadTest, UploadsDroppedFilesFromWhereTheyAre) {
  startServer();
  f.Command4.click();
  browseFrom("pub/");
  const Names listed = f.List1.items;
  const std::string localFolder = f.Text1.text();

  f.List1.onDropFiles({(elsewhere_ / "far.txt").string(), (local_ / "near.txt").string(),
                       (elsewhere_ / "photos").string() + "/"});
  EXPECT_EQ(read(server_ / "pub" / "far.txt"), "far");
  EXPECT_EQ(read(server_ / "pub" / "near.txt"), "near");
  EXPECT_FALSE(fs::exists(server_ / "pub" / "photos"));
  EXPECT_EQ(host.messages, Names{"2 of 3 files were copied.\nThese files were not copied:\nphotos/: a "
                                 "folder; only files are uploaded"});
  EXPECT_EQ(f.List1.items, listed);
  EXPECT_FALSE(f.run.listShowsLocal);
  EXPECT_EQ(f.Text1.text(), localFolder);
  EXPECT_FALSE(fs::exists(local_ / "far.txt")) << "the dropped file was copied into the local folder";
  EXPECT_TRUE(f.Command3.enabled);
}

TEST_F(DropUploadTest, ADropDuringATransferIsNotTaken) {
  startServer();
  f.Command4.click();
  f.Command3.enabled = false;  // as while a transfer runs
  f.List1.onDropFiles({(elsewhere_ / "far.txt").string()});
  EXPECT_FALSE(fs::exists(server_ / "far.txt"));
  EXPECT_EQ(host.messages, Names{});
}

}  // namespace
}  // namespace transfer::testing
