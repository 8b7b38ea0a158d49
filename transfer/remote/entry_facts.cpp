// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/entry_facts.h"

#include <sys/stat.h>

#include <cstdio>
#include <ctime>

#include "platform/translation.h"
#include "transfer/control/inet.h"
#include "transfer/remote/remote_name.h"

namespace transfer {
namespace {

// Groups digits by threes from the right. For 1234567 the string has 7 digits, so commas go in at
// 4 and then at 1, giving "1,234,567". Inserting at the higher place first leaves the lower places
// where they were.
std::string withThousands(long long value) {
  std::string digits = std::to_string(value);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

}  // namespace

std::optional<EntryFacts> factsOnDisk(const std::filesystem::path& file) {
  // One stat for both facts, following a link as opening the file would.
  struct stat info {};
  // A failed stat gives nothing, and so does anything that is not a regular file, such as a
  // folder.
  if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
  // Only the whole seconds of the modification time are kept, hence Second precision.
  return EntryFacts{info.st_size, static_cast<std::int64_t>(info.st_mtim.tv_sec), TimePrecision::Second};
}

void keepListingFacts(FtpWindow& f) {
  // Clearing the folder puts factsOfEntry back on the map. Keys get "/" after a folder's name so
  // they match the list's own text for it.
  f.listFacts.folder.clear();
  f.listFacts.byEntry.clear();
  for (const ListingEntry& entry : f.Inet1->ListedEntries())
    f.listFacts.byEntry.emplace(entry.name + (entry.isDirectory ? "/" : ""), entry.facts);
}

void keepFolderFacts(FtpWindow& f, const std::string& folder) {
  // A non-empty folder makes factsOfEntry read the disk instead. With an empty folder the cleared
  // map leaves every entry unknown.
  f.listFacts.byEntry.clear();
  f.listFacts.folder = folder;
}

std::optional<EntryFacts> factsOfEntry(const FtpWindow& f, const std::string& entry) {
  if (!f.listFacts.folder.empty()) {
    // A folder entry has no disk facts here, and a name isSafeRemoteName rejects is never joined
    // to the folder path.
    if (entry.ends_with('/') || !isSafeRemoteName(entry)) return std::nullopt;
    return factsOnDisk(std::filesystem::path(f.listFacts.folder) / entry);
  }
  const auto found = f.listFacts.byEntry.find(entry);
  if (found == f.listFacts.byEntry.end()) return std::nullopt;
  return found->second;
}

std::string sizeText(long long bytes) {
  const std::string exact = platform::fill(
      bytes == 1 ? platform::translate("text", "%1 byte") : platform::translate("text", "%1 bytes"),
      {withThousands(bytes)});
  // Only bytes == 1 takes the singular, so 0 reads "0 bytes". Under 1024 the exact count stands
  // alone.
  if (bytes < 1024) return exact;
  static constexpr const char* kUnits[] = {"KB", "MB", "GB", "TB"};
  double value = static_cast<double>(bytes) / 1024.0;
  std::size_t unit = 0;
  // Divides while another unit is left, so TB is the largest. For 1234567 bytes: 1205.6 KB, then
  // 1.18 MB, printed "1.2 MB".
  while (value >= 1024.0 && unit + 1 < std::size(kUnits)) {
    value /= 1024.0;
    ++unit;
  }
  char shortForm[32];
  std::snprintf(shortForm, sizeof shortForm, "%.1f %s", value, kUnits[unit]);
  return std::string(shortForm) + " (" + exact + ")";
}

std::string timeText(std::int64_t secondsSince1970, TimePrecision precision) {
  const auto moment = static_cast<std::time_t>(secondsSince1970);
  std::tm parts{};
  const bool known = precision == TimePrecision::Day ? gmtime_r(&moment, &parts) != nullptr
                                                     : localtime_r(&moment, &parts) != nullptr;
  // Either conversion failing, or strftime writing nothing, yields "?".
  if (!known) return "?";
  const char* format = precision == TimePrecision::Day      ? "%Y-%m-%d"
                       : precision == TimePrecision::Minute ? "%Y-%m-%d %H:%M"
                                                            : "%Y-%m-%d %H:%M:%S";
  char text[64];
  if (std::strftime(text, sizeof text, format, &parts) == 0) return "?";
  return text;
}

std::string entryToolTip(const FtpWindow& f, int index) {
  // An index outside List1 gives an empty tooltip, as does an entry with no facts.
  if (index < 0 || index >= f.List1.listCount()) return {};
  const std::string& entry = f.List1.items[static_cast<std::size_t>(index)];
  const std::optional<EntryFacts> facts = factsOfEntry(f, entry);
  if (!facts) return {};
  std::string text = printableName(entry);
  // A folder is named as such instead of a size. A file whose size the listing lacked reads "not
  // known".
  if (entry.ends_with('/'))
    text += "\n" + platform::translate("text", "Folder");
  else
    text += "\n" +
            platform::fill(platform::translate("text", "Size: %1"),
                           {facts->size ? sizeText(*facts->size) : platform::translate("text", "not known")});
  if (facts->modified)
    text += "\n" + platform::fill(platform::translate("text", "Modified: %1"),
                                  {timeText(*facts->modified, facts->precision)});
  return text;
}

}  // namespace transfer
