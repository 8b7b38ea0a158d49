// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_host.h"

#include "platform/host.h"
#include "platform/qt/form_dialog.h"
#include "platform/qt/form_window.h"
#include "tests/platform/qt/test_form.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace platform::qt {
namespace {

using testing::ListForm;
using testing::TestForm;

// Runs act on the modal window once its own event loop is running; closes it
// should act never get there, so a broken front end fails instead of hanging.
void whenModalShows(const std::function<void(QWidget*)>& act) {
  // The zero-delay timer fires only once an event loop runs, which here is the modal's own loop
  // started by the host call that follows, so this must be called before that blocking call.
  QTimer::singleShot(0, [act] {
    QWidget* modal = QApplication::activeModalWidget();
    // With no modal showing, every top-level QDialog is rejected so that any blocking call that
    // opened one returns and the run goes on.
    if (!modal) {
      ADD_FAILURE() << "no modal window is showing";
      for (QWidget* window : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->reject();
      }
      return;
    }
    // A failed ASSERT inside act returns only from act, so the modal can stay open; the watchdog
    // below then closes it.
    act(modal);
    // The watchdog is parented to the modal, so it goes away with it; if the modal is still
    // visible after 10 seconds, it is counted as a failure and closed.
    QTimer::singleShot(10000, modal, [modal] {
      if (!modal->isVisible()) return;
      ADD_FAILURE() << "the modal window stayed open";
      modal->close();
    });
  });
}

// Each row presses one standard button and expects the MessageAnswer that the host maps it to.
TEST(QtHostTest, AMessageBoxHasTheProgramsTitleAndAnswersWithTheButtonPressed) {
  const struct {
    const char* name;
    MessageButtons buttons;
    QMessageBox::StandardButton press;
    MessageAnswer answer;
  } rows[] = {
      {"OK alone", MessageButtons::Ok, QMessageBox::Ok, MessageAnswer::Ok},
      {"OK of OK and Cancel", MessageButtons::OkCancel, QMessageBox::Ok, MessageAnswer::Ok},
      {"Cancel of OK and Cancel", MessageButtons::OkCancel, QMessageBox::Cancel, MessageAnswer::Cancel},
  };
  // The name given to the host is the title expected on every box it shows.
  QtHost host("Tavorin");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QString title;
    QString text;
    // The lambda runs inside the messageBox call below, so title and text are filled before the
    // expectations read them.
    whenModalShows([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      text = box->text();
      ASSERT_NE(box->button(row.press), nullptr);
      box->button(row.press)->click();
    });
    EXPECT_EQ(host.messageBox("Insufficient Funds", row.buttons), row.answer);
    EXPECT_EQ(title, "Tavorin");
    EXPECT_EQ(text, "Insufficient Funds");
  }
}

// The box shows the choices as buttons in order; Esc gives the escape choice.
TEST(QtHostTest, AChoiceBoxAnswersWithTheButtonPressed) {
  const std::vector<std::string> choices = {"Replace", "Replace all", "Skip", "Skip all"};
  const struct {
    const char* name;
    int press;  // -1 for Esc
    int answer;
  } rows[] = {{"the default", 0, 0}, {"the last", 3, 3}, {"Esc", -1, 2}};
  QtHost host("Quillmere");
  for (const auto& row : rows) {
    SCOPED_TRACE(row.name);
    QStringList captions;
    QString title;
    whenModalShows([&](QWidget* modal) {
      auto* box = qobject_cast<QMessageBox*>(modal);
      ASSERT_NE(box, nullptr);
      title = box->windowTitle();
      // Captions are read before any press, since the box closes once a button is clicked.
      for (QAbstractButton* button : box->buttons())
        captions << button->text();
      if (row.press < 0) {
        QTest::keyClick(box, Qt::Key_Escape);
      } else {
        // A button is found by its caption rather than by its position, so the press does not
        // depend on how the box lays its buttons out.
        for (QAbstractButton* button : box->buttons()) {
          if (button->text() == QString::fromStdString(choices[static_cast<std::size_t>(row.press)]))
            button->click();
        }
      }
    });
    EXPECT_EQ(host.choiceBox("Replace it?", choices, 2), row.answer);
    EXPECT_EQ(title, "Quillmere");
    // Sorting checks which captions appear, not the order box->buttons() lists them in.
    captions.sort();
    EXPECT_EQ(captions, QStringList({"Replace", "Replace all", "Skip", "Skip all"}));
  }
}

