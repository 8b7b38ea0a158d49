// SPDX-License-Identifier: GPL-3.0-or-later
// The real table window on Qt's offscreen platform: it shows what the model
// says, and a click on a widget reaches the game's handler.

#include <gtest/gtest.h>

#include <QApplication>
#include <QChartView>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QTest>
#include <QValueAxis>

#include <memory>

#include "game/house_rules_window.h"
#include "game/statistics/statistics_window.h"
#include "platform/qt/form_dialog.h"
#include "platform/qt/form_window.h"
#include "table_fixture.h"

namespace game::testing {
namespace {

// Each test runs the real FormWindow over the fixture's table model t, built on the asset folder
// the build names, so the window can load its icon and card faces from it.
class TableWindowTest : public TableTest {
 protected:
  TableWindowTest() : TableTest(TAVORIN_BUILD_ASSET_DIR) {}

  // Asserting that the window is exposed stops a test whose window never appeared before it asks
  // any widget whether it is visible or enabled.
  void SetUp() override {
    window = std::make_unique<platform::qt::FormWindow>(t);
    window->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window.get()));
  }

  // widget maps a model Control to the Qt widget the window made for it; labelText needs that
  // widget to be a QLabel, and click sends a left click to the widget's centre, so the handler
  // runs as a person's click would run it.
  QWidget* widget(const Control& control) { return window->widgetFor(control); }
  QString labelText(const Control& control) { return qobject_cast<QLabel*>(widget(control))->text(); }
  void click(const Control& control) { QTest::mouseClick(widget(control), Qt::LeftButton); }

  std::unique_ptr<platform::qt::FormWindow> window;
};

TEST_F(TableWindowTest, StartsAsAnEmptyTableCutAboveTheSecondHand) {
  // The client area is the form's size in twips less 810 twips of height, at 15 twips a pixel:
  // 7665 / 15 = 511 wide and (7515 - 810) / 15 = 447 high.
  EXPECT_EQ(window->clientArea()->size(), QSize(7665 / 15, (7515 - 810) / 15));
  EXPECT_EQ(window->windowTitle(), "Tavorin");
  // All 27 card slots start hidden.
  for (int n = 1; n <= 27; ++n)
    EXPECT_FALSE(widget(t.Image(n))->isVisible()) << n;
  // Label14 holds the bank: 3000 before any deal, and 3105 once the 105 bet below is won.
  EXPECT_EQ(labelText(t.Label14), "3000");
  EXPECT_FALSE(widget(t.Command3)->isEnabled());
}

TEST_F(TableWindowTest, ChipsAndDealClickedOnScreenPlayADeal) {
  // The four stacked cards are the whole deal; the test expects the player's 20 shown in Label5
  // and a win over the dealer.
  stack({"10C", "10D", "8H", "13S"});
  // These two clicks alone must leave 105 in the bet box.
  click(t.Command9);
  click(t.Command6);
  EXPECT_EQ(qobject_cast<QLineEdit*>(widget(t.Text1))->text(), "105");

  click(t.Command1);
  // Slots 1, 2, 10 and 11 show the four dealt cards, and slot 3 stays hidden because no third card
  // is drawn.
  for (int slot : {1, 2, 10, 11})
    EXPECT_TRUE(widget(t.Image(slot))->isVisible()) << slot;
  EXPECT_FALSE(widget(t.Image(3))->isVisible());
  EXPECT_EQ(labelText(t.Label5), " 20");
  // While a deal is on, Command1 is off and Command4 is on; the click on Command4 below ends the
  // deal.
  EXPECT_FALSE(widget(t.Command1)->isEnabled());
  EXPECT_TRUE(widget(t.Command4)->isEnabled());
  EXPECT_FALSE(window->windowIcon().isNull()) << "the deal's icon is loaded from the assets";

  click(t.Command4);
  // A win adds the bet to the bank, 3000 + 105 = 3105, and Label20 shows "+".
  EXPECT_EQ(labelText(t.Label13), "You Win  105");
  EXPECT_EQ(labelText(t.Label14), "3105");
  EXPECT_EQ(labelText(t.Label20), "+");
  EXPECT_TRUE(widget(t.Label20)->isVisible());
}

