// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "platform/control.h"
#include "platform/host.h"

#include <QPointer>
#include <QString>
#include <QWidget>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace platform::qt {

// The desktop services the handlers call, on Qt Widgets.
class QtHost : public platform::Host {
 public:
  explicit QtHost(const std::string& programTitle);

  using Host::messageBox;
  MessageAnswer messageBox(const std::string& text, MessageButtons buttons,
                           const std::string& title) override;
  int choiceBox(const std::string& text, const std::vector<std::string>& choices, int escapeChoice) override;
  void notify(const std::string& summary, const std::string& body) override;
  bool programActive() override;
  void showModal(Form& form) override;
  void showBeside(Form& form) override;
  void doEvents() override;
  void waitForEvents() override;
  void post(std::function<void()> task) override;
  void endProgram() override;
  bool openInBrowser(const std::string& target) override;

  // The event loop forgets an exit asked for before it started, so whoever
  // starts it asks here first.
  bool endRequested() const { return endRequested_; }

 private:
  QString title_;
  std::map<Form*, QPointer<QWidget>> beside_;
  bool endRequested_ = false;
};

}  // namespace platform::qt
