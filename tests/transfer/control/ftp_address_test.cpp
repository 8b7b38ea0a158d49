// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/ftp_address.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/row_name.h"
#include "transfer/control/transfer_error.h"

namespace transfer {
namespace {

struct AddressCase {
  std::string name;
  std::string url;
  std::string base;
  std::optional<std::string> user;
  std::string password;
  std::optional<long> port = std::nullopt;
};

void PrintTo(const AddressCase& row, std::ostream* out) {
  *out << row.name << ": \"" << row.url << "\"";
}

class RemoteAddressTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(RemoteAddressTest, SplitsHostAndCredentials) {
  const AddressCase& row = GetParam();
  const FtpAddress address = parseFtpAddress(row.url);
  EXPECT_EQ(address.base, row.base);
  EXPECT_EQ(address.user, row.user);
  EXPECT_EQ(address.password, row.password);
  EXPECT_EQ(address.port, row.port);
  EXPECT_EQ(address.base.find('@'), std::string::npos) << "credentials left in the URL";
}

INSTANTIATE_TEST_SUITE_P(
    Urls, RemoteAddressTest,
    ::testing::Values(
        AddressCase{"HostOnly", "ftp://ftp.example.com", "ftp://ftp.example.com", std::nullopt, ""},
        AddressCase{"WithoutScheme", "ftp.example.com/pub", "ftp://ftp.example.com/pub", std::nullopt, ""},
        AddressCase{"UpperCaseScheme", "FTP://Host/Dir/", "ftp://Host/Dir", std::nullopt, ""},
        AddressCase{"Credentials", "ftp://user:secret@host", "ftp://host", "user", "secret"},
        AddressCase{"LastAtFirstColon", "ftp://a@b:p@ss:w@host", "ftp://host", "a@b", "p@ss:w"},
        AddressCase{"SlashAndBlankInPassword", "ftp://me:pa/ss wo@rd@host/pub", "ftp://host/pub", "me",
                    "pa/ss wo@rd"},
        AddressCase{"UserWithoutPassword", "ftp://guest@host", "ftp://host", "guest", ""},
        AddressCase{"EmptyPassword", "ftp://guest:@host", "ftp://host", "guest", ""},
        AddressCase{"NotDecoded", "ftp://us%40er:p%3Aw@host", "ftp://host", "us%40er", "p%3Aw"},
        AddressCase{"CredentialsWithoutScheme", "me:pw@ftp.example.com", "ftp://ftp.example.com", "me", "pw"},
        AddressCase{"PortInHost", "ftp://host:2121/x", "ftp://host:2121/x", std::nullopt, "", 2121},
        AddressCase{"PortWithoutScheme", "127.0.0.1:2121", "ftp://127.0.0.1:2121", std::nullopt, "", 2121},
        AddressCase{"BareIpv6", "ftp://::1", "ftp://[::1]", std::nullopt, ""},
        AddressCase{"BareIpv6WithCredentials", "u:p@::1", "ftp://[::1]", "u", "p"},
        AddressCase{"BareIpv6WithPath", "2001:db8::7/pub", "ftp://[2001:db8::7]/pub", std::nullopt, ""},
        AddressCase{"BareIpv6WithZone", "fe80::1%eth0", "ftp://[fe80::1%25eth0]", std::nullopt, ""},
        AddressCase{"Ipv6WithPort", "[::1]:2121", "ftp://[::1]:2121", std::nullopt, "", 2121},
        AddressCase{"BlankInPath", "ftp://host/my files", "ftp://host/my%20files", std::nullopt, ""},
        AddressCase{"Ipv6", "ftp://[::1]/", "ftp://[::1]", std::nullopt, ""},
        AddressCase{"Loopback", "ftp://u:p@127.0.0.1", "ftp://127.0.0.1", "u", "p"},
        AddressCase{"SftpStartsInTheLoginFolder", "SFTP://me:pw@host", "sftp://host/~", "me", "pw"},
        AddressCase{"SftpPathFromTheRoot", "sftp://host/srv/data/", "sftp://host/srv/data", std::nullopt, ""},
        AddressCase{"SftpPort", "sftp://host:2222", "sftp://host:2222/~", std::nullopt, "", 2222},
        AddressCase{"SftpIpv6Port", "sftp://u:p@[::1]:2222/x", "sftp://[::1]:2222/x", "u", "p", 2222}),
    testing_support::RowName());

struct BadCase {
  std::string name;
  std::string url;
};

void PrintTo(const BadCase& row, std::ostream* out) {
  *out << row.name << ": \"" << row.url << "\"";
}

class RemoteBadAddressTest : public ::testing::TestWithParam<BadCase> {};

TEST_P(RemoteBadAddressTest, RaisesBadUrlWithoutTheSecret) {
  try {
    parseFtpAddress(GetParam().url);
    FAIL() << "accepted";
  } catch (const TransferError& error) {
    EXPECT_EQ(error.number, kBadUrl);
    EXPECT_EQ(std::string(error.what()).find("secret"), std::string::npos) << error.what();
  }
}

INSTANTIATE_TEST_SUITE_P(
    Urls, RemoteBadAddressTest,
    ::testing::Values(
        BadCase{"Empty", ""}, BadCase{"SchemeOnly", "ftp://"}, BadCase{"OtherScheme", "http://host"},
        BadCase{"ShellScheme", "scp://u:secret@host"}, BadCase{"BlankInHost", "ftp://u:secret@ho st"},
        BadCase{"PortNotANumber", "ftp://host:abc"}, BadCase{"PortTooLarge", "ftp://host:99999"},
        BadCase{"PortZero", "ftp://host:0"}, BadCase{"CredentialsWithoutHost", "ftp://user:secret@"},
        BadCase{"EmptyUser", "ftp://:secret@host"}, BadCase{"QueryMarkInHost", "ftp://host?x"},
        BadCase{"AngleBracketInHost", "ftp://ho<st"}, BadCase{"ControlCharacterInPath", "ftp://host/a\tb"},
        BadCase{"NulInHost", std::string("ftp://host\0/x", 13)},
        BadCase{"LineEndInUser", "ftp://u\r\nDELE x:secret@host"},
        BadCase{"LineEndInPassword", "ftp://u:secret\r\n@host"}),
    testing_support::RowName());

struct PathCase {
  std::string name;
  std::string base;
  std::string path;
  std::string directory;
  std::string file;  // empty: names no file
};

void PrintTo(const PathCase& row, std::ostream* out) {
  *out << row.name << ": \"" << row.path << "\"";
}

class RemotePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(RemotePathTest, BuildsUrlsBelowTheLoginFolder) {
  const PathCase& row = GetParam();
  const FtpAddress address = parseFtpAddress(row.base);
  EXPECT_EQ(directoryUrl(address, row.path), row.directory);
  if (row.file.empty()) {
    try {
      fileUrl(address, row.path);
      FAIL() << "accepted as a file";
    } catch (const TransferError& error) {
      EXPECT_EQ(error.number, kBadRequest);
    }
  } else {
    EXPECT_EQ(fileUrl(address, row.path), row.file);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RemotePathTest,
    ::testing::Values(PathCase{"Start", "ftp://h", "", "ftp://h/", ""},
                      PathCase{"LoginFolder", "ftp://h", "/", "ftp://h/", ""},
                      PathCase{"Folder", "ftp://h", "/pub/", "ftp://h/pub/", ""},
                      PathCase{"FolderOrFile", "ftp://h", "/pub/x.zip", "ftp://h/pub/x.zip/",
                               "ftp://h/pub/x.zip"},
                      PathCase{"Relative", "ftp://h", "x.zip", "ftp://h/x.zip/", "ftp://h/x.zip"},
                      PathCase{"BelowBasePath", "ftp://h/home/", "/pub/", "ftp://h/home/pub/", ""},
                      PathCase{"Blanks", "ftp://h", "/my docs/a b.txt", "ftp://h/my%20docs/a%20b.txt/",
                               "ftp://h/my%20docs/a%20b.txt"},
                      PathCase{"PercentAndHash", "ftp://h", "/100%/c#1.txt", "ftp://h/100%25/c%231.txt/",
                               "ftp://h/100%25/c%231.txt"},
                      PathCase{"SftpStart", "sftp://h", "", "sftp://h/~/", ""},
                      PathCase{"SftpFolder", "sftp://h:2222", "/pub/a b/", "sftp://h:2222/~/pub/a%20b/", ""},
                      PathCase{"SftpFileBelowTypedPath", "sftp://h/srv", "/x.zip", "sftp://h/srv/x.zip/",
                               "sftp://h/srv/x.zip"}),
    testing_support::RowName());

}  // namespace
}  // namespace transfer
