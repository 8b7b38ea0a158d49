// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "transfer/ftp_fixture.h"
#include "transfer/remote/browse.h"
#include "transfer/remote/download.h"
#include "transfer/remote/transfer_steps.h"
#include "transfer/remote/upload.h"

namespace transfer::testing {
namespace {

enum class Button { Browse, Download, Upload };

void click(FTP& f, Button button) {
  switch (button) {
    case Button::Browse:
      return f.Command4.click();
    case Button::Download:
      return f.Command1.click();
    case Button::Upload:
      return f.Command3.click();
  }
}

// The control refuses "bad host" at once, so these need no server.
struct BadUrlCase {
  std::string name;
  Button button;
  std::string user, password, address;
  std::string message;
};

void PrintTo(const BadUrlCase& row, std::ostream* out) {
  *out << row.name;
}

class BadUrlTest : public FtpTest, public ::testing::WithParamInterface<BadUrlCase> {};

TEST_P(BadUrlTest, NamesTheAddressWithoutThePassword) {
  const BadUrlCase& row = GetParam();
  start();
  const fs::path local = root_ / "local";
  touch(local / "x.txt");
  f.Text1.setText(local.string());
  f.settings.userName = row.user;
  f.settings.password = row.password;
  f.txtURLbox.setText(row.address);
  f.List1.addItem("x.txt");
  f.List1.selected[0] = true;
  f.List1.listIndex = 0;
  f.run.listShowsLocal = row.button == Button::Upload;

  click(f, row.button);
  EXPECT_EQ(host.messages, std::vector<std::string>{row.message});
  if (row.button != Button::Browse) {
    EXPECT_TRUE(f.ProgressBar1.visible) << "a bad URL leaves the bar up";
  }
  for (const char* secret : {"s3cret", "hidden", "cret"})
    EXPECT_EQ(host.messages.front().find(secret), std::string::npos);
  EXPECT_TRUE(f.Command1.enabled && f.Command3.enabled && f.Command4.enabled && f.Command8.enabled);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, BadUrlTest,
    ::testing::Values(
        BadUrlCase{"Browse", Button::Browse, "me", "s3cret", "bad host", "Bad URL ftp://me:***@bad host"},
        BadUrlCase{"Download", Button::Download, "me", "s3cret", "bad host/",
                   "Bad URL ftp://me:***@bad host"},
        BadUrlCase{"Upload", Button::Upload, "me", "s3cret", "bad host", "Bad URL ftp://me:***@bad host"},
        BadUrlCase{"AnonymousNoCredentials", Button::Download, "Anonymous", "", "bad host",
                   "Bad URL ftp://bad host"},
        BadUrlCase{"PasswordInTheAddressBox", Button::Browse, "anonymous", "", "u:hidden@bad host",
                   "Bad URL ftp://u:***@bad host"},
        // A typed "ftp://" is not doubled.
        BadUrlCase{"PasswordWithAtSign", Button::Upload, "me", "s3cret", "ftp://me:s3@cret@bad host",
                   "Bad URL ftp://me:***@me:***@bad host"}),
    testing_support::RowName());

struct IdleCase {
  std::string name;
  Button button;
  bool listShowsLocal;
  std::vector<std::string> entries;  // all selected, the last one current
};

void PrintTo(const IdleCase& row, std::ostream* out) {
  *out << row.name;
}

class IdleClickTest : public FtpTest, public ::testing::WithParamInterface<IdleCase> {};

TEST_P(IdleClickTest, DoesNothing) {
  const IdleCase& row = GetParam();
  start();
  f.txtURLbox.setText("bad host");  // any request would end in a message
  for (const std::string& entry : row.entries)
    f.List1.addItem(entry);
  f.List1.selected.assign(row.entries.size(), true);
  f.List1.listIndex = f.List1.listCount() - 1;
  f.run.listShowsLocal = row.listShowsLocal;

  click(f, row.button);
  EXPECT_EQ(host.messages, std::vector<std::string>{});
  EXPECT_FALSE(f.ProgressBar1.visible);
  EXPECT_EQ(f.List1.items, row.entries);
  EXPECT_EQ(f.run.listShowsLocal, row.listShowsLocal);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, IdleClickTest,
    ::testing::Values(IdleCase{"DownloadWhileTheListShowsLocalFiles", Button::Download, true, {"a.txt"}},
                      IdleCase{"UploadWhileTheListShowsTheServer", Button::Upload, false, {"a.txt"}},
                      IdleCase{"UploadOfAnEmptyList", Button::Upload, true, {}},
                      IdleCase{"UploadWithAFolderCurrent", Button::Upload, true, {"a.txt", "docs/"}}),
    testing_support::RowName());

}  // namespace
}  // namespace transfer::testing
