// SPDX-License-Identifier: GPL-3.0-or-later
// sftp:// through the window against an SSH server (paramiko) on 127.0.0.1:
// the host-key question, the logins, listings with hostile names, transfers
// byte for byte, and servers that stall or drop.

#include <signal.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "sftp_fixture.h"
#include "support/row_name.h"
#include "transfer/remote/host_key_trust.h"

namespace transfer::testing {
namespace {

using platform::MessageAnswer;
using Names = std::vector<std::string>;

TEST_F(SftpTest, TheFirstConnectionAsksAndOkRemembersTheKeyInAPrivateFile) {
  write(server_ / "a.txt", "a");
  fs::create_directories(server_ / "pub");
  startSftp();
  host.answers = {MessageAnswer::Ok};
  f.Command4.click();

  ASSERT_EQ(host.messages.size(), 1u);
  const std::string& question = host.messages.front();
  EXPECT_NE(question.find("The server " + server() + " is not known to this computer."), std::string::npos)
      << question;
  EXPECT_NE(question.find("Host key type: ssh-ed25519"), std::string::npos) << question;
  EXPECT_NE(question.find("SHA-256 fingerprint:\nSHA256:"), std::string::npos) << question;
  EXPECT_EQ(listedNames(), (Names{"a.txt", "pub/"}));
  EXPECT_EQ(f.caption, "Quillmere - An Internet File Transfer Tool - sftp://127.0.0.1:" +
                           std::to_string(ftpServer_->port()) + "/ (encrypted)");
  EXPECT_EQ(read(knownHosts()), serverKeyLine("[127.0.0.1]:" + std::to_string(ftpServer_->port())) + "\r\n");
  struct stat status {};
  ASSERT_EQ(::stat(knownHosts().c_str(), &status), 0);
  EXPECT_EQ(status.st_mode & 0777, 0600u);

  host.messages.clear();
  browseFrom("pub/");
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  EXPECT_EQ(f.List1.items, (Names{"... go up"}));
  browseFrom("... go up");
  EXPECT_EQ(listedNames(), (Names{"a.txt", "pub/"}));
}

TEST_F(SftpTest, CancelEndsTheClickBeforeAnyLoginAndTrustsNothing) {
  write(server_ / "a.txt", "a");
  startSftp();
  host.answers = {MessageAnswer::Cancel};
  f.Command4.click();
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_EQ(host.messages[1], "35754");
  EXPECT_EQ(host.messages[2], "The server cannot be reached: the server's host key is not trusted.");
  EXPECT_TRUE(f.List1.items.empty());
  EXPECT_FALSE(triedToLogIn());
  EXPECT_FALSE(fs::exists(knownHosts()));
}

TEST_F(SftpTest, AKeyInTheUsersKnownHostsIsNotAskedAbout) {
  write(server_ / "a.txt", "a");
  startSftp();
  fs::create_directories(f.sshFolder);
  // ssh's own file, with a line it cannot read before the server's.
  std::ofstream(f.sshFolder / "known_hosts")
      << "@revoked * ssh-ed25519 AAAA\n"
      << serverKeyLine("[127.0.0.1]:" + std::to_string(ftpServer_->port())) << "\n";
  f.Command4.click();
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  EXPECT_EQ(listedNames(), (Names{"a.txt"}));
  EXPECT_FALSE(fs::exists(knownHosts()));
}

TEST_F(SftpTest, AChangedKeyIsRefusedWithAWarningAndNeverAccepted) {
  startSftp();
  const std::string port = std::to_string(ftpServer_->port());
  fs::create_directories(data_);
  // The key the server had before: another one of the same type.
  std::ofstream(knownHosts())
      << "[127.0.0.1]:" + port +
             " ssh-ed25519 AAAAC3NzaC1lZDI1NTE5AAAAILUoTc1gxsdZPmMTlyb1iuDEroxElstHUpxDgUGjCa+O\r\n";
  const std::string before = read(knownHosts());
  host.answers = {MessageAnswer::Ok, MessageAnswer::Ok, MessageAnswer::Ok};
  f.Command4.click();
  ASSERT_EQ(host.messages.size(), 3u);
  EXPECT_NE(
      host.messages[0].find("Warning: the host key of " + server() + " has changed since you trusted it"),
      std::string::npos)
      << host.messages[0];
  EXPECT_NE(
      host.messages[0].find("remove the line for [127.0.0.1]:" + port + " from " + knownHosts().string()),
      std::string::npos)
      << host.messages[0];
  EXPECT_EQ(host.messages[1], "35754");
  EXPECT_EQ(host.messages[2],
            "The server cannot be reached: the server's host key has changed since it was trusted.");
  EXPECT_TRUE(f.List1.items.empty());
  EXPECT_FALSE(triedToLogIn());
  EXPECT_EQ(read(knownHosts()), before);
}

TEST_F(SftpTest, AKnownHostsFileThatCannotBeWrittenTrustsForTheSessionAndSaysSo) {
  write(server_ / "a.txt", "a");
  startSftp();
  fs::create_directories(knownHosts());
  host.answers = {MessageAnswer::Ok};
  f.Command4.click();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages[1], "The host key could not be saved to " + knownHosts().string() +
                                  "; it is trusted until Quillmere ends.");
  host.messages.clear();
  f.Command4.click();
  EXPECT_TRUE(host.messages.empty()) << host.messages.front();
  EXPECT_EQ(listedNames(), (Names{"a.txt"}));
}

struct LoginCase {
  std::string name;
  std::string password;  // the User Settings password
  Names keyFiles;        // in the ssh folder: the accepted key under each name, "other:" a refused one
  bool connects;
  std::string event;   // what the server saw last
  bool agent = false;  // an SSH agent holds the accepted key
};

// ssh-agent on a socket of the test's own, ended with the test.
class SshAgent {
 public:
  SshAgent(const fs::path& socket, const fs::path& key) {
    const std::string start = "ssh-agent -s -a '" + socket.string() + "'";
    if (FILE* out = ::popen(start.c_str(), "r")) {
      char line[512];
      while (std::fgets(line, sizeof line, out))
        if (std::string text = line; text.starts_with("SSH_AGENT_PID="))
          pid_ = std::atoi(text.c_str() + std::string("SSH_AGENT_PID=").size());
      ::pclose(out);
    }
    ::setenv("SSH_AUTH_SOCK", socket.c_str(), 1);
    const std::string add = "ssh-add -q '" + key.string() + "' 2>/dev/null";
    added_ = pid_ > 0 && std::system(add.c_str()) == 0;
  }
  ~SshAgent() {
    ::unsetenv("SSH_AUTH_SOCK");
    if (pid_ > 0) ::kill(pid_, SIGTERM);
  }
  SshAgent(const SshAgent&) = delete;
  SshAgent& operator=(const SshAgent&) = delete;
  bool ready() const { return added_; }