// A Deal click once left the focus in the bet box with its text selected,
// so a letter typed during the deal replaced the bet and the box read 0.
TEST_F(TableWindowTest, LettersTypedDuringADealPlayAndLeaveTheBetBoxAlone) {
  // Six cards are stacked so that the hit below has a card to draw and the dealer has one more
  // card if he draws.
  stack({"10C", "5D", "8H", "6S", "2S", "3C"});
  auto* box = qobject_cast<QLineEdit*>(widget(t.Text1));
  box->setFocus();
  // With the text selected, the typed digits replace the bet, so the box reads exactly "25".
  box->selectAll();
  QTest::keyClicks(box, "25");
  EXPECT_EQ(box->text(), "25") << "digits still go into the box";
  click(t.Command1);
  // The key goes to whichever widget holds the focus after the Deal click, so the test does not
  // depend on which widget that is.
  QWidget* focused = QApplication::focusWidget();
  ASSERT_NE(focused, nullptr);
  QTest::keyClick(focused, Qt::Key_H);
  EXPECT_EQ(t.play.firstHandCardCount, 3) << "H hits";
  EXPECT_EQ(box->text(), "25");
  box->setFocus();
  box->selectAll();
  // The text is selected again, so a letter that reached the box would replace "25".
  QTest::keyClick(box, Qt::Key_X);
  EXPECT_EQ(box->text(), "25") << "a letter never reaches the box";
  // S, typed in the box itself, still stands, and Command1 comes back on once the deal is settled.
  QTest::keyClick(box, Qt::Key_S);
  EXPECT_TRUE(widget(t.Command1)->isEnabled()) << "S stood and the deal was settled";
  EXPECT_EQ(widget(t.Command3)->toolTip(), "Hit (H)");
}

TEST_F(TableWindowTest, EnterDealsFromTheBetBoxAndAHeldKeyActsOnce) {
  stack({"10C", "5D", "8H", "6S", "2S", "3C", "4C"});
  auto* box = qobject_cast<QLineEdit*>(widget(t.Text1));
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, "10");
  QTest::keyClick(box, Qt::Key_Return);
  EXPECT_FALSE(widget(t.Command1)->isEnabled()) << "Enter dealt";
  // The last constructor argument marks the press as an auto-repeat, as a held key sends, and it
  // goes straight to the box.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_H, Qt::NoModifier, "h", true);
  QApplication::sendEvent(box, &repeat);
  EXPECT_EQ(t.play.firstHandCardCount, 2) << "a key's repeats do not hit again";
  EXPECT_EQ(box->text(), "10");
}

// The House Rules and Statistics windows as a person sees them.
TEST_F(TableWindowTest, HouseRulesReadAtTheirOwnSize) {
  // The rules window is shown through a FormDialog, the same wrapper the statistics tests use
  // below.
  HouseRulesWindow rules;
  platform::qt::FormDialog dialog(rules);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* text = qobject_cast<QLabel*>(dialog.widgetFor(rules.Label1));
  EXPECT_EQ(text->text().toStdString(), rules.Label1.caption);
  // A pixel size of 13 means the window kept its own font size rather than shrinking the text to
  // fit.
  EXPECT_EQ(text->font().pixelSize(), 13) << "the rules fit without shrinking the text";
  QTest::mouseClick(dialog.widgetFor(rules.Command1), Qt::LeftButton);
  EXPECT_FALSE(dialog.isVisible());
}

