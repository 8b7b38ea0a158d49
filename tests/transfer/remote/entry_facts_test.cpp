// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/entry_facts.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "remote_fixture.h"
#include "support/row_name.h"
#include "transfer/local/local_list.h"

namespace transfer::testing {
namespace {

// 2023-01-15 10:30:05 UTC.
constexpr std::int64_t kJanuary = 1673778605;

// Moves the file to the given time by taking its distance from the system clock's present and
// adding that distance to the file clock's present, since the two clocks need not share an epoch;
// the result can be off by the moment between the two now() calls, well under the second the
// tooltips show.
void setModified(const fs::path& file, std::int64_t secondsSince1970) {
  const auto since =
      std::chrono::seconds(secondsSince1970) - std::chrono::system_clock::now().time_since_epoch();
  fs::last_write_time(file, fs::file_time_type::clock::now() + since);
}

// One listing kind per row: mlsd picks how the server is started, fileTip and folderTip are the
// exact tooltips expected for report.bin and sub/, and name is what PrintTo prints for the row.
struct TipCase {
  std::string name;
  bool mlsd;
  std::string fileTip;
  std::string folderTip;
};

void PrintTo(const TipCase& row, std::ostream* out) {
  *out << row.name;
}

// Times are shown in the user's zone; the test's zone is UTC.
class EntryFactsTest : public RemoteFtpTest {
 protected:
  // The zone is set and tzset() called before any time is formatted, so kJanuary prints as
  // 10:30:05. The folder's time is set after it is created, as creating it would give it the
  // present time.
  EntryFactsTest() {
    setenv("TZ", "UTC", 1);
    tzset();
    write(server_ / "report.bin", std::string(3000, 'r'));
    setModified(server_ / "report.bin", kJanuary);
    fs::create_directories(server_ / "sub");
    setModified(server_ / "sub", kJanuary);
  }

  // EXPECT_NE records a missing entry but goes on; the index then passed is items.size(), one past
  // the last row.
  std::string tipOf(const std::string& entry) const {
    const auto at = std::find(f.List1.items.begin(), f.List1.items.end(), entry);
    EXPECT_NE(at, f.List1.items.end()) << entry;
    return f.List1.itemToolTip(static_cast<int>(at - f.List1.items.begin()));
  }
};

class EntryToolTipTest : public EntryFactsTest, public ::testing::WithParamInterface<TipCase> {};

TEST_P(EntryToolTipTest, ServerEntriesTellSizeAndTimeBesideAnUnchangedList) {
  startServer({.mlsd = GetParam().mlsd});
  f.Command4.click();
  // Folders are listed with a trailing slash, and the tips are looked up by that same text.
  EXPECT_EQ(listedNames(), (std::vector<std::string>{"report.bin", "sub/"}));
  EXPECT_EQ(tipOf("report.bin"), GetParam().fileTip);
  EXPECT_EQ(tipOf("sub/"), GetParam().folderTip);

  // Inside sub/ the first row is the way up, which has no facts of its own.
  browseFrom("sub/");
  EXPECT_EQ(f.List1.itemToolTip(0), "") << "... go up";
}

INSTANTIATE_TEST_SUITE_P(
    Listings, EntryToolTipTest,
    ::testing::Values(TipCase{"Mlsd", true,
                              "report.bin\nSize: 2.9 KB (3,000 bytes)\nModified: 2023-01-15 10:30:05",
                              "sub/\nFolder\nModified: 2023-01-15 10:30:05"},
                      // pyftpdlib writes a year rather than a time for a file older than half a year.
                      TipCase{"List", false, "report.bin\nSize: 2.9 KB (3,000 bytes)\nModified: 2023-01-15",
                              "sub/\nFolder\nModified: 2023-01-15"}),
    testing_support::RowName());

TEST_F(EntryFactsTest, LocalEntriesAreReadFromTheListedFolderWhenAsked) {
  write(local_ / "small.txt", "hello");
  setModified(local_ / "small.txt", kJanuary);
  f.Text1.setText(local_.string());
  // listLocalFiles lists the folder that Text1 names at this moment.
  listLocalFiles(f);
  ASSERT_EQ(f.List1.items, (std::vector<std::string>{"small.txt"}));
  EXPECT_EQ(f.List1.itemToolTip(0), "small.txt\nSize: 5 bytes\nModified: 2023-01-15 10:30:05");

  // The folder listed, not what the box names since.
  f.Text1.setText(root_.string());
  write(local_ / "small.txt", "hello again");
  // Only the first 28 characters are compared because rewriting the file also moved its time; the
  // 11 bytes show the file is read when the tip is asked for, not when it was listed.
  EXPECT_EQ(f.List1.itemToolTip(0).substr(0, 28), "small.txt\nSize: 11 bytes\nMod");
  fs::remove(local_ / "small.txt");
  EXPECT_EQ(f.List1.itemToolTip(0), "");
  // A row that no longer names a file, and an index past the end, both give an empty tip.
  EXPECT_EQ(f.List1.itemToolTip(5), "");
}

// Below 1024 the exact count is shown with thousands separators, and 1 takes the singular. From
// 1024 a one-decimal form in steps of 1024 comes first: 1234567 / 1048576 ≈ 1.18 gives 1.2 MB, and
// 5368709120 is exactly 5 × 1024³, giving 5.0 GB.
TEST(SizeTextTest, ExactBytesAndAShortForm) {
  EXPECT_EQ(sizeText(0), "0 bytes");
  EXPECT_EQ(sizeText(1), "1 byte");
  EXPECT_EQ(sizeText(1023), "1,023 bytes");
  EXPECT_EQ(sizeText(1024), "1.0 KB (1,024 bytes)");
  EXPECT_EQ(sizeText(1234567), "1.2 MB (1,234,567 bytes)");
  EXPECT_EQ(sizeText(5368709120LL), "5.0 GB (5,368,709,120 bytes)");
}

}  // namespace
}  // namespace transfer::testing
