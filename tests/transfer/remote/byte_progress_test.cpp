// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/byte_progress.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace transfer {
namespace {

// Two files of 300 and 100 bytes: the bar follows bytes, not files.
TEST(ByteProgressTest, FollowsTheBytesOfTheSelection) {
  ByteProgress bytes;
  bytes.plan(300);
  bytes.plan(100);
  bytes.start(300);
  EXPECT_DOUBLE_EQ(bytes.share(150, 300), 150.0 / 400);
  EXPECT_DOUBLE_EQ(bytes.share(900, 900), 300.0 / 400) << "a file larger than listed ran past its share";
  bytes.finish(300);
  bytes.start(100);
  EXPECT_DOUBLE_EQ(bytes.share(50, 100), 350.0 / 400);
  bytes.finish(100);
  EXPECT_DOUBLE_EQ(bytes.share(0, 0), 1.0);
}

// A file the listing gave no size for joins the whole as its bytes move, and
// once the transfer control knows its size, by that size.
TEST(ByteProgressTest, AFileOfUnknownSizeCountsAsItGoes) {
  ByteProgress bytes;
  bytes.plan(100);
  bytes.plan(std::nullopt);
  bytes.start(100);
  EXPECT_DOUBLE_EQ(bytes.share(50, 100), 0.5);
  bytes.finish(100);
  bytes.start(std::nullopt);
  EXPECT_DOUBLE_EQ(bytes.share(100, 0), 200.0 / 200);
  EXPECT_DOUBLE_EQ(bytes.share(100, 300), 200.0 / 400);
  bytes.finish(300);
  EXPECT_DOUBLE_EQ(bytes.share(0, 0), 1.0);
}

// A skipped or failed file moves the bar past its planned bytes.
TEST(ByteProgressTest, AFileThatEndsEarlyCountsAsDone) {
  ByteProgress bytes;
  bytes.plan(100);
  bytes.plan(100);
  bytes.start(100);
  bytes.finish(0);
  EXPECT_DOUBLE_EQ(bytes.share(0, 0), 0.5);
  EXPECT_DOUBLE_EQ(ByteProgress().share(0, 0), 0.0) << "an empty run";
}

// Files of a batch under way at once: each counts up to its planned size, a
// file of unknown size joins the whole as it goes.
TEST(ByteProgressTest, FilesOfABatchCountTogether) {
  ByteProgress bytes;
  bytes.plan(100);
  bytes.plan(300);
  bytes.plan(100);
  bytes.plan(std::nullopt);
  bytes.start(100);
  bytes.finish(100);
  const std::vector<std::optional<long long>> sizes = {300, 100, std::nullopt};
  EXPECT_DOUBLE_EQ(bytes.shareOfBatch(sizes, {0, 0, 0}), 100.0 / 500);
  EXPECT_DOUBLE_EQ(bytes.shareOfBatch(sizes, {150, 100, 0}), 350.0 / 500);
  EXPECT_DOUBLE_EQ(bytes.shareOfBatch(sizes, {150, 900, 0}), 350.0 / 500) << "a file ran past its share";
  EXPECT_DOUBLE_EQ(bytes.shareOfBatch(sizes, {300, 100, 500}), 1.0);
  EXPECT_DOUBLE_EQ(bytes.shareOfBatch(sizes, {0, 0, 500}), 600.0 / 1000);
}

}  // namespace
}  // namespace transfer
