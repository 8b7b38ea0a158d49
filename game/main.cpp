// SPDX-License-Identifier: GPL-3.0-or-later
#include <memory>
#include <optional>

#include "game/table.h"
#include "game/table_startup.h"
#include "platform/instance_lock.h"
#include "platform/paths.h"
#include "platform/qt/application.h"
#include "platform/random_source.h"
#include "platform/translation.h"

int main(int argc, char** argv) {
  // These three live outside the callback, which captures them by reference. This keeps the random
  // source, table and lock alive for as long as runApplication runs.
  platform::ClockSeededRandom random;
  std::unique_ptr<game::Table> table;
  std::optional<platform::InstanceLock> lock;
  return platform::qt::runApplication(
      argc, argv, "Tavorin", QT_TRANSLATE_NOOP("text", "Twenty-one against the dealer."),
      [&](platform::Host& host) -> platform::Form& {
        // The table is built before the lock is checked, because the callback must hand back a
        // form even when the program is about to end.
        table = std::make_unique<game::Table>(host, random,
                                              platform::assetFolder("tavorin", TAVORIN_BUILD_ASSET_DIR),
                                              platform::dataFolder("tavorin"));
        // A second table on the same player file would overwrite the first one's bank.
        lock.emplace(platform::dataFolder("tavorin") / "tavorin.lock");
        // A second instance shows the message and ends, but still returns the table without
        // tableLoad, so it never reads the player file.
        if (lock->state() == platform::InstanceLock::State::HeldByOther) {
          host.messageBox(QT_TRANSLATE_NOOP("text", "Tavorin is already running."),
                          platform::MessageButtons::Ok);
          host.endProgram();
          return *table;
        }
        game::tableLoad(*table);
        return *table;
      });
}
