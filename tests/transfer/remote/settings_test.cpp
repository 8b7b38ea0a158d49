// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <ostream>
#include <string>

#include "support/bytes.h"
#include "support/row_name.h"
#include "transfer/ftp_fixture.h"
#include "transfer/local/filter_file.h"

namespace transfer::testing {
namespace {

using SettingsTest = FtpTest;

// With no settings file, start writes six CRLF-ended lines: an empty address, the downloads folder
// twice, "anonymous", an empty password and port 21. Masking st_mode with 0777 keeps only the
// permission bits, so 0600 means read and write for the owner alone.
TEST_F(SettingsTest, FirstStartWritesTheDefaultsReadableByTheOwnerOnly) {
  start();
  EXPECT_EQ(settingsBytes(),
            "\r\n" + downloads_.string() + "\r\n" + downloads_.string() + "\r\nanonymous\r\n\r\n21\r\n");
  struct stat info {};
  ASSERT_EQ(::stat(settingsFilePath(f).c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0600u);
  EXPECT_EQ(f.Text1.text(), downloads_.string());
  EXPECT_EQ(f.txtURLbox.text(), "");
  EXPECT_EQ(f.settings.port, 21);
  EXPECT_EQ(f.Combo1.items, std::vector<std::string>{"All"});
}

// One settings file's bytes and the values start should read from it. rewritten marks files that
// start replaces with defaults, whose bytes are therefore not compared afterwards.
struct FileCase {
  const char* name;
  std::string bytes;
  std::string address, local, user, password;
  double port;
  bool rewritten;
  friend void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }
};

class SettingsFileTest : public FtpTest, public ::testing::WithParamInterface<FileCase> {};

// The six lines are address, local folder, a third path this test does not check, user, password
// and port. An empty expected local means the downloads folder is expected instead.
TEST_P(SettingsFileTest, ReadsSixLinesOrTakesTheDefaults) {
  const FileCase& c = GetParam();
  putSettings(c.bytes);
  start();
  EXPECT_EQ(f.txtURLbox.text(), c.address);
  EXPECT_EQ(f.Text1.text(), c.local.empty() ? downloads_.string() : c.local);
  EXPECT_EQ(f.settings.userName, c.user);
  EXPECT_EQ(f.settings.password, c.password);
  EXPECT_EQ(f.settings.port, c.port);
  // A file that was read successfully, even with a bad port, must stay byte for byte as it was.
  if (!c.rewritten) {
    EXPECT_EQ(settingsBytes(), c.bytes);
  }
}

// Fewer than six lines, or none, gives every default and a rewrite. A port of 0, 70000, 21.5 or
// "abc" falls back to 21 while the rest of the file still counts, and blanks around a port are
// allowed. The NUL case is split as "2\0" "1" because "\01" would be read as one octal escape. The
// address keeps its NUL, four bytes in all, and the port reads 2 because reading stops at the NUL.
INSTANTIATE_TEST_SUITE_P(
    Files, SettingsFileTest,
    ::testing::Values(
        FileCase{"Saved", "ftp.example.org\r\n/home/me\r\n/mnt/share\r\nme\r\np@ss:w\r\n2121\r\n",
                 "ftp.example.org", "/home/me", "me", "p@ss:w", 2121, false},
        FileCase{"LineFeedOnly", "host\n/tmp\n/mnt\nu\np\n21\n", "host", "/tmp", "u", "p", 21, false},
        FileCase{"PortWithBlanks", "host\r\n/tmp\r\n/mnt\r\nu\r\np\r\n 990 \r\n", "host", "/tmp", "u", "p",
                 990, false},
        FileCase{"FiveLines", "host\r\n/tmp\r\n/mnt\r\nu\r\np\r\n", "", "", "anonymous", "", 21, true},
        FileCase{"Empty", "", "", "", "anonymous", "", 21, true},
        FileCase{"PortZero", "host\r\n/tmp\r\n/mnt\r\nu\r\np\r\n0\r\n", "host", "/tmp", "u", "p", 21, false},
        FileCase{"PortTooLarge", "host\r\n/tmp\r\n/mnt\r\nu\r\np\r\n70000\r\n", "host", "/tmp", "u", "p", 21,
                 false},
        FileCase{"PortFraction", "host\r\n/tmp\r\n/mnt\r\nu\r\np\r\n21.5\r\n", "host", "/tmp", "u", "p", 21,
                 false},
        FileCase{"PortNotANumber", "host\r\n/tmp\r\n/mnt\r\nu\r\np\r\nabc\r\n", "host", "/tmp", "u", "p", 21,
                 false},
        FileCase{"NulBytes",
                 testing_support::bytes("h\0st\r\n/tmp\r\n/mnt\r\nu\r\np\r\n2\0"
                                        "1\r\n"),
                 std::string("h\0st", 4), "/tmp", "u", "p", 2, false}),
    testing_support::RowName());

// A line of 1 << 20 bytes is kept to its first 4096 bytes. The lines after it still land in the
// right fields.
TEST_F(SettingsTest, AHugeLineIsCutAndTheRestStillReads) {
  putSettings(std::string(1 << 20, 'h') + "\r\n/tmp\r\n/mnt\r\nu\r\np\r\n21\r\n");
  start();
  EXPECT_EQ(f.txtURLbox.text().size(), 4096u);
  EXPECT_EQ(f.settings.userName, "u");
}

// What stands in a data file's place may be anything: it once threw at the
// start (a folder) or would have waited for ever (a named pipe).
class NotAFileTest : public FtpTest, public ::testing::WithParamInterface<bool> {};

// Both data files, settings and filter, are replaced by the same kind of object. A named pipe is
// used when the parameter is true, and otherwise a folder, made non-empty by a subfolder inside
// it.
TEST_P(NotAFileTest, InPlaceOfTheDataFilesGivesTheDefaults) {
  std::filesystem::create_directories(data_);
  for (const auto& file : {settingsFilePath(f), filterFilePath(f)}) {
    if (GetParam()) {
      ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    } else {
      std::filesystem::create_directories(file / "inside");
    }
  }
  start();
  EXPECT_EQ(f.settings.userName, "anonymous");
  EXPECT_EQ(f.settings.port, 21);
  EXPECT_EQ(f.Combo1.items, std::vector<std::string>{"All"});
}

// Gives each row a readable name instead of its index.
INSTANTIATE_TEST_SUITE_P(Kinds, NotAFileTest, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& row) {
                           return row.param ? "NamedPipe" : "Folder";
                         });

// box is the address box's text. startup and transfer are the expected results of startupAddress
// and transferAddress.
struct AddressCase {
  const char* name;
  std::string user, password, box;
  std::string startup, transfer;
  friend void PrintTo(const AddressCase& c, std::ostream* os) { *os << c.name; }
};

class ConnectAddressTest : public FtpTest, public ::testing::WithParamInterface<AddressCase> {};

TEST_P(ConnectAddressTest, ComposesCredentialsAndAddress) {
  const AddressCase& c = GetParam();
  f.settings.userName = c.user;
  f.settings.password = c.password;
  f.txtURLbox.setText(c.box);
  EXPECT_EQ(startupAddress(f), c.startup);
  EXPECT_EQ(transferAddress(f), c.transfer);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, ConnectAddressTest,
    ::testing::Values(AddressCase{"Anonymous", "anonymous", "x", "host", "ftp://host", "ftp://host"},
                      AddressCase{"AnonymousAnyCase", "AnOnYmOuS", "x", "host", "ftp://host", "ftp://host"},
                      AddressCase{"EmptyUserIsNotAnonymous", "", "", "host", "ftp://:@host", "ftp://:@host"},
                      AddressCase{"User", "me", "p@ss:w", "host/pub/", "ftp://me:p@ss:w@host/pub/",
                                  "ftp://me:p@ss:w@host/pub/"},
                      AddressCase{"FtpPrefixAtStartup", "me", "pw", "FTP.example.org",
                                  "me:pw@FTP.example.org", "ftp://me:pw@FTP.example.org"},
                      AddressCase{"TypedScheme", "me", "pw", "ftp://host:2121", "me:pw@ftp://host:2121",
                                  "ftp://me:pw@host:2121"},
                      AddressCase{"TypedSchemeAnyCase", "anonymous", "", "FTP://[::1]:2121",
                                  "FTP://[::1]:2121", "ftp://[::1]:2121"},
                      AddressCase{"TypedExplicitTls", "me", "pw", "ftpes://host/pub",
                                  "me:pw@ftpes://host/pub", "ftpes://me:pw@host/pub"},
                      AddressCase{"TypedImplicitTlsAnyCase", "anonymous", "", "FTPS://host:2990",
                                  "FTPS://host:2990", "ftps://host:2990"},
                      // Startup's rule does not know sftp://: it would put ftp:// in front.
                      AddressCase{"TypedSftp", "me", "pw", "SFTP://host:2222/srv",
                                  "sftp://me:pw@host:2222/srv", "sftp://me:pw@host:2222/srv"}),
    testing_support::RowName());

// The stored address and the file's first line lose the trailing slash, while the box and the
// connect URL keep it. The first 13 bytes are the 11 of "example.org" plus CRLF.
TEST_F(SettingsTest, ChangeStoresTheAddressWithoutItsTrailingSlash) {
  start();
  f.settings.userName = "me";
  f.settings.password = "pw";
  f.txtURLbox.setText("example.org/");
  f.Command6.click();
  EXPECT_EQ(f.settings.serverAddress, "example.org");
  EXPECT_EQ(f.txtURLbox.text(), "example.org/");
  EXPECT_EQ(f.remote.connectUrl, "ftp://me:pw@example.org/");
  EXPECT_EQ(settingsBytes().substr(0, 13), "example.org\r\n");
}

// A box beginning with "Ftp" becomes the connect URL as typed, with no scheme or credentials
// added.
TEST_F(SettingsTest, ChangeWithAnFtpAddressTakesItAlone) {
  start();
  f.settings.userName = "me";
  f.txtURLbox.setText("Ftp.example.org");
  f.Command6.click();
  EXPECT_EQ(f.remote.connectUrl, "Ftp.example.org");
}

// An empty box leaves the stored address empty and refills the box with the address built from the
// saved host and credentials. The settings file is left untouched.
TEST_F(SettingsTest, ChangeWithAnEmptyBoxShowsTheLastAddressAndWritesNothing) {
  putSettings("host\r\n/tmp\r\n/mnt\r\nme\r\npw\r\n21\r\n");
  start();
  f.txtURLbox.setText("");
  f.Command6.click();
  EXPECT_EQ(f.settings.serverAddress, "");
  EXPECT_EQ(f.txtURLbox.text(), "ftp://me:pw@host");
  EXPECT_EQ(settingsBytes(), "host\r\n/tmp\r\n/mnt\r\nme\r\npw\r\n21\r\n");
}

}  // namespace
}  // namespace transfer::testing
