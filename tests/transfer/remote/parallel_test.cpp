// SPDX-License-Identifier: GPL-3.0-or-later
// A selection's files move on several connections at once, and a server
// that takes fewer still gets them all, with the same messages and reports.

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

#include "remote_fixture.h"
#include "support/row_name.h"

namespace transfer::testing {
namespace {

using Names = std::vector<std::string>;

// Every file's data connection pauses 0.3 s once this many bytes moved, so
// each file takes that long and the batch's connections are all at work.
constexpr long kPauseAfter = 16 * 1024;

class ParallelTest : public RemoteFtpTest {
 protected:
  // Lists the side the files come from and selects them all, in this order.
  void selectAll(bool upload, const Names& names) {
    f.Command4.click();
    if (upload) f.Command8.click();
    f.List1.items = names;
    select(names);
  }

  static bool hasPartFile(const fs::path& folder) {
    return std::any_of(fs::directory_iterator(folder), fs::directory_iterator(), [](const auto& entry) {
      return entry.path().filename().string().find(".part-") != std::string::npos;
    });
  }
};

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

}  // namespace
}  // namespace transfer::testing
