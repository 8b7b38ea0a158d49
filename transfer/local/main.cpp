// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>

#include "platform/paths.h"
#include "platform/qt/application.h"
#include "platform/translation.h"
#include "transfer/local/ftp_startup.h"
#include "transfer/local/quillmere.h"

int main(int argc, char** argv) {
  // The program is held outside the factory so that the window it returns by reference lives for
  // as long as runApplication runs.
  std::unique_ptr<transfer::Quillmere> program;
  return platform::qt::runApplication(
      argc, argv, "Quillmere",
      QT_TRANSLATE_NOOP("text", "Downloads and uploads files on FTP servers and network folders."),
      [&](platform::Host& host) -> platform::Form& {
        program = std::make_unique<transfer::Quillmere>(
            host, platform::assetFolder("quillmere", QUILLMERE_BUILD_ASSET_DIR),
            platform::dataFolder("quillmere"), platform::downloadsFolder());
        // The window is loaded before it is handed back to be shown.
        transfer::ftpLoad(program->window);
        return program->window;
      });
}
