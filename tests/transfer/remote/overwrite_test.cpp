// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/overwrite_question.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <vector>

#include "remote_fixture.h"
#include "support/row_name.h"

namespace transfer::testing {
namespace {

using Names = std::vector<std::string>;

enum Choice { kClosed = -1, kReplace, kReplaceAll, kSkip, kSkipAll };

// An hour apart, so no listing's precision blurs which is newer.
void setAge(const fs::path& file, std::chrono::hours age) {
  fs::last_write_time(file, fs::file_time_type::clock::now() - age);
}

struct OverwriteCase {
  std::string name;
  bool upload;
  bool mlsd;
  std::vector<int> answers;  // the user's, in order
  int questions;             // how many were asked
  Names replaced;            // of a.txt and b.txt, those that now hold the new bytes
  std::string message;
};

void PrintTo(const OverwriteCase& row, std::ostream* out) {
  *out << row.name;
}

// a.txt and b.txt are on both sides; the side the transfer writes to has the
// newer copies, c.txt is only on the side it reads from.
class OverwriteTest : public RemoteFtpTest, public ::testing::WithParamInterface<OverwriteCase> {};

TEST_P(OverwriteTest, AsksOncePerFileUnlessAnAnswerWasForAll) {
  const OverwriteCase& row = GetParam();
  const fs::path from = row.upload ? local_ : server_;
  const fs::path to = row.upload ? server_ : local_;
  for (const std::string name : {"a.txt", "b.txt", "c.txt"}) {
    write(from / name, "new " + name);
    setAge(from / name, std::chrono::hours(3));
  }
  for (const std::string name : {"a.txt", "b.txt"})
    write(to / name, "kept " + name);
  startServer({.mlsd = row.mlsd});
  f.Command4.click();
  if (row.upload) f.Command8.click();
  // The order the user sees them in, whatever order the folder lists them.
  std::sort(f.List1.items.begin(), f.List1.items.end());
  select({"a.txt", "b.txt", "c.txt"});
  host.choiceAnswers.assign(row.answers.begin(), row.answers.end());

  (row.upload ? f.Command3 : f.Command1).click();
  EXPECT_EQ(static_cast<int>(host.questions.size()), row.questions);
  if (!host.questions.empty()) {
    EXPECT_EQ(host.questionChoices.front(), (Names{"Replace", "Replace all", "Skip", "Skip all"}));
    EXPECT_NE(host.questions.front().find("a.txt"), std::string::npos) << host.questions.front();
  }
  for (const std::string name : {"a.txt", "b.txt"}) {
    const bool replaced = std::find(row.replaced.begin(), row.replaced.end(), name) != row.replaced.end();
    EXPECT_EQ(read(to / name), (replaced ? "new " : "kept ") + name);
  }
  EXPECT_EQ(read(to / "c.txt"), "new c.txt");
  EXPECT_EQ(host.messages, Names{row.message});
}

const std::string kSkippedBoth =
    "1 of 3 files were copied.\nThese files were not copied:\na.txt: skipped\nb.txt: skipped";

INSTANTIATE_TEST_SUITE_P(
    Answers, OverwriteTest,
    ::testing::Values(
        OverwriteCase{"DownloadReplaceEach",
                      false,
                      true,
                      {kReplace, kReplace},
                      2,
                      {"a.txt", "b.txt"},
                      "Operation Complete."},
        OverwriteCase{
            "DownloadReplaceAll", false, true, {kReplaceAll}, 1, {"a.txt", "b.txt"}, "Operation Complete."},
        OverwriteCase{"DownloadSkipThenReplace",
                      false,
                      true,
                      {kSkip, kReplace},
                      2,
                      {"b.txt"},
                      "2 of 3 files were copied.\nThese files were not copied:\na.txt: skipped"},
        OverwriteCase{"DownloadSkipAll", false, true, {kSkipAll}, 1, {}, kSkippedBoth},
        OverwriteCase{"DownloadClosedBoxSkips", false, true, {kClosed, kClosed}, 2, {}, kSkippedBoth},
        OverwriteCase{"DownloadFromAListOnlyServer", false, false, {kSkipAll}, 1, {}, kSkippedBoth},
        OverwriteCase{
            "UploadReplaceAll", true, true, {kReplaceAll}, 1, {"a.txt", "b.txt"}, "Operation Complete."},
        OverwriteCase{"UploadSkipThenReplace",
                      true,
                      true,
                      {kSkip, kReplace},
                      2,
                      {"b.txt"},
                      "2 of 3 files were copied.\nThese files were not copied:\na.txt: skipped"},
        OverwriteCase{"UploadSkipAll", true, false, {kSkipAll}, 1, {}, kSkippedBoth}),
    testing_support::RowName());

class OverwriteWhenTest : public RemoteFtpTest {};

// A local file older than the server's is replaced without a word; one the
// program fetched itself carries the server's time, so fetching it again
// asks nothing either.
TEST_F(OverwriteWhenTest, OnlyANewerLocalFileIsAskedAbout) {
  write(server_ / "report.txt", "server");
  setAge(server_ / "report.txt", std::chrono::hours(2));
  write(local_ / "report.txt", "older");
  setAge(local_ / "report.txt", std::chrono::hours(5));
  startServer();
  f.Command4.click();
  select({"report.txt"});
  f.Command1.click();
  EXPECT_EQ(host.questions, Names{});
  EXPECT_EQ(read(local_ / "report.txt"), "server");

  f.Command1.click();
  EXPECT_EQ(host.questions, Names{}) << "the file just fetched counted as newer";
  EXPECT_EQ(host.messages, (Names{"Operation Complete.", "Operation Complete."}));
}

}  // namespace
}  // namespace transfer::testing
