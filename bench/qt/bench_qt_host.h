// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The Qt host of the programs, with its waits and refreshes as shipped, but
// message boxes answered OK at once instead of waiting for a person, so a
// benchmark can click on and on.

#include <string>
#include <vector>

#include "platform/qt/qt_host.h"

namespace bench {

class BenchQtHost : public platform::qt::QtHost {
 public:
  BenchQtHost() : QtHost("bench") {}

  using Host::messageBox;
  platform::MessageAnswer messageBox(const std::string& text, platform::MessageButtons,
                                     const std::string&) override {
    ++messageBoxes;
    messages.push_back(text);
    return platform::MessageAnswer::Ok;
  }
  // A benchmark replaces what is there, as the program did before it asked.
  int choiceBox(const std::string&, const std::vector<std::string>&, int) override { return 0; }
  void notify(const std::string&, const std::string&) override {}
  bool programActive() override { return true; }
  void showModal(platform::Form&) override {}
  void endProgram() override {}
  bool openInBrowser(const std::string&) override { return true; }

  long messageBoxes = 0;
  std::vector<std::string> messages;
};

}  // namespace bench
