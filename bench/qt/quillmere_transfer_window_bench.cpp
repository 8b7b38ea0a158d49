// SPDX-License-Identifier: GPL-3.0-or-later
// Times Quillmere's transfers through the real window under X: the buttons
// are clicked with the mouse through Qt, the list's selection is made in the
// window's model as a click would leave it, and the window refreshes and
// paints as it does for a person. Arguments: see support/transfer_run.h.

#include <unistd.h>

#include <QApplication>
#include <QTest>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/qt/form_window.h"
#include "platform/qt/live_windows.h"
#include "qt/bench_qt_host.h"
#include "support/transfer_run.h"
#include "transfer/local/ftp_startup.h"
#include "transfer/local/quillmere.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const bench::TransferSettings s = bench::transferSettings(argc, argv);
  int qtArgc = 1;
  QApplication application(qtArgc, argv);
  QApplication::setStyle(QStringLiteral("Fusion"));
  std::vector<bench::Timed> runs;
  for (int run = 0; run < s.runs; ++run) {
    const fs::path data =
        fs::temp_directory_path() / ("quillmere-window-bench-" + std::to_string(::getpid()));
    fs::create_directories(data);
    {
      bench::BenchQtHost host;
      transfer::Quillmere program(host, "/nonexistent", data, s.local);
      transfer::FTP& f = program.window;
      transfer::ftpLoad(f);
      bench::fillForm(f, s);
      platform::qt::FormWindow window(f);
      window.show();
      if (!QTest::qWaitForWindowExposed(&window)) bench::fail("the window was never shown");
      platform::qt::refreshAllWindows();
      const bench::Clicks clicks{[&](platform::Control& button) {
                                   QWidget* widget = window.widgetFor(button);
                                   if (!widget) bench::fail("no widget for a button");
                                   QTest::mouseClick(widget, Qt::LeftButton);
                                   // What the person sees at the end is part of the click.
                                   window.repaint();
                                 },
                                 [] { platform::qt::refreshAllWindows(); },
                                 [&]() -> std::vector<std::string>& { return host.messages; }};
      runs.push_back(bench::runTransfer(s, f, clicks));
    }
    std::error_code ignored;
    fs::remove_all(data, ignored);
    std::fprintf(stderr, "  run %d: %.4f s (login %.4f s)\n", run + 1, runs.back().work, runs.back().login);
  }
  bench::reportRuns(s, runs);
  return 0;
}
