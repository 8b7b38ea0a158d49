// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/listing_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <vector>

#include "platform/text_case.h"

namespace transfer {
namespace {

struct Token {
  std::size_t start;
  std::string_view text;
};

std::vector<Token> tokens(std::string_view line) {
  std::vector<Token> result;
  std::size_t at = 0;
  while (true) {
    at = line.find_first_not_of(' ', at);
    if (at == std::string_view::npos) break;
    const std::size_t end = std::min(line.find(' ', at), line.size());
    result.push_back({at, line.substr(at, end - at)});
    at = end;
  }
  return result;
}

bool isDigit(char c) {
  return c >= '0' && c <= '9';
}

bool isNumber(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), isDigit);
}

// `pattern` uses "9" for a digit; other characters must match as they are.
bool matches(std::string_view text, std::string_view pattern) {
  return text.size() == pattern.size() &&
         std::equal(text.begin(), text.end(), pattern.begin(),
                    [](char t, char p) { return p == '9' ? isDigit(t) : t == p; });
}

bool isDay(std::string_view text) {
  return isNumber(text) && text.size() <= 2;
}

bool isClock(std::string_view text) {
  return matches(text, "99:99") || matches(text, "9:99");
}

// 1 to 12, or 0 for a text that names no month.
unsigned monthOf(std::string_view text) {
  static constexpr std::array<std::string_view, 12> kMonths = {"jan", "feb", "mar", "apr", "may", "jun",
                                                               "jul", "aug", "sep", "oct", "nov", "dec"};
  for (std::size_t i = 0; i < kMonths.size(); ++i) {
    if (platform::equalIgnoringCase(text, kMonths[i])) return static_cast<unsigned>(i + 1);
  }
  return 0;
}

bool isMonth(std::string_view text) {
  return monthOf(text) != 0;
}

// Digits only; nothing for anything else or a number too large.
std::optional<long long> numberOf(std::string_view text) {
  long long value = 0;
  if (!isNumber(text)) return std::nullopt;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

int digitsAt(std::string_view text, std::size_t at, std::size_t count) {
  return static_cast<int>(numberOf(text.substr(at, count)).value_or(-1));
}

// Seconds since 1970 of a UTC date and time; nothing for one that does not exist.
std::optional<std::int64_t> utcSeconds(int year, int month, int day, int hour, int minute, int second) {
  using namespace std::chrono;
  if (month < 1 || day < 1 || hour < 0 || hour > 23 || minute < 0 || minute > 59 || second < 0 || second > 60)
    return std::nullopt;
  const year_month_day date{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)},
                            std::chrono::day{static_cast<unsigned>(day)}};
  if (!date.ok()) return std::nullopt;
  const auto moment = sys_days{date} + hours{hour} + minutes{minute} + seconds{second};
  return duration_cast<seconds>(moment.time_since_epoch()).count();
}

int yearOf(std::int64_t secondsSince1970) {
  using namespace std::chrono;
  const year_month_day date{floor<days>(sys_seconds{seconds{secondsSince1970}})};
  return static_cast<int>(date.year());
}

// "Jan  5 12:00" is within the last year; "Jan  5  2021" names its year.
EntryFacts unixDate(std::string_view month, std::string_view day, std::string_view timeOrYear,
                    std::int64_t now) {
  EntryFacts facts;
  const int m = static_cast<int>(monthOf(month));
  const int d = static_cast<int>(numberOf(day).value_or(0));
  if (!isClock(timeOrYear)) {
    facts.modified = utcSeconds(static_cast<int>(numberOf(timeOrYear).value_or(0)), m, d, 0, 0, 0);
    facts.precision = TimePrecision::Day;
    return facts;
  }
  const std::size_t colon = timeOrYear.find(':');
  const int hour = digitsAt(timeOrYear, 0, colon);
  const int minute = digitsAt(timeOrYear, colon + 1, 2);
  // A server a few time zones ahead may date a file of today in our tomorrow.
  constexpr std::int64_t kAheadAllowed = 24 * 60 * 60;
  const int thisYear = yearOf(now);
  facts.modified = utcSeconds(thisYear, m, d, hour, minute, 0);
  if (!facts.modified || *facts.modified > now + kAheadAllowed)
    facts.modified = utcSeconds(thisYear - 1, m, d, hour, minute, 0);
  facts.precision = TimePrecision::Minute;
  return facts;
}

// "2023-01-15" and "10:30".
EntryFacts isoDate(std::string_view date, std::string_view clock) {
  EntryFacts facts;
  const std::size_t colon = clock.find(':');
  facts.modified = utcSeconds(digitsAt(date, 0, 4), digitsAt(date, 5, 2), digitsAt(date, 8, 2),
                              digitsAt(clock, 0, colon), digitsAt(clock, colon + 1, 2), 0);
  facts.precision = TimePrecision::Minute;
  return facts;
}