 private:
  pid_t pid_ = -1;
  bool added_ = false;
};

void PrintTo(const LoginCase& row, std::ostream* out) {
  *out << row.name;
}

class SftpLoginTest : public SftpTest, public ::testing::WithParamInterface<LoginCase> {};

TEST_P(SftpLoginTest, LogsInAsSshWould) {
  const LoginCase& row = GetParam();
  write(server_ / "a.txt", "a");
  startSftp();
  trustServerKey();
  fs::create_directories(f.sshFolder);
  for (const std::string& file : row.keyFiles) {
    const bool accepted = !file.starts_with("other:");
    const std::string name = accepted ? file : file.substr(6);
    if (accepted) {
      fs::copy_file(clientKey_, f.sshFolder / name);
    } else {
      // A key of the user's own that this server does not know.
      const std::string make = std::string("/usr/bin/python3 ") + SFTP_TEST_SERVER_SCRIPT + " --make-key '" +
                               (f.sshFolder / name).string() + "'";
      ASSERT_EQ(std::system(make.c_str()), 0);
    }
  }
  std::optional<SshAgent> agent;
  if (row.agent) {
    agent.emplace(root_ / "agent.sock", clientKey_);
    ASSERT_TRUE(agent->ready());
  }
  f.settings.password = row.password;
  host.answers = {MessageAnswer::Ok};
  f.Command4.click();
  if (row.connects) {
    EXPECT_TRUE(host.messages.empty()) << host.messages.front();
    EXPECT_EQ(listedNames(), (Names{"a.txt"}));
  } else {
    EXPECT_EQ(host.messages,
              (Names{"35754", "The server cannot be reached: the user name, password or key was refused."}));
  }
  const Names events = ftpServer_->events();
  ASSERT_FALSE(events.empty());
  EXPECT_EQ(events.back(), row.event);
}

INSTANTIATE_TEST_SUITE_P(
    Logins, SftpLoginTest,
    ::testing::Values(
        LoginCase{"Password", FtpTestServer::kPassword, {}, true, "password ok"},
        LoginCase{"WrongPassword", "wrong", {"id_ed25519"}, false, "password refused"},
        LoginCase{"KeyFileWhenThePasswordIsEmpty", "", {"id_ed25519"}, true, "publickey ok"},
        LoginCase{
            "SecondKeyFileAfterARefusedFirst", "", {"other:id_ed25519", "id_rsa"}, true, "publickey ok"},
        LoginCase{"NoKeyThatFits", "", {"other:id_ed25519"}, false, "publickey refused"},
        LoginCase{"AgentAfterARefusedKeyFile", "", {"other:id_ed25519"}, true, "publickey ok", true},
        LoginCase{"AgentAlone", "", {}, true, "publickey ok", true},
        LoginCase{"NeitherPasswordNorKey", "", {}, false, "connect"}),
    testing_support::RowName());

TEST_F(SftpTest, DownloadAndUploadKeepEveryByte) {
  write(server_ / "one.bin", binary(300000));
  write(server_ / "empty.txt", "");
  write(server_ / "tree" / "inner.txt", "inner");
  write(server_ / "tree" / "deeper" / "deep.bin", binary(5000));
  write(local_ / "up.bin", binary(70000));
  startSftp();
  trustServerKey();
  f.Command4.click();
  // The listing's sizes reach the list, as an FTP listing's do.
  const auto one = std::find(f.List1.items.begin(), f.List1.items.end(), "one.bin");
  ASSERT_NE(one, f.List1.items.end());
  EXPECT_NE(f.List1.itemToolTip(static_cast<int>(one - f.List1.items.begin())).find("(300,000 bytes)"),
            std::string::npos);
  select({"one.bin", "empty.txt", "tree/"});
  f.Command1.click();
  EXPECT_EQ(host.messages, (Names{"Operation Complete."}));
  EXPECT_EQ(read(local_ / "one.bin"), binary(300000));
  EXPECT_TRUE(fs::is_regular_file(local_ / "empty.txt"));
  EXPECT_EQ(read(local_ / "empty.txt"), "");
  EXPECT_EQ(read(local_ / "tree" / "inner.txt"), "inner");
  EXPECT_EQ(read(local_ / "tree" / "deeper" / "deep.bin"), binary(5000));

  host.messages.clear();
  f.Command8.click();
  select({"up.bin"});
  f.Command3.click();
  EXPECT_EQ(host.messages, (Names{"Operation Complete."}));
  EXPECT_EQ(read(server_ / "up.bin"), binary(70000));
}

TEST_F(SftpTest, HostileNamesNeverReachTheListOrThePaths) {
  write(server_ / "plain.txt", "plain");
  write(server_ / ".extra-listing",
        "-rw-r--r--    1 tester   tester          5 Dec 13 04:00 ../x\n"
        "-rw-r--r--    1 tester   tester          5 Dec 13 04:00 /etc/passwd\n"
        "-rw-r--r--    1 tester   tester          5 Dec 13 04:00 a/b\n"
        "drwxr-xr-x    1 tester   tester          5 Dec 13 04:00 ..\n"
        "drwxr-xr-x    1 tester   tester          5 Dec 13 04:00 .\n"
        "-rw-r--r--    1 tester   tester          5 Dec 13 04:00 back\\slash\n"
        "-rw-r--r--    1 tester   tester          5 Dec 13 04:00 cr\rin\n"
        "-rw-r--r--    1 tester   tester          5 Dec 13 04:00 " +
            std::string(300, 'n') +
            "\n"
            "not a listing line at all\n");
  startSftp({.extraListing = true});
  trustServerKey();
  f.Command4.click();
  EXPECT_EQ(listedNames(), (Names{"plain.txt"}));
  select({"plain.txt"});
  f.Command1.click();
  EXPECT_EQ(namesIn(local_), (Names{"plain.txt"}));
  EXPECT_EQ(namesIn(root_), (Names{"client_key", "client_key.pub", "data/", "events.log", "host_key",
                                   "host_key.pub", "local files/", "server/"}));
}

TEST_F(SftpTest, ALinkIsAFolderWhenItListsAsOne) {
  write(server_ / "a.txt", "a");
  write(server_ / "sub" / "b.txt", "b");
  fs::create_symlink("sub", server_ / "linkdir");
  fs::create_symlink("a.txt", server_ / "linkfile");
  fs::create_symlink("missing", server_ / "gone");
  startSftp();
  trustServerKey();
  f.Command4.click();
  EXPECT_EQ(listedNames(), (Names{"a.txt", "gone", "linkdir/", "linkfile", "sub/"}));
  select({"linkfile", "linkdir/"});
  f.Command1.click();
  EXPECT_EQ(host.messages, (Names{"Operation Complete."}));
  EXPECT_EQ(filesBelow(local_), (Files{{"linkdir/", ""}, {"linkdir/b.txt", "b"}, {"linkfile", "a"}}));
}

// Writes `mib` MiB of a pattern that differs in every MiB.
void writeLarge(const fs::path& file, long mib) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  std::string block = binary(1 << 20);
  for (long i = 0; i < mib; ++i) {
    block[0] = static_cast<char>(i);
    block[1] = static_cast<char>(i >> 8);
    out.write(block.data(), static_cast<std::streamsize>(block.size()));
  }
}

