// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "remote_fixture.h"
#include "support/row_name.h"

namespace transfer::testing {
namespace {

// Larger than the sockets' buffers together, so the pause midway shows.
constexpr std::size_t kBig = 8 * 1024 * 1024;

struct DirectionCase {
  std::string name;
  bool upload;
};

void PrintTo(const DirectionCase& row, std::ostream* out) {
  *out << row.name;
}

class ProgressBarTest : public RemoteFtpTest, public ::testing::WithParamInterface<DirectionCase> {};

TEST_P(ProgressBarTest, MovesWhileOneLargeFileIsTransferred) {
  const bool upload = GetParam().upload;
  const fs::path from = upload ? local_ : server_;
  write(from / "big.bin", binary(kBig));
  write(from / "small.txt", "small");
  startServer({.pauseAfterBytes = kBig / 8});
  f.Command4.click();
  if (upload) f.Command8.click();
  // Upload's bar reads 100 from the last entry on, so the big file comes first.
  ASSERT_EQ(f.List1.listCount(), 2);
  f.List1.items = {"big.bin", "small.txt"};
  select({"big.bin", "small.txt"});
  std::vector<int> bar;
  std::vector<std::string> texts, tips;
  const auto wait = host.onWait;
  host.onWait = [&] {
    bar.push_back(f.ProgressBar1.progress);
    texts.push_back(f.ProgressBar1.caption);
    tips.push_back(f.ProgressBar1.toolTip);
    wait();
  };

  (upload ? f.Command3 : f.Command1).click();
  ASSERT_EQ(host.messages, std::vector<std::string>{"Operation Complete."});
  EXPECT_EQ(read((upload ? server_ : local_) / "big.bin"), binary(kBig));
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
  EXPECT_TRUE(std::all_of(bar.begin(), bar.end(), [](int value) { return value >= 0 && value <= 100; }));
  // Between entries the bar stands at 0, 50 or 100; only bytes move it in between.
  EXPECT_TRUE(std::any_of(bar.begin(), bar.end(), [](int value) { return value % 50 != 0; }))
      << "the bar stood still during the large file";
  // In words: which file of how many, its share and the speed; the tooltip names it and how to stop.
  const auto during = std::find_if(texts.begin(), texts.end(), [](const std::string& text) {
    return text.starts_with("1 of 2: ") && text.find("%, ") != std::string::npos && text.ends_with("B/s");
  });
  ASSERT_NE(during, texts.end()) << "no text told the large file's share";
  const std::string& tip = tips[static_cast<std::size_t>(during - texts.begin())];
  EXPECT_TRUE(tip.starts_with("big.bin: ")) << tip;
  EXPECT_TRUE(tip.ends_with("(file 1 of 2)\nEsc stops the transfer.")) << tip;
  EXPECT_EQ(f.ProgressBar1.caption, "") << "the text outlived the transfer";
  EXPECT_EQ(f.ProgressBar1.toolTip, "Esc stops the transfer.");
}

// A small file first and a large one last: by the list's places the bar
// would stand at half or more during the large file; by bytes it follows
// the large file's own share.
TEST_P(ProgressBarTest, MeasuresTheSelectionsBytes) {
  const bool upload = GetParam().upload;
  const fs::path from = upload ? local_ : server_;
  write(from / "big.bin", binary(kBig));
  write(from / "small.txt", "small");
  startServer({.pauseAfterBytes = kBig / 8});
  f.Command4.click();
  if (upload) f.Command8.click();
  f.List1.items = {"small.txt", "big.bin"};
  select({"small.txt", "big.bin"});
  // The bar and the big file's own share, at each wait during it.
  std::vector<std::pair<int, int>> during;
  const auto wait = host.onWait;
  host.onWait = [&] {
    const std::string& text = f.ProgressBar1.caption;
    if (text.starts_with("2 of 2: ") && text.find('%') != std::string::npos)
      during.emplace_back(f.ProgressBar1.progress, std::stoi(text.substr(8)));
    wait();
  };

  (upload ? f.Command3 : f.Command1).click();
  ASSERT_EQ(host.messages, std::vector<std::string>{"Operation Complete."});
  ASSERT_TRUE(std::any_of(during.begin(), during.end(), [](const auto& at) { return at.second < 50; }))
      << "no wait in the first half of the large file";
  for (const auto& [bar, share] : during)
    EXPECT_NEAR(bar, share, 3) << "the bar does not follow the bytes";
}

// The bar of a click starts from nothing: before, a download showed where
// the last transfer's bar had stopped, all through the overwrite question and
// until its own first bytes arrived.
TEST_P(ProgressBarTest, AClickStartsItsBarFromNothing) {
  const bool upload = GetParam().upload;
  const fs::path from = upload ? local_ : server_;
  const fs::path to = upload ? server_ : local_;
  write(from / "big.bin", binary(kBig));
  fs::last_write_time(from / "big.bin", fs::file_time_type::clock::now() - std::chrono::hours(3));
  write(to / "big.bin", "kept");
  startServer({.pauseAfterBytes = kBig / 8});
  f.Command4.click();
  if (upload) f.Command8.click();
  select({"big.bin"});
  f.ProgressBar1.progress = 100;  // where an earlier click's bar stopped
  std::vector<int> bar;
  host.onQuestion = [&] { bar.push_back(f.ProgressBar1.progress); };
  const auto wait = host.onWait;
  host.onWait = [&] {
    bar.push_back(f.ProgressBar1.progress);
    wait();
  };
  (upload ? f.Command3 : f.Command1).click();
  ASSERT_EQ(host.questions.size(), 1u);
  ASSERT_EQ(host.messages, std::vector<std::string>{"Operation Complete."});
  ASSERT_FALSE(bar.empty());
  EXPECT_EQ(bar.front(), 0) << "the bar began where the last click left it";
  EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
}

INSTANTIATE_TEST_SUITE_P(Directions, ProgressBarTest,
                         ::testing::Values(DirectionCase{"Download", false}, DirectionCase{"Upload", true}),
                         testing_support::RowName());

}  // namespace
}  // namespace transfer::testing