// "20230115103000" or with fractions ("20230115103000.123").
std::optional<std::int64_t> mlsdTime(std::string_view text) {
  if (text.size() < 14 || !isNumber(text.substr(0, 14))) return std::nullopt;
  return utcSeconds(digitsAt(text, 0, 4), digitsAt(text, 4, 2), digitsAt(text, 6, 2), digitsAt(text, 8, 2),
                    digitsAt(text, 10, 2), digitsAt(text, 12, 2));
}

bool isTimeOrYear(std::string_view text) {
  return isClock(text) || matches(text, "9999");
}

bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  return text.size() >= prefix.size() && platform::equalIgnoringCase(text.substr(0, prefix.size()), prefix);
}

bool isSpecialName(std::string_view name) {
  return name.empty() || name == "." || name == "..";
}

std::string_view withoutCarriageReturn(std::string_view line) {
  while (!line.empty() && (line.back() == '\r' || line.back() == '\n'))
    line.remove_suffix(1);
  return line;
}

bool isUnixMode(std::string_view mode) {
  static constexpr std::string_view kTypes = "-dlbcps";
  static constexpr std::string_view kRights = "-rwxsStTlL";
  if (mode.size() == 11 && std::string_view("+@.").find(mode[10]) != std::string_view::npos)
    mode.remove_suffix(1);
  return mode.size() == 10 && kTypes.find(mode[0]) != std::string_view::npos &&
         std::all_of(mode.begin() + 1, mode.end(),
                     [](char c) { return kRights.find(c) != std::string_view::npos; });
}

// "drwxr-xr-x 2 owner group 4096 Jan  1 12:00 name"; the owner or group may be
// missing or hold a blank, so the name is found after the size and date
// rather than by column. It starts right after the one blank that ends the
// time or year: a blank beyond that one is the name's own.
std::optional<ListingEntry> parseUnixLine(std::string_view line, std::int64_t now) {
  const std::vector<Token> t = tokens(line);
  if (t.size() < 5 || !isUnixMode(t[0].text)) return std::nullopt;
  std::optional<std::size_t> dateEnd;
  EntryFacts facts;
  for (std::size_t i = 2; i + 2 < t.size() && !dateEnd; ++i) {
    if (!isNumber(t[i - 1].text)) continue;
    if (isMonth(t[i].text) && isDay(t[i + 1].text) && isTimeOrYear(t[i + 2].text)) {
      dateEnd = i + 2;
      facts = unixDate(t[i].text, t[i + 1].text, t[i + 2].text, now);
    } else if (matches(t[i].text, "9999-99-99") && isClock(t[i + 1].text)) {
      dateEnd = i + 1;
      facts = isoDate(t[i].text, t[i + 1].text);
    }
    if (dateEnd) facts.size = numberOf(t[i - 1].text);
  }
  if (!dateEnd) return std::nullopt;
  const std::size_t nameStart = t[*dateEnd].start + t[*dateEnd].text.size() + 1;
  std::string_view name = nameStart < line.size() ? line.substr(nameStart) : std::string_view();
  const bool isLink = t[0].text[0] == 'l';
  if (isLink) name = name.substr(0, name.find(" -> "));
  if (isSpecialName(name)) return std::nullopt;
  // A folder's or a link's "size" is that of its own record, not of what it holds.
  if (t[0].text[0] != '-') facts.size.reset();
  return ListingEntry{std::string(name), t[0].text[0] == 'd', isLink, facts};
}

