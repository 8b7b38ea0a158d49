// SPDX-License-Identifier: GPL-3.0-or-later
// A selection's files move on several connections at once, over FTP, FTPS
// and SFTP, and a server that takes fewer, or throws one out after its
// login, still gets them all, with the same messages and reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "remote_fixture.h"
#include "sftp_fixture.h"
#include "support/row_name.h"

namespace transfer::testing {
namespace {

using Names = std::vector<std::string>;

// Every file's data connection pauses 0.3 s once this many bytes moved, so
// each file takes that long and the batch's connections are all at work.
constexpr long kPauseAfter = 16 * 1024;

// The helpers of these tests, on the FTP or the SFTP fixture.
template <class Fixture>
class Parallel : public Fixture {
 protected:
  // Lists the side the files come from and selects them all, in this order.
  void selectAll(bool upload, const Names& names) {
    this->f.Command4.click();
    if (upload) this->f.Command8.click();
    this->f.List1.items = names;
    this->select(names);
  }

  static bool hasPartFile(const fs::path& folder) {
    return std::any_of(fs::directory_iterator(folder), fs::directory_iterator(), [](const auto& entry) {
      return entry.path().filename().string().find(".part-") != std::string::npos;
    });
  }

  // `count` files of bytes a text-mode, shifted or cut transfer changes: CR,
  // LF, CR LF, LF CR, NUL and 0xFF at every place, at many sizes (from
  // `least` bytes, and an empty file when that is 0).
  static Files awkwardFiles(int count, std::size_t least = 0) {
    Files files;
    for (int i = 0; i < count; ++i) {
      const std::size_t size = least + static_cast<std::size_t>(i * i) * 97;
      std::string bytes;
      if (i % 3 == 0) {
        bytes = binary(size);
      } else {
        const std::string unit = "\r\n\n\r" + std::string(1, '\0') + "\xff" + std::to_string(i) + "\r";
        while (bytes.size() < size)
          bytes += unit;
        bytes.resize(size);
      }
      files[(i < 10 ? "f0" : "f") + std::to_string(i) + ".bin"] = std::move(bytes);
    }
    return files;
  }

  // What the TLS server prints once it has written each of the files.
  static std::set<std::string> receivedLines(const Names& names) {
    std::set<std::string> lines;
    for (const std::string& name : names)
      lines.insert("received " + name);
    return lines;
  }

  // Writes the files in `folder` and returns their names.
  static Names put(const fs::path& folder, const Files& files) {
    Names names;
    for (const auto& [name, bytes] : files) {
      Fixture::write(folder / name, bytes);
      names.push_back(name);
    }
    return names;
  }
};

using ParallelTest = Parallel<RemoteFtpTest>;

struct BatchCase {
  std::string name;
  bool upload;
  int maxConsPerIp;  // 0: no limit
  long connections;  // control connections the server saw
};

void PrintTo(const BatchCase& row, std::ostream* out) {
  *out << row.name;
}

class ParallelBatchTest : public ParallelTest, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(ParallelBatchTest, EveryFileArrivesWholeOnTheConnectionsTheServerTakes) {
  const BatchCase& row = GetParam();
  const fs::path from = row.upload ? local_ : server_;
  const fs::path to = row.upload ? server_ : local_;
  Files sent;
  Names names;
  for (int i = 0; i < 12; ++i) {
    names.push_back("f" + std::to_string(i) + ".bin");
    // An empty file, a small one and larger ones of every byte value.
    sent[names.back()] = i == 0 ? "" : i == 1 ? "x" : binary(static_cast<std::size_t>(40000 + i * 1000));
    write(from / names.back(), sent[names.back()]);
  }
  startServer({.pauseAfterBytes = kPauseAfter, .maxConsPerIp = row.maxConsPerIp});
  selectAll(row.upload, names);

