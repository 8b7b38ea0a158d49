// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/advisor/advice_window.h"

#include <cmath>
#include <cstdio>

#include "game/advisor/advisor_thread.h"
#include "game/advisor/table_situation.h"

namespace game::advisor {
namespace {

constexpr platform::Rgb kTableGreen{0, 128, 0};
constexpr int kWidth = 4200;
constexpr int kTextHeight = 2520;

std::string figure(double perUnit) {
  // A result that rounds to nothing is shown without a sign.
  if (std::fabs(perUnit) < 0.0005) return "0.000";
  char text[32];
  std::snprintf(text, sizeof text, "%+.3f", perUnit);
  return text;
}

std::string padded(std::string_view name) {
  std::string line(name);
  line.resize(13, ' ');
  return line;
}

}  // namespace

std::string adviceText(const Advice& advice, const Situation& situation) {
  if (advice.betweenDeals) {
    if (std::isnan(advice.nextDealPerUnit)) return "";
    return "Next deal, for each 1 staked:\n" + padded("Expected") + figure(advice.nextDealPerUnit) + "\n\n" +
           std::to_string(situation.shoe.drawsLeft()) + " cards to deal before the shuffle.";
  }
  if (advice.actions.empty()) return "Nothing to choose now.";
  std::string text = "For each 1 staked on the hand:";
  bool approximate = false;
  for (const ActionValue& a : advice.actions) {
    text += "\n" + padded(actionName(a.action)) + figure(a.perUnit);
    if (a.action == Action::Insurance && situation.first.total() < 21) text += " for each 1 insured";
    if (a.approximate) {
      text += " *";
      approximate = true;
    }
  }
  if (approximate) text += "\n\n* approximate: the two hands of a split reckoned apart";
  return text;
}

AdviceWindow::AdviceWindow(Table& table, AdvisorThread& thread)
    : Label1(platform::ControlKind::Label, "Label1", {180, 120, kWidth - 360, kTextHeight}),
      Command1(platform::ControlKind::CommandButton, "Command1",
               {(kWidth - 1215) / 2, kTextHeight + 240, 1215, 375}),
      table_(table),
      thread_(thread) {
  caption = "Advice";
  clientWidth = kWidth;
  clientHeight = kTextHeight + 780;
  height = clientHeight + kCaptionAndMenuTwips;
  backColor = kTableGreen;
  Label1.font = platform::FontSpec{9.75, false, false};
  Label1.backColor = kTableGreen;
  Label1.foreColor = platform::Rgb{255, 255, 255};
  Label1.accessibleName = "Advice";
  Command1.caption = "Close";
  Command1.onClick = [this] { unloadRequested = true; };
  defaultButton = &Command1;
  cancelButton = &Command1;
  controls = {&Label1, &Command1};
  onRefresh = [this] { update(); };
}

void AdviceWindow::update() {
  const Situation now = situationOf(table_);
  if (everAsked_ && now == asked_) return;
  everAsked_ = true;
  asked_ = now;
  const unsigned long question = ++*question_;
  Label1.caption = "Working it out ...";
  thread_.run(AdvisorThread::Kind::Advice,
              [this, now, question, latest = std::weak_ptr<unsigned long>(question_)](Advisor& advisor) {
                const std::string text = adviceText(advisor.advise(now), now);
                return [this, text, question, latest] {
                  const auto current = latest.lock();
                  if (current && *current == question) Label1.caption = text;
                };
              });
}

AdvisorThread& advisorThreadOf(Table& t) {
  if (!t.advisorThread) t.advisorThread = std::make_shared<AdvisorThread>(t.host);
  return *t.advisorThread;
}

void stopAdvisor(Table& t) {
  if (t.advisorThread) t.advisorThread->stop();
}

void mnuItemAdviceClick(Table& t) {
  if (!t.adviceWindow) t.adviceWindow = std::make_shared<AdviceWindow>(t, advisorThreadOf(t));
  t.adviceWindow->update();
  t.host.showBeside(*t.adviceWindow);
}

}  // namespace game::advisor
