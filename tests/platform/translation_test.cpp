// SPDX-License-Identifier: GPL-3.0-or-later
// Patterns are filled in one pass: a value is never read as a place.

#include "platform/translation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/row_name.h"

namespace platform {
namespace {

struct FillRow {
  std::string name;
  std::string pattern;
  std::vector<std::string> values;
  std::string expected;
};

class FillTest : public ::testing::TestWithParam<FillRow> {};

TEST_P(FillTest, PutsEachValueInItsPlace) {
  const FillRow& row = GetParam();
  std::string shown;
  // fill takes a braced list, so each count gets its own call; any count other than 1 or 2 passes
  // an empty list.
  switch (row.values.size()) {
    case 1:
      shown = fill(row.pattern, {row.values[0]});
      break;
    case 2:
      shown = fill(row.pattern, {row.values[0], row.values[1]});
      break;
    default:
      shown = fill(row.pattern, {});
  }
  EXPECT_EQ(shown, row.expected);
}

// Rows cover a "%2" inside a value staying as text, a place with no value left as "%3", a percent
// sign not followed by a digit kept as it is, and no values at all.
INSTANTIATE_TEST_SUITE_P(
    Patterns, FillTest,
    ::testing::Values(
        FillRow{"InOrder", "%1 of %2 files were copied.", {"2", "3"}, "2 of 3 files were copied."},
        FillRow{"TurnedAround", "%2 %1", {"Queen", "Clubs"}, "Clubs Queen"},
        FillRow{"AValueHoldingAPlace", "%1 and %2", {"%2", "x"}, "%2 and x"},
        FillRow{"APlaceWithoutAValue", "%1 of %3", {"2"}, "2 of %3"},
        FillRow{"APercentSign", "%1: 51%, %2", {"big.bin", "4 MB/s"}, "big.bin: 51%, 4 MB/s"},
        FillRow{"NoValues", "Operation Complete.", {}, "Operation Complete."}),
    testing_support::RowName());

TEST(TranslateTest, WithoutATranslatorEveryTextIsItsSource) {
  // With no translator loaded, translate returns the source text whatever the context.
  EXPECT_EQ(translate("text", "Deal"), "Deal");
}

}  // namespace
}  // namespace platform