TEST(QtHostTest, AModalFormStaysUntilItsHandlerUnloadsItAndItsEventsRefreshTheMainWindow) {
  TestForm main;
  FormWindow mainWindow(main.form);
  TestForm about;
  about.form.caption = "About";
  // A height of 0 stands for an outer height never set; the expected client area is then 300 by
  // 200.
  about.form.height = 0;
  // The handler changes the main form's label and then asks for its own unload, so the read after
  // the click shows whether the main window refreshed while the modal was still open.
  about.button.onClick = [&] {
    main.label.caption = "Thanks";
    about.form.unloadRequested = true;
  };
  QString title;
  QSize client;
  QString mainLabelAfterClick;
  whenModalShows([&](QWidget* modal) {
    auto* dialog = qobject_cast<FormDialog*>(modal);
    ASSERT_NE(dialog, nullptr);
    title = dialog->windowTitle();
    client = dialog->clientArea()->size();
    QTest::mouseClick(dialog->widgetFor(about.button), Qt::LeftButton);
    mainLabelAfterClick = qobject_cast<QLabel*>(mainWindow.widgetFor(main.label))->text();
  });
  QtHost host("Tavorin");
  // Blocks until the about form's handler sets unloadRequested.
  host.showModal(about.form);
  EXPECT_EQ(title, "About");
  EXPECT_EQ(client, QSize(300, 200)) << "a form whose outer height was never set shows all its client area";
  EXPECT_EQ(mainLabelAfterClick, "Thanks");
}

// A window beside the main one: shown without waiting, once however often it
// is asked for, re-read through its onRefresh, closed by its own handler, and
// never what keeps the program open.
TEST(QtHostTest, AFormBesideTheMainWindowStaysOpenWithoutWaiting) {
  TestForm main;
  FormWindow mainWindow(main.form);
  mainWindow.show();
  // The main window is shown first so the beside form has a window to open next to.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&mainWindow));
  TestForm beside;
  beside.form.caption = "Advice";
  int refreshes = 0;
  beside.form.onRefresh = [&] {
    ++refreshes;
    beside.label.caption = "refreshed " + std::to_string(refreshes);
  };
  beside.button.onClick = [&] { beside.form.unloadRequested = true; };
  QtHost host("Tavorin");
  host.showBeside(beside.form);
  // A second request for the same form must not open a second window.
  host.showBeside(beside.form);
  // Counts the visible FormDialogs among the top-level widgets and returns the count with the last
  // one found.
  const auto shown = [] {
    int dialogs = 0;
    FormDialog* found = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (auto* dialog = qobject_cast<FormDialog*>(window); dialog && dialog->isVisible()) {
        ++dialogs;
        found = dialog;
      }
    }
    return std::make_pair(dialogs, found);
  };
  const auto [dialogs, dialog] = shown();
  ASSERT_EQ(dialogs, 1);
  EXPECT_EQ(dialog->windowTitle(), "Advice");
  EXPECT_FALSE(dialog->isModal());
  EXPECT_FALSE(dialog->testAttribute(Qt::WA_QuitOnClose));
  const int before = refreshes;
  // doEvents must call onRefresh at least once, and the label must show the count from the latest
  // call.
  host.doEvents();
  EXPECT_GT(refreshes, before);
  EXPECT_EQ(qobject_cast<QLabel*>(dialog->widgetFor(beside.label))->text().toStdString(),
            "refreshed " + std::to_string(refreshes));
  QTest::mouseClick(dialog->widgetFor(beside.button), Qt::LeftButton);
  // A zero wait processes pending events, so the unload requested by the click takes effect before
  // the count.
  QTest::qWait(0);
  EXPECT_EQ(shown().first, 0);
}

