// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A host for tests: records what the handlers asked of the desktop and
// answers message boxes from a script.

#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "platform/control.h"
#include "platform/host.h"

namespace testing_support {

class FakeHost : public platform::Host {
 public:
  using Host::messageBox;
  platform::MessageAnswer messageBox(const std::string& text, platform::MessageButtons shown,
                                     const std::string& title) override {
    messages.push_back(text);
    buttons.push_back(shown);
    titles.push_back(title);
    if (answers.empty()) return platform::MessageAnswer::Ok;
    const platform::MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
  }
  // Answers from `choiceAnswers`, where -1 closes the box; with none left,
  // the first choice, the default button.
  int choiceBox(const std::string& text, const std::vector<std::string>& choices, int escapeChoice) override {
    questions.push_back(text);
    questionChoices.push_back(choices);
    if (onQuestion) onQuestion();
    if (choiceAnswers.empty()) return 0;
    const int answer = choiceAnswers.front();
    choiceAnswers.pop_front();
    return answer < 0 ? escapeChoice : answer;
  }
  void notify(const std::string& summary, const std::string& body) override {
    notifications.push_back(summary + ": " + body);
  }
  bool programActive() override { return active; }
  // A modal window is open while onModal runs: the test clicks in it there.
  void showModal(platform::Form& form) override {
    modalForms.push_back(&form);
    form.unloadRequested = false;
    if (onModal) onModal(form);
  }
  // A window beside the main one: recorded; the test re-reads it as the
  // front end would after each event.
  void showBeside(platform::Form& form) override {
    besideForms.push_back(&form);
    form.unloadRequested = false;
  }
  // Runs what was posted so far.
  void doEvents() override {
    ++eventRounds;
    std::deque<std::function<void()>> tasks;
    {
      std::lock_guard lock(postedMutex);
      tasks.swap(posted);
    }
    for (auto& task : tasks)
      task();
  }
  // Runs what was posted, else the test's own idea of what happens next.
  void waitForEvents() override {
    ++eventRounds;
    std::function<void()> task;
    {
      std::lock_guard lock(postedMutex);
      if (!posted.empty()) {
        task = std::move(posted.front());
        posted.pop_front();
      }
    }
    if (task) {
      task();
    } else if (onWait) {
      onWait();
    }
  }
  void post(std::function<void()> task) override {
    {
      std::lock_guard lock(postedMutex);
      posted.push_back(std::move(task));
    }
    postedChanged.notify_all();
  }
  // Waits, at most `bound`, until something is posted; true when it is.
  bool awaitPosted(std::chrono::milliseconds bound) {
    std::unique_lock lock(postedMutex);
    return postedChanged.wait_for(lock, bound, [&] { return !posted.empty(); });
  }
  void endProgram() override { ++endRequests; }
  // Records every target; answers as `browserStarts` says.
  bool openInBrowser(const std::string& target) override {
    opened.push_back(target);
    return browserStarts;
  }

  std::deque<platform::MessageAnswer> answers;
  std::deque<int> choiceAnswers;
  std::vector<std::string> questions;  // the texts of choice boxes
  std::vector<std::vector<std::string>> questionChoices;
  std::vector<std::string> notifications;  // "summary: body"
  bool active = true;
  std::vector<std::string> messages;
  std::vector<platform::MessageButtons> buttons;  // beside messages
  std::vector<std::string> titles;                // beside messages; empty for the program's own
  std::vector<platform::Form*> modalForms;
  std::vector<platform::Form*> besideForms;
  std::vector<std::string> opened;
  bool browserStarts = true;
  int eventRounds = 0;
  std::function<void()> onWait;
  // Runs while a choice box is open, as the window then stands.
  std::function<void()> onQuestion;
  std::function<void(platform::Form&)> onModal;
  std::mutex postedMutex;
  std::condition_variable postedChanged;
  std::deque<std::function<void()>> posted;
  int endRequests = 0;
};

}  // namespace testing_support
