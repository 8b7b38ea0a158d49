// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/qt_host.h"

#include "platform/qt/form_dialog.h"
#include "platform/qt/live_windows.h"
#include "platform/qt/translations.h"

#include <QApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>
#include <QMetaObject>
#include <QPushButton>
#include <QUrl>

#include <algorithm>
#include <utility>

namespace platform::qt {

QtHost::QtHost(const std::string& programTitle) : title_(QString::fromStdString(programTitle)) {}

MessageAnswer QtHost::messageBox(const std::string& text, MessageButtons buttons, const std::string& title) {
  // The handler may have changed the window behind the box; show that.
  refreshAllWindows();
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title.empty() ? title_ : shownText(title));
  box.setTextFormat(Qt::PlainText);
  box.setText(shownText(text));
  QPushButton* ok = box.addButton(QMessageBox::Ok);
  box.setDefaultButton(ok);
  if (buttons == MessageButtons::OkCancel) box.setEscapeButton(box.addButton(QMessageBox::Cancel));
  box.exec();
  // Closing the box by other means than a button counts as its escape button.
  return buttons == MessageButtons::OkCancel && box.clickedButton() != ok ? MessageAnswer::Cancel
                                                                          : MessageAnswer::Ok;
}

int QtHost::choiceBox(const std::string& text, const std::vector<std::string>& choices, int escapeChoice) {
  refreshAllWindows();
  QMessageBox box(QApplication::activeWindow());
  box.setWindowTitle(title_);
  box.setTextFormat(Qt::PlainText);
  box.setText(shownText(text));
  std::vector<QPushButton*> buttons;
  for (const std::string& choice : choices)
    buttons.push_back(box.addButton(shownText(choice), QMessageBox::ActionRole));
  if (!buttons.empty()) box.setDefaultButton(buttons.front());
  if (escapeChoice >= 0 && static_cast<std::size_t>(escapeChoice) < buttons.size())
    box.setEscapeButton(buttons[static_cast<std::size_t>(escapeChoice)]);
  box.exec();
  const auto pressed = std::find(buttons.begin(), buttons.end(), box.clickedButton());
  return pressed == buttons.end() ? escapeChoice : static_cast<int>(pressed - buttons.begin());
}

void QtHost::notify(const std::string& summary, const std::string& body) {
  // The freedesktop notification service. Sent without waiting for an
  // answer: a desktop without the service must not hold the window.
  QDBusConnection bus = QDBusConnection::sessionBus();
  if (!bus.isConnected()) return;
  QDBusMessage call =
      QDBusMessage::createMethodCall("org.freedesktop.Notifications", "/org/freedesktop/Notifications",
                                     "org.freedesktop.Notifications", "Notify");
  call << QCoreApplication::applicationName() << 0U << QGuiApplication::desktopFileName()
       << shownText(summary) << shownText(body) << QStringList() << QVariantMap() << -1;
  bus.send(call);
}

bool QtHost::programActive() {
  return QGuiApplication::applicationState() == Qt::ApplicationActive && QApplication::activeWindow();
}

void QtHost::showModal(Form& form) {
  form.unloadRequested = false;
  refreshAllWindows();
  FormDialog dialog(form, QApplication::activeWindow());
  dialog.exec();
}

void QtHost::showBeside(Form& form) {
  QPointer<QWidget>& shown = beside_[&form];
  if (shown) {
    shown->raise();
    shown->activateWindow();
    return;
  }
  form.unloadRequested = false;
  QWidget* mainWindow = QApplication::activeWindow();
  auto* dialog = new FormDialog(form, mainWindow);
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  // Closing the main window still ends the program; this one goes with it.
  dialog->setAttribute(Qt::WA_QuitOnClose, false);
  dialog->setModal(false);
  if (mainWindow) {
    // Beside the main window's right edge, so it covers none of the table.
    const QRect frame = mainWindow->frameGeometry();
    dialog->move(frame.right() + 8, frame.top());
  }
  dialog->show();
  shown = dialog;
}

void QtHost::doEvents() {
  // Waiting handlers call this to let the window show their progress.
  const PacedRefreshes paced;
  refreshAllWindows();
  QCoreApplication::processEvents();
}

void QtHost::waitForEvents() {
  // A handler may have started a timer; it must run before the wait or the
  // wait might never end (a paced refresh still runs within 40 ms).
  const PacedRefreshes paced;
  refreshAllWindows();
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void QtHost::post(std::function<void()> task) {
  // Queued to the application object, so the task runs on its thread and
  // wakes a waitForEvents there.
  QMetaObject::invokeMethod(
      QCoreApplication::instance(),
      [task = std::move(task)] {
        task();
        refreshAllWindows();
      },
      Qt::QueuedConnection);
}

void QtHost::endProgram() {
  endRequested_ = true;
  QCoreApplication::exit(0);
}

bool QtHost::openInBrowser(const std::string& target) {
  const QUrl url = QUrl::fromUserInput(QString::fromStdString(target));
  // The desktop's opener starts happily on a missing file and then fails
  // where nobody sees it.
  if (!url.isValid() || (url.isLocalFile() && !QFileInfo::exists(url.toLocalFile()))) return false;
  return QDesktopServices::openUrl(url);
}

}  // namespace platform::qt