  (row.upload ? f.Command3 : f.Command1).click();
  EXPECT_EQ(host.messages, Names{"Operation Complete."});
  EXPECT_EQ(filesBelow(to), sent);
  EXPECT_FALSE(f.ProgressBar1.visible);
  EXPECT_EQ(ftpServer_->count("connect"), row.connections);
  // Each further connection asked for was refused once and never failed a file.
  EXPECT_EQ(ftpServer_->count("refused"), row.maxConsPerIp == 0 ? 0 : kConnections - row.maxConsPerIp);
}

INSTANTIATE_TEST_SUITE_P(Servers, ParallelBatchTest,
                         ::testing::Values(BatchCase{"Download", false, 0, kConnections},
                                           BatchCase{"Upload", true, 0, kConnections},
                                           BatchCase{"DownloadOneConnectionAllowed", false, 1, 1},
                                           BatchCase{"UploadOneConnectionAllowed", true, 1, 1},
                                           BatchCase{"DownloadTwoConnectionsAllowed", false, 2, 2},
                                           BatchCase{"UploadTwoConnectionsAllowed", true, 2, 2}),
                         testing_support::RowName());

struct DirectionCase {
  std::string name;
  bool upload;
};

void PrintTo(const DirectionCase& row, std::ostream* out) {
  *out << row.name;
}

class ParallelStopTest : public ParallelTest, public ::testing::WithParamInterface<DirectionCase> {};

// Esc while four large files are under way at once ends them all: none is
// kept in part, an older copy stays, and the rest never starts.
TEST_P(ParallelStopTest, EscEndsEveryFileUnderWay) {
  constexpr std::size_t kBig = 4 << 20;
  const bool upload = GetParam().upload;
  const fs::path from = upload ? local_ : server_;
  const fs::path to = upload ? server_ : local_;
  const Names big = {"big0.bin", "big1.bin", "big2.bin", "big3.bin"};
  for (const std::string& name : big)
    write(from / name, binary(kBig));
  write(from / "a.txt", "a");
  write(from / "b.txt", "b");
  if (!upload) write(to / "big2.bin", "older copy");
  startServer({.logTransfers = true, .pauseAfterBytes = 1 << 18});
  Names names = big;
  names.insert(names.end(), {"a.txt", "b.txt"});
  selectAll(upload, names);
  bool stopped = false;
  const auto wait = host.onWait;
  host.onWait = [&] {
    const BatchTally tally = f.Inet1->BatchTally();
    const bool allUnderWay = f.Inet1->StillExecuting() && tally.moved.size() == names.size() &&
                             std::all_of(tally.moved.begin(), tally.moved.begin() + 4, [&](long long moved) {
                               return moved > 0 && moved < static_cast<long long>(kBig);
                             });
    if (!stopped && allUnderWay) {
      stopped = true;
      f.onEscape();
    }
    wait();
  };

  (upload ? f.Command3 : f.Command1).click();
  ASSERT_TRUE(stopped) << "the four files were never under way at once";
  EXPECT_EQ(host.messages,
            Names{"Stopped.\n0 of 6 files were copied.\nThese files were not copied:\n"
                  "big0.bin: stopped\nbig1.bin: stopped\nbig2.bin: stopped\nbig3.bin: stopped\n"
                  "a.txt: not tried\nb.txt: not tried"});
  EXPECT_EQ(ftpServer_->count(upload ? "stor a.txt" : "retr a.txt"), 0) << "nothing further started";
  EXPECT_FALSE(fs::exists(to / "a.txt"));
  if (!upload) {
    EXPECT_FALSE(hasPartFile(to)) << "a partial file is left";
    EXPECT_EQ(namesIn(to), Names{"big2.bin"});
    EXPECT_EQ(read(to / "big2.bin"), "older copy");
  }
  EXPECT_FALSE(f.ProgressBar1.visible);
  EXPECT_TRUE(f.Command1.enabled && f.Command3.enabled && f.Command4.enabled && f.Command8.enabled);
}

// A file the server refuses is reported as it always was, after its bounded
// repeats, while the others arrive around it.
TEST_P(ParallelStopTest, AFailingFileIsReportedWhileTheOthersArrive) {
  const bool upload = GetParam().upload;
  const fs::path from = upload ? local_ : server_;
  const fs::path to = upload ? server_ : local_;
  Names names;
  for (int i = 0; i < 8; ++i) {
    names.push_back("f" + std::to_string(i) + ".bin");
    write(from / names.back(), binary(30000 + static_cast<std::size_t>(i)));
  }
  // The server cannot read the one, or cannot write over a folder of its name.
  if (upload)
    fs::create_directories(server_ / "f3.bin");
  else
    fs::permissions(server_ / "f3.bin", fs::perms::none);
  startServer({.logTransfers = true, .pauseAfterBytes = kPauseAfter});
  selectAll(upload, names);

  (upload ? f.Command3 : f.Command1).click();
  EXPECT_EQ(host.messages, Names{"7 of 8 files were copied.\nThese files were not copied:\nf3.bin: " +
                                 std::string(upload ? "the server refused the file (permission denied)"
                                                    : "the file does not exist, or permission was denied")});
  EXPECT_EQ(ftpServer_->count(upload ? "stor f3.bin" : "retr f3.bin"), 4) << "one request and three repeats";
  for (const std::string& name : names) {
    if (name != "f3.bin") {
      EXPECT_EQ(read(to / name), read(from / name)) << name;
      EXPECT_EQ(ftpServer_->count((upload ? "stor " : "retr ") + name), 1) << name << " was sent again";
    }
  }
  if (!upload) {
    EXPECT_FALSE(hasPartFile(to));
  }
  EXPECT_GT(ftpServer_->count("connect"), 1);
}

INSTANTIATE_TEST_SUITE_P(Directions, ParallelStopTest,
                         ::testing::Values(DirectionCase{"Download", false}, DirectionCase{"Upload", true}),
                         testing_support::RowName());

struct SecureCase {
  std::string name;
  std::string tls;     // the server's mode
  std::string scheme;  // typed before the address; "" for the window's ftp://
  bool upload;
  int maxConsPerIp;  // 0: no limit
};

void PrintTo(const SecureCase& row, std::ostream* out) {
  *out << row.name;
}

class ParallelSecureTest : public ParallelTest, public ::testing::WithParamInterface<SecureCase> {};

// Every connection of a batch over TLS is encrypted before it logs in: the
// extra ones trust the certificate the user accepted for the first.
TEST_P(ParallelSecureTest, EveryConnectionLogsInEncryptedAndEveryByteArrives) {
  const SecureCase& row = GetParam();
  const fs::path from = row.upload ? local_ : server_;
  const fs::path to = row.upload ? server_ : local_;
  const Files sent = awkwardFiles(40);
  const Names names = put(from, sent);
  startServer({.logLogins = true,
               .tls = row.tls,
               .certificate = (root_ / "server.pem").string(),
               .maxConsPerIp = row.maxConsPerIp});
  f.txtURLbox.setText(row.scheme + "127.0.0.1" +
                      (row.tls == "implicit" ? ":" + std::to_string(ftpServer_->port()) : ""));
  host.answers = {platform::MessageAnswer::Ok};  // trusts the certificate
  selectAll(row.upload, names);
  ASSERT_EQ(host.messages.size(), 1u);
  host.messages.clear();

  const std::size_t listed = ftpServer_->events().size();

  (row.upload ? f.Command3 : f.Command1).click();
  EXPECT_EQ(host.messages, Names{"Operation Complete."});
  if (row.upload) {
    // Over TLS the 226 can come before the server has written the last bytes.
    ASSERT_TRUE(ftpServer_->awaitOutputs(receivedLines(names), std::chrono::seconds(30)));
  }
  EXPECT_TRUE(filesBelow(to) == sent) << "a file differs, or is missing";
  EXPECT_FALSE(hasPartFile(local_));
  // The click's own lines: the listing's connection is kept, and each extra
  // one says AUTH TLS (none with implicit TLS) before its USER.
  const Names all = ftpServer_->events();
  const Names events(all.begin() + static_cast<std::ptrdiff_t>(std::min(listed, all.size())), all.end());
  const auto count = [&](const std::string& line) { return std::count(events.begin(), events.end(), line); };
  const long extra = (row.maxConsPerIp == 0 ? kConnections : row.maxConsPerIp) - 1;
  EXPECT_EQ(count("connect"), extra);
  EXPECT_EQ(count("refused"), kConnections - 1 - extra);
  EXPECT_EQ(count("user"), extra);
  EXPECT_EQ(count("auth"), row.tls == "implicit" ? 0 : extra);
  long auths = 0;
  long users = 0;
  for (const std::string& event : events) {
    auths += event == "auth";
    users += event == "user";
    if (row.tls != "implicit") {
      EXPECT_LE(users, auths) << "a USER in clear";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Servers, ParallelSecureTest,
                         ::testing::Values(
                             // name, server's TLS, scheme, upload, per-address limit
                             SecureCase{"OfferedDownload", "offered", "", false, 0},
                             SecureCase{"OfferedUpload", "offered", "", true, 0},
                             SecureCase{"RequiredDownload", "required", "ftpes://", false, 0},
                             SecureCase{"RequiredUpload", "required", "ftpes://", true, 0},
                             SecureCase{"ImplicitDownload", "implicit", "ftps://", false, 0},
                             SecureCase{"ImplicitUpload", "implicit", "ftps://", true, 0},
                             SecureCase{"DownloadOneConnectionAllowed", "required", "ftpes://", false, 1},
                             SecureCase{"UploadOneConnectionAllowed", "required", "ftpes://", true, 1}),
                         testing_support::RowName());

struct AfterLoginCase {
  std::string name;
  bool upload;
  FtpServerOptions server;
  std::string event;              // the server's line for each connection it threw out
  std::array<long, 2> thrownOut;  // in the first click, and in the next
};

void PrintTo(const AfterLoginCase& row, std::ostream* out) {
  *out << row.name;
}

// Built field by field: GCC 12 at -O3 takes the designated form of these
// options, with their strings, for one read before they are set.
FtpServerOptions refusingAfterLogin(int from, bool atTransfer) {
  FtpServerOptions options;
  options.logTransfers = true;
  options.refuseAfterLoginFrom = from;
  options.refuseAtTransfer = atTransfer;
  return options;
}

FtpServerOptions droppingInTheFirstFile(const std::string& tls) {
  FtpServerOptions options;
  options.logTransfers = true;
  // Over TLS the first connection only asked about the certificate.
  options.dropMidFileFrom = tls.empty() ? 2 : 3;
  options.tls = tls;
  return options;
}

class ParallelAfterLoginTest : public ParallelTest, public ::testing::WithParamInterface<AfterLoginCase> {};

// A server that takes an extra connection, lets it log in and then throws it
// out (421 at its next command, or a reset in the middle of its first file)
// leaves the batch to the connections it keeps: no file fails for it, none
// is cut or left in part, and no connection is opened again for that click.
TEST_P(ParallelAfterLoginTest, TheBatchGoesOnWithTheConnectionsLeft) {
  const AfterLoginCase& row = GetParam();
  const fs::path from = row.upload ? local_ : server_;
  const fs::path to = row.upload ? server_ : local_;
  // Every file larger than what the server lets through before it cuts one.
  const Files sent = awkwardFiles(40, 20000);
  const Names names = put(from, sent);
  FtpServerOptions options = row.server;
  options.certificate = (root_ / "server.pem").string();
  startServer(options);
  if (!options.tls.empty()) f.txtURLbox.setText("ftpes://127.0.0.1");
  host.answers = {platform::MessageAnswer::Ok};  // trusts the certificate
  selectAll(row.upload, names);
  host.messages.clear();

  long thrownBefore = 0;
  for (const int click : {1, 2}) {
    SCOPED_TRACE(click == 1 ? "first click" : "next click");
    if (click == 2) {
      for (const std::string& name : names)
        fs::remove(to / name);
      if (row.upload) f.Command8.click();
      f.List1.items = names;
      select(names);
      host.messages.clear();
    }
    const long connectsBefore = ftpServer_->count("connect");
    (row.upload ? f.Command3 : f.Command1).click();
    EXPECT_EQ(host.messages, Names{"Operation Complete."});
    if (row.upload && !options.tls.empty()) {
      // Over TLS the 226 can come before the server has written the last bytes.
      ASSERT_TRUE(ftpServer_->awaitOutputs(receivedLines(names), std::chrono::seconds(30)));
    }
    EXPECT_TRUE(filesBelow(to) == sent) << "a file differs, or is missing";
    EXPECT_FALSE(hasPartFile(local_));
    EXPECT_FALSE(f.ProgressBar1.visible);
    // The first click's listing opened the first connection.
    // The first click's listing opened the worker's connection; the extra
    // ones are opened once a click, and closed after a refusal.
    EXPECT_EQ(ftpServer_->count("connect") - connectsBefore, kConnections - 1);
    EXPECT_EQ(ftpServer_->count(row.event) - thrownBefore, row.thrownOut[click - 1]);
    thrownBefore = ftpServer_->count(row.event);
  }
  // Each file went once a click, and again, whole, on another connection
  // for each time it was cut off.
  long sends = 0;
  for (const std::string& name : names) {
    const long times = ftpServer_->count((row.upload ? "stor " : "retr ") + name);
    EXPECT_GE(times, 2) << name;
    sends += times;
  }
  EXPECT_EQ(sends, 2 * static_cast<long>(names.size()) + (row.event == "dropped" ? thrownBefore : 0));
}

INSTANTIATE_TEST_SUITE_P(
    Servers, ParallelAfterLoginTest,
    ::testing::Values(
        // name, upload, server, its line, connections thrown out a click
        AfterLoginCase{"DownloadRefusedAtTheFirstCommand",
                       false,
                       refusingAfterLogin(2, false),
                       "refused after login",
                       {3, 3}},
        AfterLoginCase{"UploadRefusedAtTheFirstCommand",
                       true,
                       refusingAfterLogin(2, false),
                       "refused after login",
                       {3, 3}},
        AfterLoginCase{"DownloadRefusedAtTheFirstTransfer",
                       false,
                       refusingAfterLogin(2, true),
                       "refused after login",
                       {3, 3}},
        AfterLoginCase{"UploadRefusedAtTheFirstTransfer",
                       true,
                       refusingAfterLogin(2, true),
                       "refused after login",
                       {3, 3}},
        AfterLoginCase{"DownloadFourthRefusedAtTheFirstTransfer",
                       false,
                       refusingAfterLogin(4, true),
                       "refused after login",
                       {1, 3}},
        AfterLoginCase{"DownloadDroppedInTheFirstFile", false, droppingInTheFirstFile(""), "dropped", {3, 3}},
        AfterLoginCase{"UploadDroppedInTheFirstFile", true, droppingInTheFirstFile(""), "dropped", {3, 3}},
        AfterLoginCase{
            "TlsDownloadDroppedInTheFirstFile", false, droppingInTheFirstFile("required"), "dropped", {3, 3}},
        AfterLoginCase{
            "TlsUploadDroppedInTheFirstFile", true, droppingInTheFirstFile("required"), "dropped", {3, 3}}),
    testing_support::RowName());

struct SftpCase {
  std::string name;
  bool upload;
  int maxConnections;  // 0: no limit
  bool dropsExtra;     // the extra connections are cut off in their first file
};

void PrintTo(const SftpCase& row, std::ostream* out) {
  *out << row.name;
}

class ParallelSftpTest : public Parallel<SftpTest>, public ::testing::WithParamInterface<SftpCase> {};

// An extra SSH connection takes its first file without a login of its own
// first: one the server closes at once, or cuts off in that file, leaves
// the file to the others.
TEST_P(ParallelSftpTest, EveryFileArrivesWholeOnTheConnectionsTheServerTakes) {
  const SftpCase& row = GetParam();
  const fs::path from = row.upload ? local_ : server_;
  const fs::path to = row.upload ? server_ : local_;
  // No empty file: libcurl 7.88 takes an empty SFTP download on a kept
  // connection for a dead connection and connects afresh, which would
  // blur the count of connections. Every file is larger than what the
  // server lets through before it cuts one.
  const Files sent = awkwardFiles(40, row.dropsExtra ? 20000 : 1);
  const Names names = put(from, sent);
  SftpServerOptions options;
  options.maxConnections = row.maxConnections;
  if (row.dropsExtra) {
    (row.upload ? options.dropUploadAfterBytes : options.dropAfterBytes) = 8192;
    options.dropFrom = 2;
  }
  startSftp(options);
  trustServerKey();
  selectAll(row.upload, names);
  ASSERT_TRUE(host.messages.empty()) << host.messages.front();

  (row.upload ? f.Command3 : f.Command1).click();
  EXPECT_EQ(host.messages, Names{"Operation Complete."});
  EXPECT_TRUE(filesBelow(to) == sent) << "a file differs, or is missing";
  EXPECT_FALSE(hasPartFile(local_));
  const long connections = row.maxConnections == 0 ? kConnections : row.maxConnections;
  EXPECT_EQ(ftpServer_->count("connect"), connections);
  EXPECT_EQ(ftpServer_->count("refused"), kConnections - connections);
  EXPECT_EQ(ftpServer_->count("password ok"), connections);
  EXPECT_EQ(ftpServer_->count("dropped"), row.dropsExtra ? kConnections - 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Servers, ParallelSftpTest,
                         ::testing::Values(SftpCase{"Download", false, 0, false},
                                           SftpCase{"Upload", true, 0, false},
                                           SftpCase{"DownloadOneConnectionAllowed", false, 1, false},
                                           SftpCase{"UploadOneConnectionAllowed", true, 1, false},
                                           SftpCase{"DownloadTwoConnectionsAllowed", false, 2, false},
                                           SftpCase{"DownloadDroppedInTheFirstFile", false, 0, true},
                                           SftpCase{"UploadDroppedInTheFirstFile", true, 0, true}),
                         testing_support::RowName());

}  // namespace
}  // namespace transfer::testing