bool sameBytes(const fs::path& a, const fs::path& b) {
  std::ifstream left(a, std::ios::binary);
  std::ifstream right(b, std::ios::binary);
  std::string x(1 << 20, '\0');
  std::string y(1 << 20, '\0');
  while (left && right) {
    left.read(x.data(), static_cast<std::streamsize>(x.size()));
    right.read(y.data(), static_cast<std::streamsize>(y.size()));
    if (left.gcount() != right.gcount() || x.compare(0, static_cast<std::size_t>(left.gcount()), y, 0,
                                                     static_cast<std::size_t>(right.gcount())) != 0)
      return false;
  }
  return left.eof() && right.eof();
}

// 64 MiB in every run (many SSH packets and libcurl buffers, a few seconds
// against paramiko); scripts/reliability.sh sets SFTP_LARGE_FILE_MIB=1024.
TEST_F(SftpTest, ALargeFileArrivesWholeBothWays) {
  const char* size = std::getenv("SFTP_LARGE_FILE_MIB");
  const long mib = size ? std::atol(size) : 64;
  writeLarge(server_ / "large.bin", mib);
  startSftp();
  trustServerKey();
  f.Inet1->setTimeouts(std::chrono::seconds(15), std::chrono::seconds(30));
  f.Command4.click();
  select({"large.bin"});
  const auto started = std::chrono::steady_clock::now();
  f.Command1.click();
  const double down = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  EXPECT_EQ(host.messages, (Names{"Operation Complete."}));
  EXPECT_TRUE(sameBytes(server_ / "large.bin", local_ / "large.bin"));

  host.messages.clear();
  fs::rename(local_ / "large.bin", local_ / "large-up.bin");
  f.Command8.click();
  select({"large-up.bin"});
  const auto again = std::chrono::steady_clock::now();
  f.Command3.click();
  const double up = std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count();
  EXPECT_EQ(host.messages, (Names{"Operation Complete."}));
  EXPECT_TRUE(sameBytes(server_ / "large.bin", server_ / "large-up.bin"));
  if (std::getenv("RELIABILITY_ROWS"))
    std::printf("| SFTP %ld MiB, download then upload (paramiko server) | byte for byte | %.1f s, %.1f s |\n",
                mib, down, up);
}

