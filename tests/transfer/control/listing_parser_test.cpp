// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/listing_parser.h"

#include <gtest/gtest.h>

#include <ctime>
#include <string>
#include <vector>

#include "support/row_name.h"

namespace transfer {
namespace {

// "name" for a file, "name/" for a folder, "name@" for a link of untold
// kind, "-" for a skipped line. Blanks stay where the name has them.
std::string shown(const std::optional<ListingEntry>& entry) {
  // A folder that is also a link would read "name/@"; the rows below expect at most one mark.
  if (!entry) return "-";
  return entry->name + (entry->isDirectory ? "/" : "") + (entry->isLink ? "@" : "");
}

// A raw listing line and the form shown() should make of it.
struct LineCase {
  std::string name;
  std::string line;
  std::string expected;
};

// Prints the row name with the quoted line, so a failing case shows its input.
void PrintTo(const LineCase& row, std::ostream* out) {
  *out << row.name << ": \"" << row.line << "\"";
}

class RemoteMlsdLineTest : public ::testing::TestWithParam<LineCase> {};

// The rows show how an MLSD line is read. The facts run up to the first "; ", so a blank inside a
// fact and "=" or ";" inside the name stay where they belong. A line starting with a blank has no
// facts, and exactly one blank before the name is dropped while the rest, and any trailing blanks,
// are kept. Fact names and values match in any case, and a final CR is removed. Lines of type cdir
// or pdir, or with no "; " at all, are skipped.
TEST_P(RemoteMlsdLineTest, ReadsTypeAndName) {
  EXPECT_EQ(shown(parseMlsdLine(GetParam().line)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RemoteMlsdLineTest,
    ::testing::Values(
        LineCase{"File", "type=file;size=1024;modify=20230115103000;perm=adfrw; report.pdf", "report.pdf"},
        LineCase{"Folder", "type=dir;modify=20230115103000;perm=flcdmpe; pub", "pub/"},
        LineCase{"PyftpdlibFolder",
                 "modify=20231209233839;perm=eldfmMTcp;size=4096;type=dir;unique=fe00ga7a0af; sub", "sub/"},
        LineCase{"CurrentFolder", "type=cdir;modify=20230115103000;perm=el; .", "-"},
        LineCase{"CurrentFolderByPath", "type=cdir;perm=el; /home/ftp", "-"},
        LineCase{"ParentFolder", "type=pdir;modify=20230115103000;perm=el; ..", "-"},
        LineCase{"NameWithBlanks", "type=file;size=12; annual report 2023.txt", "annual report 2023.txt"},
        LineCase{"NameWithFactCharacters", "type=file;size=1; a=b;c.txt", "a=b;c.txt"},
        LineCase{"UpperCaseFacts", "Type=DIR;Modify=20230115103000; Docs", "Docs/"},
        LineCase{"CarriageReturn", "type=file;size=3; a.txt\r", "a.txt"},
        LineCase{"UnixSymlinkType", "type=OS.unix=slink:/srv/files;perm=r; latest", "latest@"},
        LineCase{"SlinkToAFolder", "type=OS.unix=slink:/pub;modify=20261211043100;perm=el; link-dir",
                 "link-dir@"},
        LineCase{"SymlinkWithoutTarget", "type=OS.unix=symlink;size=3; link-dir", "link-dir@"},
        LineCase{"SlinkTargetWithBlank", "type=OS.unix=slink:/srv/my files;perm=r; latest", "latest@"},
        LineCase{"LeadingBlankInName", "type=file;size=6;modify=20261211043100;  lead.txt", " lead.txt"},
        LineCase{"TrailingBlankInName", "type=file;size=6; trail.txt ", "trail.txt "},
        LineCase{"BlankInsideAFact", "type=file;UNIX.groupname=Domain Users;size=3; x.txt", "x.txt"},
        LineCase{"FactlessName", " plain.txt", "plain.txt"},
        LineCase{"FactlessNameWithSeparator", " a; b.txt", "a; b.txt"},
        LineCase{"ParentFolderByPath", "type=pdir;perm=el; /home", "-"},
        LineCase{
            "PureFtpdCurrentFolder",
            "type=cdir;sizd=4096;modify=20261211043100;UNIX.mode=0755;UNIX.uid=0;UNIX.gid=0;unique=803g2; .",
            "-"},
        LineCase{"NoTypeFact", "size=10;perm=r; plain", "plain"},
        LineCase{"UnixListLine", "drwxr-xr-x   2 ftp ftp 4096 Jan 15 10:30 pub", "-"},
        LineCase{"NoName", "type=file;size=3;", "-"}),
    testing_support::RowName());

// The rows show how LIST lines are read. A Unix line must have a numeric size and is read through
// its date or year, after which exactly one blank is dropped, so a name that looks like a date
// stays whole. A missing group, a blank inside the group and an ACL "+" are handled. Links end at
// " -> ". Dos lines use <DIR> or a size that may contain commas. ".", "..", "total" and server
// replies are skipped.
class RemoteListLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(RemoteListLineTest, ReadsTypeAndName) {
  EXPECT_EQ(shown(parseListLine(GetParam().line)), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Lines, RemoteListLineTest,
    ::testing::Values(
        LineCase{"UnixFile", "-rw-r--r--   1 ftp      ftp          1234 Jan 15 10:30 readme.txt",
                 "readme.txt"},
        LineCase{"UnixFolderWithYear", "drwxr-xr-x   2 ftp      ftp          4096 Mar  3  2021 pub", "pub/"},
        LineCase{"UnixSymlink",
                 "lrwxrwxrwx   1 root     root           11 Feb  2 09:15 latest -> release-2.1", "latest@"},
        LineCase{"UnixSymlinkWithBlanks", "lrwxrwxrwx 1 u g 9 Feb  2 09:15 my link -> the target",
                 "my link@"},
        LineCase{"UnixSymlinkToAFolder", "lrwxrwxrwx 1 ftp ftp 3 Dec 11 04:31 link-dir -> pub", "link-dir@"},
        LineCase{"UnixLeadingBlank", "-rw-r--r--    1 ftp      ftp             6 Dec 11 04:31  lead.txt",
                 " lead.txt"},
        LineCase{"UnixTrailingBlank", "-rw-r--r--    1 ftp      ftp             6 Dec 11 04:31 trail.txt ",
                 "trail.txt "},
        LineCase{"UnixYearLeadingBlank", "-rw-r--r--    1 ftp      ftp             6 Dec 11  2025  lead.txt",
                 " lead.txt"},
        LineCase{"UnixFolderLeadingBlanks", "drwxr-xr-x    2 ftp      ftp          4096 Dec 11 04:31   two",
                 "  two/"},
        LineCase{"UnixNumericOwnersAndYear",
                 "-rw-r--r--    1 1001     1001      5242880 Mar 14  2019 big.iso", "big.iso"},
        LineCase{"UnixBlankInGroup", "-rw-r--r--   1 alice    Domain Users     1024 Jun  5 13:45 report.docx",
                 "report.docx"},
        LineCase{"UnixBlankInGroupLeadingBlank",
                 "-rw-r--r--   1 alice    Domain Users        6 Jun  5 13:45  x", " x"},
        LineCase{"UnixDanglingLink",
                 "lrwxrwxrwx    1 0        0               7 Dec 11 04:31 gone -> nowhere", "gone@"},
        LineCase{"UnixIsoDateLeadingBlank", "-rw-r--r-- 1 u g 99 2026-12-11 04:31  iso.txt", " iso.txt"},
        LineCase{"UnixCurrentFolder", "drwxr-xr-x   5 ftp ftp 4096 Jan 15 10:30 .", "-"},
        LineCase{"UnixParentFolder", "drwxr-xr-x  12 ftp ftp 4096 Jan 15 10:30 ..", "-"},
        LineCase{"UnixTotal", "total 24", "-"},
        LineCase{"UnixNameWithBlanks", "-rw-r--r--   1 root root 10 Dec 09 23:38 with  two blanks.bin",
                 "with  two blanks.bin"},
        LineCase{"UnixNameLikeADate", "-rw-r--r-- 1 u g 10 Jan  1  2020 Jan 1 12:00 notes",
                 "Jan 1 12:00 notes"},
        LineCase{"UnixWithoutGroup", "-rw-r--r--   1 owner     1234 Jan 15 10:30 solo.txt", "solo.txt"},
        LineCase{"UnixNumericOwner", "drwxr-xr-x    2 1000     1000         4096 Jan 15 10:30 uploads",
                 "uploads/"},
        LineCase{"UnixAclMarker", "drwxr-xr-x+  3 alice staff 4096 Jan 15 10:30 shared", "shared/"},
        LineCase{"UnixIsoDate", "-rw-r--r-- 1 u g 99 2023-01-15 10:30 iso.txt", "iso.txt"},
        LineCase{"UnixCarriageReturn", "drwxr-xr-x 2 u g 4096 Jan 15 10:30 incoming\r", "incoming/"},
        LineCase{"UnixSizeNotANumber", "-rw-r--r-- 1 u g big Jan 15 10:30 x", "-"},
        LineCase{"DosFolder", "01-15-23  10:30AM       <DIR>          Program Files", "Program Files/"},
        LineCase{"DosFile", "01-15-23  10:31PM              1048576 setup.exe", "setup.exe"},
        LineCase{"DosFourDigitYearAndCommas", "01-15-2023  22:31       1,048,576 data file.zip",
                 "data file.zip"},
        LineCase{"DosShortPadding", "12-11-26  04:31AM  <DIR>  x", "x/"},
        LineCase{"DosFolderLeadingBlank", "12-11-26  04:31AM       <DIR>           x", " x/"},
        LineCase{"DosFileLeadingBlank", "12-11-26  04:31AM                    6  lead.txt", " lead.txt"},
        LineCase{"DosFileTrailingBlank", "12-11-26  04:31AM                    6 trail.txt ", "trail.txt "},
        LineCase{"DosCurrentFolder", "01-15-23  10:30AM       <DIR>          .", "-"},
        LineCase{"ServerReply", "226 Transfer complete", "-"}, LineCase{"Empty", "", "-"}),
    testing_support::RowName());

// "size modified/precision" with the time in UTC, "?" for what is not told.
std::string factsShown(const std::optional<ListingEntry>& entry) {
  // Shows the size or "?", then the UTC time and its precision. kPrecision is indexed by the
  // precision enum's value, so its order must match seconds, minutes, days.
  if (!entry) return "-";
  std::string text = entry->facts.size ? std::to_string(*entry->facts.size) : "?";
  if (!entry->facts.modified) return text + " ?";
  const std::time_t moment = static_cast<std::time_t>(*entry->facts.modified);
  std::tm utc{};
  gmtime_r(&moment, &utc);
  char when[32];
  std::strftime(when, sizeof when, "%Y-%m-%d %H:%M:%S", &utc);
  static constexpr const char* kPrecision[] = {"s", "min", "day"};
  return text + " " + when + "/" + kPrecision[static_cast<int>(entry->facts.precision)];
}

struct FactsCase {
  std::string name;
  ListingFormat format;
  std::string line;
  std::string expected;
};

void PrintTo(const FactsCase& row, std::ostream* out) {
  *out << row.name << ": \"" << row.line << "\"";
}

class RemoteListingFactsTest : public ::testing::TestWithParam<FactsCase> {};

// 2026-12-13 04:00:00 UTC: a LIST date without a year is at most a day ahead of it.
constexpr std::int64_t kNow = 1797134400;

// Only LIST lines need the reference moment, to give a yearless Unix date its year.
TEST_P(RemoteListingFactsTest, ReadsSizeAndTime) {
  const FactsCase& row = GetParam();
  const auto entry =
      row.format == ListingFormat::Mlsd ? parseMlsdLine(row.line) : parseListLine(row.line, kNow);
  EXPECT_EQ(factsShown(entry), row.expected);
}

// MLSD fractions of a second are cut off. A folder's size, an unparsable modify value and a size
// too large to hold each become "?". A yearless Unix date takes kNow's year unless it would fall
// more than a day after kNow, in which case it takes the year before; a line with a year has only
// day precision. Links and folders carry no size. A Dos 12AM time reads as hour 0, and a two-digit
// year may land in either century.
INSTANTIATE_TEST_SUITE_P(
    Lines, RemoteListingFactsTest,
    ::testing::Values(
        FactsCase{"MlsdFile", ListingFormat::Mlsd, "type=file;size=1024;modify=20230115103000; a.pdf",
                  "1024 2023-01-15 10:30:00/s"},
        FactsCase{"MlsdFractionOfASecond", ListingFormat::Mlsd,
                  "modify=20230115103059.123;size=7;type=file; b", "7 2023-01-15 10:30:59/s"},
        FactsCase{"MlsdFolderSizeIsNotItsContents", ListingFormat::Mlsd,
                  "modify=20231209233839;perm=el;size=4096;type=dir; sub", "? 2023-12-09 23:38:39/s"},
        FactsCase{"MlsdNoFacts", ListingFormat::Mlsd, " plain.txt", "? ?"},
        FactsCase{"MlsdBadDate", ListingFormat::Mlsd, "type=file;size=1;modify=20231340000000; x", "1 ?"},
        FactsCase{"MlsdHugeSize", ListingFormat::Mlsd, "type=file;size=99999999999999999999999; x", "? ?"},
        FactsCase{"UnixRecentThisYear", ListingFormat::List,
                  "-rw-r--r--   1 ftp ftp 1234 Jan 15 10:30 readme.txt", "1234 2026-01-15 10:30:00/min"},
        FactsCase{"UnixRecentLastYear", ListingFormat::List, "-rw-r--r-- 1 ftp ftp 5 Dec 20 08:00 late.txt",
                  "5 2025-12-20 08:00:00/min"},
        FactsCase{"UnixTomorrowInAnotherZone", ListingFormat::List,
                  "-rw-r--r-- 1 ftp ftp 5 Dec 13 20:00 soon.txt", "5 2026-12-13 20:00:00/min"},
        FactsCase{"UnixYear", ListingFormat::List, "-rw-r--r-- 1 1001 1001 5242880 Mar 14  2019 big.iso",
                  "5242880 2019-03-14 00:00:00/day"},
        FactsCase{"UnixFolderHasNoSize", ListingFormat::List, "drwxr-xr-x 2 ftp ftp 4096 Mar  3  2021 pub",
                  "? 2021-03-03 00:00:00/day"},
        FactsCase{"UnixLinkHasNoSize", ListingFormat::List, "lrwxrwxrwx 1 r r 11 Feb  2 09:15 latest -> x",
                  "? 2026-02-02 09:15:00/min"},
        FactsCase{"UnixIsoDate", ListingFormat::List, "-rw-r--r-- 1 u g 99 2023-01-15 10:30 iso.txt",
                  "99 2023-01-15 10:30:00/min"},
        FactsCase{"UnixLeapDay", ListingFormat::List, "-rw-r--r-- 1 u g 1 Feb 29  2024 leap",
                  "1 2024-02-29 00:00:00/day"},
        FactsCase{"DosFileAfternoon", ListingFormat::List, "01-15-23  10:31PM              1048576 setup.exe",
                  "1048576 2023-01-15 22:31:00/min"},
        FactsCase{"DosMidnight", ListingFormat::List, "01-15-23  12:05AM                    3 a.txt",
                  "3 2023-01-15 00:05:00/min"},
        FactsCase{"DosLastCentury", ListingFormat::List, "12-31-99  11:59PM  <DIR>  old",
                  "? 1999-12-31 23:59:00/min"},
        FactsCase{"DosFourDigitYear", ListingFormat::List, "01-15-2023  22:31       1,048,576 data.zip",
                  "1048576 2023-01-15 22:31:00/min"}),
    testing_support::RowName());

// The last line ends in LF alone and is still read. The output keeps the server's order and uses
// CR LF throughout.
TEST(RemoteListingTest, FormatsMlsdInServerOrderWithoutCurrentAndParent) {
  const std::string raw =
      "type=cdir;perm=el; .\r\n"
      "type=pdir;perm=el; ..\r\n"
      "type=file;size=3; zeta.txt\r\n"
      "type=dir;perm=el; alpha\r\n"
      "type=file;size=0; my notes.txt\n";
  EXPECT_EQ(formatListing(raw, ListingFormat::Mlsd), "zeta.txt\r\nalpha/\r\nmy notes.txt\r\n");
}

// Unix and Dos lines in one listing are each read by their own form, while the total line, "." and
// an unreadable line drop out.
TEST(RemoteListingTest, FormatsListSkippingTotalAndUnreadableLines) {
  const std::string raw =
      "total 12\r\n"
      "drwxr-xr-x   2 ftp ftp 4096 Jan 15 10:30 .\r\n"
      "-rw-r--r--   1 ftp ftp   12 Jan 15 10:30 b.txt\r\n"
      "this is no listing line\r\n"
      "drwxr-xr-x   2 ftp ftp 4096 Jan 15 10:30 a dir\r\n"
      "01-15-23  10:30AM       <DIR>          dos dir\r\n";
  EXPECT_EQ(formatListing(raw, ListingFormat::List), "b.txt\r\na dir/\r\ndos dir/\r\n");
}

// Split by the list's rule, such a name would become two names, each perhaps
// naming another file.
TEST(RemoteListingTest, LeavesOutNamesWithACarriageReturn) {
  // Only the entry whose name holds the CR is dropped; the line after it is still listed.
  EXPECT_EQ(formatListing("type=file; a\rb.txt\r\ntype=file; c.txt\r\n", ListingFormat::Mlsd), "c.txt\r\n");
  EXPECT_EQ(formatListing("01-15-23  10:30AM  <DIR>  x\rdocs\r\n-rw-r--r-- 1 o g 1 Jan 1 12:00 c.txt\r\n",
                          ListingFormat::List),
            "c.txt\r\n");
}

// Until someone changes into it, a link of untold kind reads as a file.
TEST(RemoteListingTest, KeepsLinksApartAndFormatsThemAsFiles) {
  // parseListing keeps isLink, which the formatted text loses: the link is written with no "/"
  // mark, and the leading blank of the second name survives.
  const std::string raw =
      "lrwxrwxrwx 1 ftp ftp 3 Dec 11 04:31 link-dir -> pub\r\n"
      "-rw-r--r-- 1 ftp ftp 6 Dec 11 04:31  lead.txt\r\n";
  const std::vector<ListingEntry> entries = parseListing(raw, ListingFormat::List);
  ASSERT_EQ(entries.size(), 2u);
  EXPECT_TRUE(entries[0].isLink);
  EXPECT_FALSE(entries[1].isLink);
  EXPECT_EQ(formatEntries(entries), "link-dir\r\n lead.txt\r\n");
}

// Neither empty input nor a listing holding only a total line yields any output.
TEST(RemoteListingTest, EmptyListingIsEmpty) {
  EXPECT_EQ(formatListing("", ListingFormat::Mlsd), "");
  EXPECT_EQ(formatListing("total 0\r\n", ListingFormat::List), "");
}

}  // namespace
}  // namespace transfer