TEST(QtHostTest, DoEventsShowsWhatTheRunningHandlerChangedSoFar) {
  TestForm model;
  FormWindow window(model.form);
  window.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
  QtHost host("Tavorin");
  QString shownDuringHandler;
  model.button.onClick = [&] {
    model.label.caption = "Dealing";
    // Mid-handler, doEvents pushes the model's "Dealing" into the label; the later "Dealt" is not
    // checked.
    host.doEvents();
    shownDuringHandler = qobject_cast<QLabel*>(window.widgetFor(model.label))->text();
    model.label.caption = "Dealt";
  };
  QTest::mouseClick(window.widgetFor(model.button), Qt::LeftButton);
  EXPECT_EQ(shownDuringHandler, "Dealing");
}

// A handler's wait loop, bounded so a front end that never delivers fails
// instead of hanging.
bool waitUntil(QtHost& host, const std::function<bool()>& done) {
  // The deadline timer can fire only inside waitForEvents, which sets expired and ends the loop
  // after 10 seconds.
  bool expired = false;
  QTimer deadline;
  deadline.setSingleShot(true);
  QObject::connect(&deadline, &QTimer::timeout, [&] { expired = true; });
  deadline.start(10000);
  while (!done() && !expired)
    host.waitForEvents();
  // done() is read once more, so a condition met on the last pass still counts.
  return done();
}

TEST(QtHostTest, ATimerTicksWhileEnabledAndEachTickShowsItsEffect) {
  ListForm model;
  FormWindow window(model.form);
  int ticks = 0;
  model.timer.interval = 5;
  model.timer.onTimer = [&] {
    model.check.caption = "Tick " + std::to_string(++ticks);
    // Turning the model's timer off on the third tick must stop the QTimer, so ticks stays at 3.
    if (ticks == 3) model.timer.enabled = false;
  };
  window.refresh();
  // The QTimer is a child of the widget that stands for the timer control.
  auto* timer = window.widgetFor(model.timer)->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return ticks == 3; }));
  EXPECT_EQ(qobject_cast<QCheckBox*>(window.widgetFor(model.check))->text(), "Tick 3");
  EXPECT_FALSE(timer->isActive());

  model.timer.enabled = true;
  // Enabled with an interval of 0, the timer must stay stopped.
  model.timer.interval = 0;
  window.refresh();
  EXPECT_FALSE(timer->isActive()) << "an interval of 0 stops it";
  model.timer.interval = 20;
  window.refresh();
  EXPECT_TRUE(timer->isActive());
  EXPECT_EQ(timer->interval(), 20);
}

TEST(QtHostTest, AHandlerThatStartsATimerAndWaitsSeesItTick) {
  ListForm model;
  FormWindow window(model.form);
  QtHost host("Quillmere");
  int ticks = 0;
  model.timer.enabled = false;
  model.timer.interval = 5;
  model.timer.onTimer = [&] { ++ticks; };
  window.refresh();
  // The change is made without a refresh, so waitUntil's waitForEvents must carry it to the
  // QTimer.
  model.timer.enabled = true;
  EXPECT_TRUE(waitUntil(host, [&] { return ticks > 0; }));
}

TEST(QtHostTest, ATaskPostedFromAnotherThreadRunsOnTheWindowsThreadAndIsShown) {
  ListForm model;
  FormWindow window(model.form);
  QtHost host("Quillmere");
  std::thread::id ranOn;
  bool ran = false;
  std::thread worker([&] {
    host.post([&] {
      ranOn = std::this_thread::get_id();
      model.check.caption = "Transferred";
      ran = true;
    });
  });
  // Joining first means the task is already queued before the wait begins.
  worker.join();
  EXPECT_TRUE(waitUntil(host, [&] { return ran; }));
  // The task must run on this, the window's, thread, not on the worker's.
  EXPECT_EQ(ranOn, std::this_thread::get_id());
  // While a handler waits, refreshes are paced: the change shows at the next.
  const auto* check = qobject_cast<QCheckBox*>(window.widgetFor(model.check));
  EXPECT_TRUE(waitUntil(host, [&] { return check->text() == "Transferred"; })) << check->text().toStdString();
}

TEST(QtHostTest, AFileThatIsNotThereIsNeverHandedToTheDesktop) {
  // The desktop's opener would start and then fail where nobody sees it.
  QtHost host("Quillmere");
  // openInBrowser reports false for a path that does not exist.
  EXPECT_FALSE(host.openInBrowser("/nonexistent-folder/Quillmere_User_Manual.pdf"));
}

}  // namespace
}  // namespace platform::qt