// "01-15-23  10:30AM       <DIR>          name" or "...  1234 name". IIS puts
// ten blanks after "<DIR>" and one after a size; a blank beyond those is the
// name's own. Servers that pad less are read up to the first non-blank.
std::optional<ListingEntry> parseDosLine(std::string_view line) {
  static constexpr std::size_t kBlanksAfterDir = 10;
  const std::vector<Token> t = tokens(line);
  if (t.size() < 4) return std::nullopt;
  const std::string_view date = t[0].text;
  if (!matches(date, "99-99-99") && !matches(date, "99-99-9999")) return std::nullopt;
  std::string_view time = t[1].text;
  if (time.size() == 7 && (platform::equalIgnoringCase(time.substr(5), "AM") ||
                           platform::equalIgnoringCase(time.substr(5), "PM")))
    time.remove_suffix(2);
  if (!isClock(time)) return std::nullopt;
  const bool isDirectory = platform::equalIgnoringCase(t[2].text, "<DIR>");
  EntryFacts facts;
  if (!isDirectory) {
    std::string size(t[2].text);
    std::erase(size, ',');
    if (!isNumber(size)) return std::nullopt;
    facts.size = numberOf(size);
  }
  // Two-digit years as Windows writes them: 70 to 99 are the 1900s.
  int year = digitsAt(date, 6, date.size() - 6);
  if (date.size() == 8) year += year < 70 ? 2000 : 1900;
  const std::size_t colon = time.find(':');
  int hour = digitsAt(time, 0, colon);
  if (time.size() < t[1].text.size()) {
    const bool pm = platform::equalIgnoringCase(t[1].text.substr(t[1].text.size() - 2), "PM");
    hour = hour % 12 + (pm ? 12 : 0);
  }
  facts.modified =
      utcSeconds(year, digitsAt(date, 0, 2), digitsAt(date, 3, 2), hour, digitsAt(time, colon + 1, 2), 0);
  facts.precision = TimePrecision::Minute;
  const std::size_t fieldEnd = t[2].start + t[2].text.size();
  const std::size_t blanks = t[3].start - fieldEnd;
  const std::string_view name = line.substr(fieldEnd + (isDirectory ? std::min(blanks, kBlanksAfterDir) : 1));
  if (isSpecialName(name)) return std::nullopt;
  return ListingEntry{std::string(name), isDirectory, false, facts};
}

}  // namespace

// "type=dir;modify=20230115103000;perm=el; name": facts, each ended by ";",
// one blank, the name. A fact may hold a blank (a link's target, a group
// name), so the name starts after the first "; "; a line that starts with the
// blank has no facts.
std::optional<ListingEntry> parseMlsdLine(std::string_view line) {
  line = withoutCarriageReturn(line);
  std::size_t blank = 0;
  if (!line.starts_with(' ')) {
    blank = line.find("; ");
    blank = blank == std::string_view::npos ? line.find(' ') : blank + 1;
  }
  if (blank == std::string_view::npos) return std::nullopt;
  const std::string_view facts = line.substr(0, blank);
  const std::string_view name = line.substr(blank + 1);
  if ((!facts.empty() && facts.find('=') == std::string_view::npos) || isSpecialName(name))
    return std::nullopt;

  ListingEntry entry{std::string(name), false, false, {}};
  std::optional<long long> size;
  std::size_t at = 0;
  while (at < facts.size()) {
    const std::size_t end = std::min(facts.find(';', at), facts.size());
    const std::string_view fact = facts.substr(at, end - at);
    at = end + 1;
    const std::size_t equals = fact.find('=');
    if (equals == std::string_view::npos) continue;
    const std::string_view key = fact.substr(0, equals);
    if (platform::equalIgnoringCase(key, "size")) size = numberOf(fact.substr(equals + 1));
    if (platform::equalIgnoringCase(key, "modify")) entry.facts.modified = mlsdTime(fact.substr(equals + 1));
    if (!platform::equalIgnoringCase(key, "type")) continue;
    const std::string_view type = fact.substr(equals + 1);
    if (platform::equalIgnoringCase(type, "cdir") || platform::equalIgnoringCase(type, "pdir"))
      return std::nullopt;
    entry.isDirectory = platform::equalIgnoringCase(type, "dir");
    // "OS.unix=slink:/target" or "OS.unix=symlink": the target's kind is not told.
    entry.isLink =
        startsWithIgnoringCase(type, "OS.unix=slink") || startsWithIgnoringCase(type, "OS.unix=symlink");
  }
  if (!entry.isDirectory) entry.facts.size = size;
  return entry;
}

std::optional<ListingEntry> parseListLine(std::string_view line, std::int64_t now) {
  line = withoutCarriageReturn(line);
  if (auto entry = parseUnixLine(line, now)) return entry;
  return parseDosLine(line);
}

std::vector<ListingEntry> parseListing(std::string_view raw, ListingFormat format, std::int64_t now) {
  std::vector<ListingEntry> entries;
  std::size_t at = 0;
  while (at < raw.size()) {
    const std::size_t end = std::min(raw.find('\n', at), raw.size());
    const std::string_view line = raw.substr(at, end - at);
    at = end + 1;
    auto entry = format == ListingFormat::Mlsd ? parseMlsdLine(line) : parseListLine(line, now);
    // A carriage return inside a name would split it into two names of the
    // list, each perhaps naming another file.
    if (!entry || entry->name.find('\r') != std::string::npos) continue;
    entries.push_back(std::move(*entry));
  }
  return entries;
}

std::string formatEntries(const std::vector<ListingEntry>& entries) {
  std::string result;
  for (const ListingEntry& entry : entries) {
    result += entry.name;
    if (entry.isDirectory) result += '/';
    result += "\r\n";
  }
  return result;
}

std::string formatListing(std::string_view raw, ListingFormat format) {
  return formatEntries(parseListing(raw, format));
}

}  // namespace transfer
