// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/byte_progress.h"

#include <gtest/gtest.h>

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

}  // namespace
}  // namespace transfer
