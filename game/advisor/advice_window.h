// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Help > Advice (key A): a small window beside the table with the expected
// result of each open action, best first, brought up to date after every
// event; between deals, the next deal's expected result for the cards left.
// The figures are worked out on the advisor's thread: the window never waits.

#include <memory>
#include <string>

#include "game/advisor/advice.h"
#include "game/table.h"

namespace game::advisor {

class AdvisorThread;

// The figures as the window writes them: a heading, the names and the
// figures one a line, and a note.
struct AdviceText {
  std::string heading, names, figures, note;
};
AdviceText adviceText(const Advice& advice, const Situation& situation);

class AdviceWindow : public platform::Form {
 public:
  AdviceWindow(Table& table, AdvisorThread& thread);

  Control Label1;    // the heading
  Control Label2;    // the actions' names, one a line
  Control Label3;    // their figures, beside them
  Control Label4;    // a note
  Control Command1;  // "Close"

  // Everything the window says, for tests and the screen reader.
  std::string shownText() const;

  // Asks the advisor again when the table has changed since the last time.
  void update();

 private:
  Table& table_;
  AdvisorThread& thread_;
  void show(const AdviceText& text);

  Situation asked_;
  bool everAsked_ = false;
  // Tells a late answer from the one to the latest question.
  std::shared_ptr<unsigned long> question_ = std::make_shared<unsigned long>(0);
};

// The table's advisor thread, started when first needed.
AdvisorThread& advisorThreadOf(Table& t);
// Ends it before the program leaves, so nothing is posted after the host.
void stopAdvisor(Table& t);

// The menu item and the key A: shows the window beside the table, or brings
// it to the front.
void mnuItemAdviceClick(Table& t);

}  // namespace game::advisor
