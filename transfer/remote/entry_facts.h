// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// What the list's entries are beyond their names: their sizes and
// modification times, from the server's listing or from the disk. The list
// itself keeps only the names; these stand beside it, looked up by name, so
// a filter that removes entries leaves them right.

#include <filesystem>
#include <optional>
#include <string>

#include "transfer/control/listing_parser.h"
#include "transfer/remote/ftp_window.h"

namespace transfer {

// The size and time of a file on disk; nothing when it is not a plain file
// (a folder, missing, unreadable).
std::optional<EntryFacts> factsOnDisk(const std::filesystem::path& file);

// Keeps the facts of the DIR the control has just listed for List1.
void keepListingFacts(FtpWindow& f);
// The list now shows the files of a folder on disk (local or network).
void keepFolderFacts(FtpWindow& f, const std::string& folder);

// What is known of an entry of the list, by its text ("name", "name/").
std::optional<EntryFacts> factsOfEntry(const FtpWindow& f, const std::string& entry);

// "12 bytes", "1.2 MB (1,234,567 bytes)".
std::string sizeText(long long bytes);
// In the user's time zone, as finely as the listing told it: "2023-01-15",
// "2023-01-15 10:30", "2023-01-15 10:30:05". A day alone stays as the server
// gave it, since shifting it by a zone could name the day before.
std::string timeText(std::int64_t secondsSince1970, TimePrecision precision);

// The tooltip of entry `index` of List1: the name, then its size (or
// "Folder") and its modification time, each when known; empty for an entry
// nothing is known of, like "... go up".
std::string entryToolTip(const FtpWindow& f, int index);

}  // namespace transfer
