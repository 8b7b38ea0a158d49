// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/house_rules_window.h"

#include "game/advisor/house_edge.h"
#include "game/house_rules.h"
#include "platform/translation.h"

namespace game {
namespace {

constexpr platform::Rgb kTableGreen{0, 128, 0};
constexpr int kWidth = 12000;
constexpr int kTextHeight = 8400;

std::string paragraphs(const std::vector<std::string>& rules) {
  std::string text;
  for (const std::string& rule : rules)
    text += (text.empty() ? "" : "\n\n") + rule;
  return text;
}

}  // namespace

HouseRulesWindow::HouseRulesWindow()
    : Label1(platform::ControlKind::Label, "Label1", {240, 180, kWidth - 480, kTextHeight}),
      Command1(platform::ControlKind::CommandButton, "Command1",
               {(kWidth - 1575) / 2, kTextHeight + 300, 1575, 375}) {
  caption = QT_TRANSLATE_NOOP("text", "House Rules");
  clientWidth = kWidth;
  clientHeight = kTextHeight + 900;
  height = clientHeight + kCaptionAndMenuTwips;
  backColor = kTableGreen;
  // The edge is worked out on the advisor's thread; the text takes it in
  // once it is there.
  onRefresh = [this] {
    std::vector<std::string> rules = houseRules();
    rules.push_back(houseEdgeSentence(advisor::knownHouseEdge()));
    Label1.caption = paragraphs(rules);
  };
  onRefresh();
  Label1.font = platform::FontSpec{9.75, false, false};
  Label1.backColor = kTableGreen;
  Label1.foreColor = platform::Rgb{255, 255, 255};
  Label1.accessibleName = QT_TRANSLATE_NOOP("text", "House rules");
  Command1.caption = QT_TRANSLATE_NOOP("text", "Close");
  Command1.onClick = [this] { unloadRequested = true; };
  defaultButton = &Command1;
  cancelButton = &Command1;
  controls = {&Label1, &Command1};
}

void mnuItemHouseRulesClick(Table& t) {
  // Made afresh at every showing, so it always states the rules as played.
  advisor::askHouseEdge(t);
  HouseRulesWindow window;
  t.host.showModal(window);
}

}  // namespace game
