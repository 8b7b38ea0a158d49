// SPDX-License-Identifier: GPL-3.0-or-later
// The start-up and memory limit for Tavorin: a Qt window with a menu bar and
// a line of text, nothing else. With FORM_WINDOW_FIRST_PAINT set it writes
// "first paint MICROSECONDS" (since 1970) as Tavorin's window does, and ends
// there when the variable says "exit".

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>

#include <chrono>
#include <cstdio>

namespace {

class HelloWindow : public QMainWindow {
 protected:
  void paintEvent(QPaintEvent* event) override {
    QMainWindow::paintEvent(event);
    if (painted_) return;
    painted_ = true;
    if (!qEnvironmentVariableIsSet("FORM_WINDOW_FIRST_PAINT")) return;
    QTimer::singleShot(0, this, [] {
      const auto now = std::chrono::system_clock::now().time_since_epoch();
      std::fprintf(
          stderr, "first paint %lld\n",
          static_cast<long long>(std::chrono::duration_cast<std::chrono::microseconds>(now).count()));
      std::fflush(stderr);
      if (qgetenv("FORM_WINDOW_FIRST_PAINT") == "exit") QCoreApplication::exit(0);
    });
  }

 private:
  bool painted_ = false;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  HelloWindow window;
  window.menuBar()->addMenu(QStringLiteral("&Game"))->addAction(QStringLiteral("E&xit"));
  window.menuBar()->addMenu(QStringLiteral("&Help"))->addAction(QStringLiteral("&About"));
  window.setCentralWidget(new QLabel(QStringLiteral("Hello")));
  window.resize(640, 480);
  window.show();
  return QApplication::exec();
}