struct BrokenCase {
  std::string name;
  SftpServerOptions options;
  std::string reason;
};

// Built field by field: GCC 12 at -O3 takes the designated form of these
// options, with their string, for one read before it is set.
SftpServerOptions brokenServer(long stallAfterBytes, long dropAfterBytes, bool stallOpen) {
  SftpServerOptions options;
  options.stallAfterBytes = stallAfterBytes;
  options.dropAfterBytes = dropAfterBytes;
  options.stallOpen = stallOpen;
  return options;
}

void PrintTo(const BrokenCase& row, std::ostream* out) {
  *out << row.name;
}

class SftpBrokenServerTest : public SftpTest, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(SftpBrokenServerTest, TheDownloadFailsWithItsReasonAndKeepsTheOldFile) {
  const BrokenCase& row = GetParam();
  write(server_ / "big.bin", binary(2000000));
  write(local_ / "big.bin", "older copy");
  startSftp(row.options);
  trustServerKey();
  // Each of the download's tries waits out the stall once.
  f.Inet1->setTimeouts(std::chrono::seconds(5), std::chrono::seconds(1));
  f.Command4.click();
  select({"big.bin"});
  f.Command1.click();
  ASSERT_FALSE(host.messages.empty());
  EXPECT_NE(host.messages.back().find("big.bin: " + row.reason), std::string::npos) << host.messages.back();
  EXPECT_EQ(read(local_ / "big.bin"), "older copy");
  EXPECT_EQ(namesIn(local_), (Names{"big.bin"}));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, SftpBrokenServerTest,
    ::testing::Values(BrokenCase{"Stalls", brokenServer(100000, 0, false), "the server stopped sending"},
                      BrokenCase{"Drops", brokenServer(0, 100000, false), "the connection dropped"},
                      // libcurl has no time-out of its own for an SSH server's answers.
                      BrokenCase{"NeverAnswersTheOpen", brokenServer(0, 0, true),
                                 "the server stopped answering"}),
    testing_support::RowName());

