// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "support/row_name.h"
#include "transfer/ftp_fixture.h"
#include "transfer/remote/progress_text.h"
#include "transfer/remote/window_title.h"

namespace transfer::testing {
namespace {

enum class Side { Server, Local, NetworkDrive };

struct TitleCase {
  std::string name;
  Side side;
  std::string address;
  std::string path;  // the current remote path
  std::string place;
};

void PrintTo(const TitleCase& row, std::ostream* out) {
  *out << row.name;
}

class WindowTitleTest : public FtpTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(WindowTitleTest, NamesThePlaceTheListShows) {
  const TitleCase& row = GetParam();
  start();
  f.txtURLbox.setText(row.address);
  f.Text1.setText("/home/ann/Downloads");
  f.remote.remoteDepth = row.path.empty() ? 0 : 1;
  f.remote.remotePathParts[1] = row.path;
  f.run.listShowsLocal = row.side == Side::Local;
  if (row.side == Side::NetworkDrive) f.Label1.caption = FtpWindow::kNetworkMode;
  showPlaceInTitle(f);
  EXPECT_EQ(f.caption, std::string("Quillmere - An Internet File Transfer Tool - ") + row.place);
}

INSTANTIATE_TEST_SUITE_P(
    Places, WindowTitleTest,
    ::testing::Values(
        TitleCase{"StartFolderOfTheServer", Side::Server, "ftp.example.org", "",
                  "ftp://ftp.example.org/ (not encrypted)"},
        TitleCase{"AFolderOfTheServer", Side::Server, "ftp.example.org/", "/pub/docs/",
                  "ftp://ftp.example.org/pub/docs/ (not encrypted)"},
        TitleCase{"NoPasswordFromTheAddressBox", Side::Server, "FTP://ann:s3cret@host", "/pub/",
                  "ftp://host/pub/ (not encrypted)"},
        TitleCase{"TheLocalFolder", Side::Local, "host", "/pub/", "Local Directory /home/ann/Downloads"},
        TitleCase{"TheNetworkFolder", Side::NetworkDrive, "/mnt/share", "", "Network Drive /mnt/share"},
        TitleCase{"ControlCharactersShowAsQuestionMarks", Side::Server, "host", "/a\x1b[2Jb/",
                  "ftp://host/a?[2Jb/ (not encrypted)"},
        TitleCase{"TheTypedSchemeIsKept", Side::Server, "ftpes://ann:pw@host", "/pub/",
                  "ftpes://host/pub/ (not encrypted)"}),
    testing_support::RowName());

struct SpeedCase {
  std::string name;
  double bytesPerSecond;
  std::string text;
};

void PrintTo(const SpeedCase& row, std::ostream* out) {
  *out << row.name;
}

class SpeedTextTest : public ::testing::TestWithParam<SpeedCase> {};

TEST_P(SpeedTextTest, ReadsAsAPersonSaysIt) {
  EXPECT_EQ(speedText(GetParam().bytesPerSecond), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Speeds, SpeedTextTest,
                         ::testing::Values(SpeedCase{"Bytes", 300, "300 B/s"},
                                           SpeedCase{"Kilobytes", 12.0 * 1024, "12.0 KB/s"},
                                           SpeedCase{"Megabytes", 1.5 * 1024 * 1024, "1.5 MB/s"},
                                           SpeedCase{"NothingYet", 0, "0 B/s"},
                                           SpeedCase{"NoTimePassed", 1.0 / 0.0, "0 B/s"}),
                         testing_support::RowName());

}  // namespace
}  // namespace transfer::testing
