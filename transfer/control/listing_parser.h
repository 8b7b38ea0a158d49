// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Reads the folder listings FTP servers send: MLSD fact lines, and LIST lines
// in Unix ("ls -l") or DOS/Windows (IIS) form.

#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace transfer {

// How finely a listing tells a modification time: MLSD to the second, a
// recent LIST line to the minute, an older one (a year, no time) to the day.
enum class TimePrecision { Second, Minute, Day };

// The size and modification time a listing gives for an entry, each missing
// when the line does not tell it. Times are seconds since 1970 in UTC, as
// MLSD gives them; a LIST time is read as UTC too, which most servers use.
struct EntryFacts {
  std::optional<long long> size;
  std::optional<std::int64_t> modified;
  TimePrecision precision = TimePrecision::Second;
  friend bool operator==(const EntryFacts&, const EntryFacts&) = default;
};

// A name is kept byte for byte, blanks at either end included: a name the
// server did not send would fetch nothing, or another file.
struct ListingEntry {
  std::string name;
  bool isDirectory = false;
  // A link whose target the listing does not tell: a folder or a file, or
  // missing. Only changing into it can tell.
  bool isLink = false;
  EntryFacts facts;
};

// Each returns nothing for a line to skip: ".", "..", the current and parent
// folder facts, "total N" and anything that does not parse. A LIST date
// without a year ("Jan  5 12:00") lies within the year before `now`.
std::optional<ListingEntry> parseMlsdLine(std::string_view line);
std::optional<ListingEntry> parseListLine(std::string_view line, std::int64_t now = std::time(nullptr));

enum class ListingFormat { Mlsd, List };

// The entries of a listing in the server's order, without those no list can
// hold (a carriage return inside the name).
std::vector<ListingEntry> parseListing(std::string_view raw, ListingFormat format,
                                       std::int64_t now = std::time(nullptr));

// The listing as the forms read it: "name\r\n" per entry, a folder's name
// ending in "/". A link still untold reads as a file.
std::string formatEntries(const std::vector<ListingEntry>& entries);
std::string formatListing(std::string_view raw, ListingFormat format);

}  // namespace transfer
