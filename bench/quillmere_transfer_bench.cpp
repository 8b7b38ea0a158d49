// SPDX-License-Identifier: GPL-3.0-or-later
// Times Quillmere's transfers through the FTP form's own handlers, headless,
// against a running FTP server: the same clicks a person makes, with the real
// transfer control, but no window to refresh. The floor under the figure of
// the real window (qt/quillmere_transfer_window_bench). Arguments: see
// support/transfer_run.h.

#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "support/headless_host.h"
#include "support/transfer_run.h"
#include "transfer/local/ftp_startup.h"
#include "transfer/local/quillmere.h"

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  const bench::TransferSettings s = bench::transferSettings(argc, argv);
  std::vector<bench::Timed> runs;
  for (int run = 0; run < s.runs; ++run) {
    const fs::path data = fs::temp_directory_path() / ("quillmere-bench-" + std::to_string(::getpid()));
    fs::create_directories(data);
    {
      bench::HeadlessHost host;
      transfer::Quillmere program(host, "/nonexistent", data, s.local);
      transfer::FTP& f = program.window;
      transfer::ftpLoad(f);
      host.useTimer(f.Timer1);
      bench::fillForm(f, s);
      const bench::Clicks clicks{[](platform::Control& button) { button.click(); }, [] {},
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
