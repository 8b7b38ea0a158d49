// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/advice_window.h"

#include <cmath>
#include <cstdio>

#include "game/advisor/advisor_thread.h"
#include "game/advisor/table_situation.h"
#include "platform/translation.h"

namespace game::advisor {
namespace {

// The form and all four labels share this green, so the labels' boxes do not show against the
// window.
constexpr platform::Rgb kTableGreen{0, 128, 0};
constexpr int kWidth = 4200;
constexpr int kLinesHeight = 1500;
constexpr int kTextHeight = 2520;

// Formats a per-unit result with three decimals and a sign, e.g. 0.0123 as "+0.012" and -0.25 as
// "-0.250"; the early test keeps -0.0004 from showing as "-0.000".
std::string figure(double perUnit) {
  // A result that rounds to nothing is shown without a sign.
  if (std::fabs(perUnit) < 0.0005) return "0.000";
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f", perUnit);
  return text;
}

}  // namespace

AdviceText adviceText(const Advice& advice, const Situation& situation) {
  AdviceText text;
  if (advice.betweenDeals) {
    // NaN is what a cancelled reckoning gives, so every label is left empty rather than showing a
    // figure.
    if (std::isnan(advice.nextDealPerUnit)) return text;
    text.heading = platform::translate("text", "Next deal, for each 1 staked:");
    text.names = platform::translate("text", "Expected");
    text.figures = figure(advice.nextDealPerUnit);
    text.note = platform::fill(platform::translate("text", "%1 cards to deal before the shuffle."),
                               {std::to_string(situation.shoe.drawsLeft())});
    return text;
  }
  if (advice.actions.empty()) {
    text.heading = platform::translate("text", "Nothing to choose now.");
    return text;
  }
  text.heading = platform::translate("text", "For each 1 staked on the hand:");
  bool approximate = false;
  for (const ActionValue& a : advice.actions) {
    // Names and figures are built line for line in step, so each figure sits beside its name in
    // the two labels; no separator goes before the first line.
    const std::string end = text.names.empty() ? "" : "\n";
    // The caption is translated at run time, then a star marks a figure that the footnote
    // explains.
    text.names += end + platform::translate("text", std::string(actionName(a.action)).c_str()) +
                  (a.approximate ? " *" : "");
    text.figures += end + figure(a.perUnit);
    approximate = approximate || a.approximate;
    // Insurance is per 1 insured rather than per 1 on the hand, as the heading says; the note is
    // left out when the first hand totals 21 or more.
    if (a.action == Action::Insurance && situation.first.total() < 21)
      text.note = platform::translate("text", "Insurance: for each 1 insured.");
  }
  // The footnote goes after the insurance note, on a line of its own when that note is there.
  if (approximate) {
    text.note +=
        std::string(text.note.empty() ? "" : "\n") +
        platform::translate("text", "* approximate: the first split hand's cards counted as unseen.");
  }
  return text;
}

// Label2 and Label3 share a top and a height so their lines pair up; the button is centred, its
// left edge at (4200 - 1215) / 2 = 1492.
AdviceWindow::AdviceWindow(Table& table, AdvisorThread& thread)
    : Label1(platform::ControlKind::Label, "Label1", {180, 120, kWidth - 360, 300}),
      Label2(platform::ControlKind::Label, "Label2", {180, 480, 1800, kLinesHeight}),
      Label3(platform::ControlKind::Label, "Label3", {1980, 480, 1200, kLinesHeight}),
      Label4(platform::ControlKind::Label, "Label4", {180, 540 + kLinesHeight, kWidth - 360, 600}),
      Command1(platform::ControlKind::CommandButton, "Command1",
               {(kWidth - 1215) / 2, kTextHeight + 240, 1215, 375}),
      table_(table),
      thread_(thread) {
  // QT_TRANSLATE_NOOP only marks a caption for extraction; the text itself stays untranslated
  // here.
  caption = QT_TRANSLATE_NOOP("text", "Advice");
  clientWidth = kWidth;
  clientHeight = kTextHeight + 780;
  // The outer height adds the caption and menu to the client height.
  height = clientHeight + kCaptionAndMenuTwips;
  backColor = kTableGreen;
  for (Control* label : {&Label1, &Label2, &Label3, &Label4}) {
    label->font = platform::FontSpec{9.75, false, false};
    label->backColor = kTableGreen;
    label->foreColor = platform::Rgb{255, 255, 255};
  }
  Label1.accessibleName = QT_TRANSLATE_NOOP("text", "Advice");
  Label2.accessibleName = QT_TRANSLATE_NOOP("text", "Actions");
  Label3.accessibleName = QT_TRANSLATE_NOOP("text", "Expected results");
  Label4.accessibleName = QT_TRANSLATE_NOOP("text", "Note");
  Label3.alignment = platform::Alignment::Right;
  Command1.caption = QT_TRANSLATE_NOOP("text", "Close");
  // Close only raises the unload flag.
  Command1.onClick = [this] { unloadRequested = true; };
  defaultButton = &Command1;
  cancelButton = &Command1;
  controls = {&Label1, &Label2, &Label3, &Label4, &Command1};
  // Every refresh goes to update, which returns at once when the table has not changed.
  onRefresh = [this] { update(); };
}

void AdviceWindow::update() {
  const Situation now = situationOf(table_);
  // everAsked_ makes the first call ask even when the table equals a default Situation.
  if (everAsked_ && now == asked_) return;
  everAsked_ = true;
  asked_ = now;
  // Each question gets a fresh number, starting at 1; an answer shows only if its number is still
  // the latest.
  const unsigned long question = ++*question_;
  show({platform::translate("text", "Working it out ..."), "", "", ""});
  thread_.run(AdvisorThread::Kind::Advice,
              [this, now, question, latest = std::weak_ptr<unsigned long>(question_)](Advisor& advisor) {
                const AdviceText text = adviceText(advisor.advise(now), now);
                return [this, text, question, latest] {
                  const auto current = latest.lock();
                  if (current && *current == question) show(text);
                };
              });
}

void AdviceWindow::show(const AdviceText& text) {
  Label1.caption = text.heading;
  Label2.caption = text.names;
  Label3.caption = text.figures;
  Label4.caption = text.note;
}

std::string AdviceWindow::shownText() const {
  return Label1.caption + "\n" + Label2.caption + "\n" + Label3.caption + "\n" + Label4.caption;
}

// Created on first use and held by the table, so every call returns the same thread.
AdvisorThread& advisorThreadOf(Table& t) {
  if (!t.advisorThread) t.advisorThread = std::make_shared<AdvisorThread>(t.host);
  return *t.advisorThread;
}

// Does not start a thread that was never needed.
void stopAdvisor(Table& t) {
  if (t.advisorThread) t.advisorThread->stop();
}

void mnuItemAdviceClick(Table& t) {
  // The window is built once and kept; later calls ask again and show it.
  if (!t.adviceWindow) t.adviceWindow = std::make_shared<AdviceWindow>(t, advisorThreadOf(t));
  t.adviceWindow->update();
  t.host.showBeside(*t.adviceWindow);
}

}  // namespace game::advisor
