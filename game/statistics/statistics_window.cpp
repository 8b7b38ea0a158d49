// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/statistics/statistics_window.h"

#include <span>

#include "game/statistics/statistics_book.h"
#include "platform/text_number.h"
#include "platform/translation.h"

namespace game {
namespace {

using platform::ControlKind;

constexpr platform::Rgb kTableGreen{0, 128, 0};
constexpr platform::Rgb kYellow{255, 255, 0};
constexpr int kWidth = 9000;
constexpr int kFiguresTop = 120;
constexpr int kFiguresHeight = 4080;
// The figures, chart and buttons stack down the window: the chart starts at 120 + 4080 + 120 =
// 4320 and the buttons at 4320 + 4500 + 150 = 8970.
constexpr int kChartTop = kFiguresTop + kFiguresHeight + 120;
constexpr int kChartHeight = 4500;
constexpr int kButtonsTop = kChartTop + kChartHeight + 150;

// One text a line; an empty text keeps its line, as the names' heading does.
std::string lines(const std::vector<std::string>& texts) {
  std::string all;
  for (std::size_t i = 0; i < texts.size(); ++i)
    all += (i == 0 ? "" : "\n") + texts[i];
  return all;
}

std::string count(long n) {
  return std::to_string(n);
}

std::string deals(long n) {
  // The singular is used only for exactly 1; 0 gives "0 deals".
  return platform::fill(
      n == 1 ? platform::translate("text", "%1 deal") : platform::translate("text", "%1 deals"), {count(n)});
}

}  // namespace

std::vector<std::string> figureNames() {
  // Joined into one caption, so translated name by name.
  return {"",
          platform::translate("text", "Deals played"),
          platform::translate("text", "Hands won"),
          platform::translate("text", "Hands lost"),
          platform::translate("text", "Hands pushed"),
          platform::translate("text", "Naturals"),
          platform::translate("text", "Double downs"),
          platform::translate("text", "Splits"),
          platform::translate("text", "Surrenders"),
          platform::translate("text", "Insurance taken"),
          platform::translate("text", "Insurance paid"),
          platform::translate("text", "Net result"),
          platform::translate("text", "Biggest win"),
          platform::translate("text", "Biggest loss"),
          platform::translate("text", "Longest winning run"),
          platform::translate("text", "Longest losing run")};
}

std::vector<std::string> figureValues(const Summary& s) {
  // Values come in the same order as figureNames after its blank line. Counts are shown as
  // integers, money in plain form and runs as deal counts.
  return {count(s.deals),
          count(s.handsWon),
          count(s.handsLost),
          count(s.handsPushed),
          count(s.naturals),
          count(s.doubles),
          count(s.splits),
          count(s.surrenders),
          count(s.insuranceTaken),
          count(s.insurancePaid),
          platform::plainForm(s.net),
          platform::plainForm(s.biggestWin),
          platform::plainForm(s.biggestLoss),
          deals(s.longestWinningRun),
          deals(s.longestLosingRun)};
}

StatisticsWindow::StatisticsWindow(Table& table_)
    : table(table_),
      Label1(ControlKind::Label, "Label1", {240, kFiguresTop, 3360, kFiguresHeight}),
      Label2(ControlKind::Label, "Label2", {3720, kFiguresTop, 2400, kFiguresHeight}),
      Label3(ControlKind::Label, "Label3", {6240, kFiguresTop, 2520, kFiguresHeight}),
      Chart1(ControlKind::Chart, "Chart1", {240, kChartTop, kWidth - 480, kChartHeight}),
      Command1(ControlKind::CommandButton, "Command1", {kWidth - 3600, kButtonsTop, 1575, 375}),
      Command2(ControlKind::CommandButton, "Command2", {kWidth - 1815, kButtonsTop, 1575, 375}) {
  // QT_TRANSLATE_NOOP only marks the text for translation; it does not translate it here.
  caption = QT_TRANSLATE_NOOP("text", "Statistics");
  clientWidth = kWidth;
  // The client area ends 150 below the 375-high buttons: 8970 + 375 + 150 = 9495.
  clientHeight = kButtonsTop + 375 + 150;
  height = clientHeight + kCaptionAndMenuTwips;
  backColor = kTableGreen;
  for (Control* label : {&Label1, &Label2, &Label3}) {
    label->backColor = kTableGreen;
    label->foreColor = kYellow;
    label->font = platform::FontSpec{9.75, false, false};
  }
  // Both value columns are right-aligned, so numbers line up under one another.
  Label2.alignment = platform::Alignment::Right;
  Label3.alignment = platform::Alignment::Right;
  Label1.accessibleName = QT_TRANSLATE_NOOP("text", "Figures");
  Label2.accessibleName = QT_TRANSLATE_NOOP("text", "This session");
  Label3.accessibleName = QT_TRANSLATE_NOOP("text", "All time");
  Chart1.caption = QT_TRANSLATE_NOOP("text", "Bank after every deal");
  Chart1.chartName = QT_TRANSLATE_NOOP("text", "Earlier games");
  Chart1.chartMarkName = QT_TRANSLATE_NOOP("text", "This session");
  Chart1.accessibleName = QT_TRANSLATE_NOOP("text", "Bank after every deal");
  Command1.caption = QT_TRANSLATE_NOOP("text", "Reset");
  Command1.toolTip = QT_TRANSLATE_NOOP("text", "Forgets every deal recorded, after asking");
  Command2.caption = QT_TRANSLATE_NOOP("text", "Close");
  // Reset goes through statisticsCommand1Click, which asks before anything is forgotten.
  Command1.onClick = [this] { statisticsCommand1Click(*this); };
  Command2.onClick = [this] { unloadRequested = true; };
  // Close is the default button and the cancel button as well; it only sets unloadRequested.
  defaultButton = &Command2;
  cancelButton = &Command2;
  controls = {&Label1, &Label2, &Label3, &Chart1, &Command1, &Command2};
  // The names are set once; showFigures refreshes only the values and the chart.
  Label1.caption = lines(figureNames());
  showFigures();
}

void StatisticsWindow::showFigures() {
  const StatisticsBook& book = table.statistics;
  const std::span<const DealRecord> all = book.deals;
  // subspan needs sessionStart no greater than the deal count; readEarlierDeals, recordDeal and
  // resetStatistics keep it within range.
  std::vector<std::string> session = figureValues(summarize(all.subspan(book.sessionStart)));
  std::vector<std::string> allTime = figureValues(summarize(all));
  // Joined into one caption, so translated line by line.
  session.insert(session.begin(), platform::translate("text", "This session"));
  allTime.insert(allTime.begin(), platform::translate("text", "All time"));
  Label2.caption = lines(session);
  Label3.caption = lines(allTime);
  // One chart point per deal, the bank after it, in play order. chartMarkFrom marks the points
  // from this session on.
  Chart1.chartValues.clear();
  Chart1.chartValues.reserve(all.size());
  for (const DealRecord& deal : all)
    Chart1.chartValues.push_back(deal.bank);
  Chart1.chartMarkFrom = book.sessionStart;
  // With no deals recorded, the caption says so instead of showing an empty chart bare.
  Chart1.caption = all.empty() ? QT_TRANSLATE_NOOP("text", "Bank after every deal: no deals recorded yet")
                               : QT_TRANSLATE_NOOP("text", "Bank after every deal");
}

void statisticsCommand1Click(StatisticsWindow& w) {
  const auto answer = w.table.host.messageBox(
      QT_TRANSLATE_NOOP("text",
                        "Reset the statistics? Every deal recorded, of this game and of earlier ones, is "
                        "forgotten.\n\nOK resets them; Cancel keeps them."),
      platform::MessageButtons::OkCancel);
  // Any answer but OK keeps the statistics.
  if (answer != platform::MessageAnswer::Ok) return;
  // On a failed reset, resetStatistics has already shown its message, and the figures are still
  // correct, so they are left as they are.
  if (resetStatistics(w.table)) w.showFigures();
}

void mnuItemStatisticsClick(Table& t) {
  // The earlier deals are merged before the window is built, because its constructor shows the
  // figures at once.
  readEarlierDeals(t);
  StatisticsWindow window(t);
  t.host.showModal(window);
}

}  // namespace game
