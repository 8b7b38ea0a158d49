// SPDX-License-Identifier: GPL-3.0-or-later
#include "game/statistics/statistics_book.h"

#include <system_error>

#include "game/statistics/statistics_file.h"
#include "game/table.h"
#include "platform/translation.h"

namespace game {

std::filesystem::path statisticsFilePath(const Table& t) {
  // The statistics file always sits in the data folder under one fixed name.
  return t.dataFolder / kStatisticsFileName;
}

void recordDeal(Table& t, const DealRecord& deal) {
  // Only appends in play order; nothing reaches disk until saveStatisticsOnLeaving or a reset
  // writes the file.
  t.statistics.deals.push_back(deal);
}

void readEarlierDeals(Table& t) {
  StatisticsBook& book = t.statistics;
  // The file is read at most once per run: later calls return here whatever the first outcome was,
  // so a failed read is not retried.
  if (book.earlierRead) return;
  book.earlierRead = true;
  const std::filesystem::path file = statisticsFilePath(t);
  StatisticsRead read = readStatisticsFile(file);
  switch (read.outcome) {
    case StatisticsRead::Outcome::Read:
      break;
    case StatisticsRead::Outcome::Missing:
      // With no file there are no earlier deals; the next save writes a new file holding only this
      // run's deals.
      return;
    case StatisticsRead::Outcome::Unreadable:
      // While this is set, saving on leaving skips the write, so the file that could not be read
      // is not replaced.
      book.keepFileAsItIs = true;
      t.host.messageBox(platform::fill(platform::translate("text",
                                                           "Your statistics could not be read from %1 (%2). "
                                                           "This game keeps statistics of its own deals only "
                                                           "and leaves that file as it is."),
                                       {file.string(), read.reason}),
                        platform::MessageButtons::Ok);
      return;
    case StatisticsRead::Outcome::Damaged: {
      // Set aside rather than overwritten, so nothing of it is lost.
      std::filesystem::path aside = file;
      aside += ".damaged";
      std::error_code failed;
      // The error_code form reports a failed rename instead of throwing.
      std::filesystem::rename(file, aside, failed);
      t.host.messageBox(
          failed ? platform::fill(platform::translate("text",
                                                      "Your statistics in %1 are damaged (%2). They start "
                                                      "again from nothing."),
                                  {file.string(), read.reason})
                 : platform::fill(platform::translate("text",
                                                      "Your statistics in %1 are damaged (%2). They start "
                                                      "again from nothing; the damaged file is kept as %3."),
                                  {file.string(), read.reason, aside.string()}),
          platform::MessageButtons::Ok);
      // A damaged file that could not be moved aside must not be overwritten; once it is moved,
      // the next save writes a fresh file in its place.
      if (failed) book.keepFileAsItIs = true;
      return;
    }
  }
  // Earlier deals go first and this run's after them, so the book stays in play order.
  read.deals.insert(read.deals.end(), book.deals.begin(), book.deals.end());
  // This keeps sessionStart on this run's first deal. For example, 40 deals read plus 3 recorded
  // gives 43 − 3 = 40, so sessionStart moves from 0 to 40.
  book.sessionStart += read.deals.size() - book.deals.size();
  book.deals = std::move(read.deals);
}

std::string saveStatisticsOnLeaving(Table& t) {
  readEarlierDeals(t);
  // Reading first merges the earlier deals, so the write does not drop them. An empty return means
  // there is nothing to tell the player.
  if (t.statistics.keepFileAsItIs || writeStatisticsFile(statisticsFilePath(t), t.statistics.deals))
    return {};
  return platform::fill(platform::translate("text", "Your statistics could not be saved to %1."),
                        {statisticsFilePath(t).string()});
}

bool resetStatistics(Table& t) {
  // Settles the one read of earlier deals before the reset, so it cannot run afterwards.
  readEarlierDeals(t);
  const std::filesystem::path file = statisticsFilePath(t);
  // The file is emptied down to its header before memory is cleared. On a failed write the book is
  // left exactly as it was.
  if (!writeStatisticsFile(file, {})) {
    t.host.messageBox(platform::fill(platform::translate("text",
                                                         "Your statistics could not be reset: %1 could "
                                                         "not be written."),
                                     {file.string()}),
                      platform::MessageButtons::Ok);
    return false;
  }
  t.statistics.deals.clear();
  t.statistics.sessionStart = 0;
  // The file now holds a valid empty book, so leaving may write over it again.
  t.statistics.keepFileAsItIs = false;
  return true;
}

}  // namespace game