// A server that never sends SSH's greeting, silent or speaking FTP, ends the
// click as a silent FTP server does.
TEST_F(SftpTest, AServerThatNeverGreetsEndsTheClickWithinItsBound) {
  transfer_testing::LoopbackPort silent(true);
  startServer();
  for (const int port : {silent.port(), ftpServer_->port()}) {
    SCOPED_TRACE(port == silent.port() ? "silent" : "FTP");
    f.txtURLbox.setText("sftp://127.0.0.1:" + std::to_string(port));
    f.Inet1->setTimeouts(std::chrono::seconds(2), std::chrono::seconds(2));
    host.messages.clear();
    host.answers = {MessageAnswer::Cancel};
    const auto started = std::chrono::steady_clock::now();
    f.Command4.click();
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(10));
    EXPECT_EQ(
        host.messages,
        (Names{"Continue?", "The remote directory could not be listed: the server stopped answering."}));
  }
}

TEST_F(SftpTest, AMissingFolderIsToldInPlainWords) {
  startSftp();
  trustServerKey();
  f.txtURLbox.setText(f.txtURLbox.text() + "/no/such/folder");
  host.answers = {MessageAnswer::Cancel};
  f.Command4.click();
  ASSERT_EQ(host.messages.size(), 2u);
  EXPECT_EQ(host.messages.front(), "Continue?");
  EXPECT_NE(host.messages[1].find("no such file or folder"), std::string::npos) << host.messages[1];
}

}  // namespace
}  // namespace transfer::testing