// The banks run from 3000 to 3976 (n % 977 gives 0 to 976); with sessionStart at 99990, the last
// ten deals form this session.
TEST_F(TableWindowTest, StatisticsChartTheBankOfAHundredThousandDeals) {
  for (int n = 0; n < 100000; ++n)
    t.statistics.deals.push_back({.handsWon = 1, .net = 10, .bank = 3000.0 + n % 977});
  t.statistics.sessionStart = 99990;
  t.statistics.earlierRead = true;
  StatisticsWindow stats(t);
  platform::qt::FormDialog dialog(stats);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* chart = qobject_cast<QChartView*>(dialog.widgetFor(stats.Chart1));
  ASSERT_NE(chart, nullptr);
  const QList<QAbstractSeries*> series = chart->chart()->series();
  ASSERT_EQ(series.size(), 2);
  auto* earlier = static_cast<QLineSeries*>(series[0]);
  auto* session = static_cast<QLineSeries*>(series[1]);
  // The earlier line is thinned to at most four points for each pixel of the chart's width, not
  // one point a deal.
  EXPECT_LE(earlier->count(), 4 * chart->width()) << "no more points than can show";
  // Eleven points: the session's ten deals plus the last earlier deal, so the two lines join.
  EXPECT_EQ(session->count(), 11) << "this session's ten deals, from the last earlier one";
  EXPECT_EQ(session->name(), "This session");
  EXPECT_EQ(chart->chart()->title(), "Bank after every deal");
  EXPECT_NE(qobject_cast<QLabel*>(dialog.widgetFor(stats.Label3))->text().indexOf("100000"), -1);
  EXPECT_EQ(qobject_cast<QLabel*>(dialog.widgetFor(stats.Label1))->font().pixelSize(), 13);
}

// The deals' axis is ticked at round figures whatever the line's length was
// before: a hundred thousand deals under a short line's interval of one (or
// the reverse) would lay out a tick a deal and hold the window for minutes.
TEST_F(TableWindowTest, StatisticsTickTheDealsAtRoundFiguresAsTheLineGrowsAndShrinks) {
  t.statistics.earlierRead = true;
  StatisticsWindow stats(t);
  platform::qt::FormDialog dialog(stats);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* chart = qobject_cast<QChartView*>(dialog.widgetFor(stats.Chart1));
  ASSERT_NE(chart, nullptr);
  const struct {
    std::size_t deals;
    double interval;
  } rows[] = {{10, 2}, {100000, 20000}, {7, 2}, {1000, 200}, {3, 1}, {100000, 20000}, {0, 1}};
  for (const auto& row : rows) {
    stats.Chart1.chartValues.assign(row.deals, 3000);
    stats.Chart1.chartMarkFrom = row.deals;
    dialog.refresh();
    auto* deals = qobject_cast<QValueAxis*>(chart->chart()->axes(Qt::Horizontal).value(0));
    ASSERT_NE(deals, nullptr);
    EXPECT_EQ(deals->tickInterval(), row.interval) << row.deals << " deals";
    // The axis never ends below 2: no deals, or few deals, still give the axis a length of at
    // least two.
    EXPECT_EQ(deals->max(), std::max<double>(2, static_cast<double>(row.deals))) << row.deals << " deals";
  }
}

// With no deals, the title says so and every axis and series is hidden, so the chart draws no
// empty axes.
TEST_F(TableWindowTest, StatisticsWithoutADealShowNoAxesOfNothing) {
  t.statistics.earlierRead = true;
  StatisticsWindow stats(t);
  platform::qt::FormDialog dialog(stats);
  dialog.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&dialog));
  auto* chart = qobject_cast<QChartView*>(dialog.widgetFor(stats.Chart1));
  ASSERT_NE(chart, nullptr);
  EXPECT_EQ(chart->chart()->title(), "Bank after every deal: no deals recorded yet");
  for (QAbstractAxis* axis : chart->chart()->axes())
    EXPECT_FALSE(axis->isVisible());
  for (QAbstractSeries* series : chart->chart()->series())
    EXPECT_FALSE(series->isVisible());
}

// After the deal, slot 2 must show a card face.
TEST_F(TableWindowTest, CardSlotsShowTheirFaces) {
  stack({"10C", "10D", "8H", "13S"});
  typeBet("10");
  click(t.Command1);
  // The middle of the king's face is not the table's green.
  const QImage king = widget(t.Image(2))->grab().toImage();
  // The pixel at the centre of the grabbed slot must not be QColor(0, 128, 0), the table's green.
  const QColor middle = king.pixelColor(king.width() / 2, king.height() / 2);
  EXPECT_NE(middle, QColor(0, 128, 0));
}

}  // namespace
}  // namespace game::testing
