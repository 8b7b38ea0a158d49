// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/file_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <system_error>

#include "platform/translation.h"

namespace platform {
namespace fs = std::filesystem;

namespace {

// The C library's words for an error, with a small first letter so they read
// well after a name and a colon.
std::string wordsFor(const std::error_code& error) {
  std::string words = error.message();
  if (!words.empty() && words.front() >= 'A' && words.front() <= 'Z') words.front() += 'a' - 'A';
  return words;
}

bool flushToDisk(const fs::path& file) {
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  const bool flushed = ::fsync(fd) == 0;
  return ::close(fd) == 0 && flushed;
}

// The copy keeps the original's modification time, as the desktop's copy
// does, so a later copy can tell which of the two is newer.
bool keepModifiedTime(const fs::path& from, const fs::path& to) {
  struct stat source {};
  if (::stat(from.c_str(), &source) != 0) return false;
  const timespec times[2] = {{0, UTIME_OMIT}, source.st_mtim};
  return ::utimensat(AT_FDCWD, to.c_str(), times, 0) == 0;
}

}  // namespace

bool copyFileReplacing(const fs::path& from, const fs::path& to, std::string& why) {
  std::error_code error;
  const fs::file_status source = fs::status(from, error);
  if (!fs::exists(source)) {
    why = translate("text", "the file does not exist");
    return false;
  }
  if (!fs::is_regular_file(source)) {
    why = translate("text", "not a plain file");
    return false;
  }
  if (fs::is_directory(fs::symlink_status(to, error))) {
    why = translate("text", "a folder of that name is in the way");
    return false;
  }

  const fs::path part = to.parent_path() / ("." + to.filename().string() + ".part");
  // A leftover, or a link someone left in a shared folder, must not be
  // written through.
  std::error_code ignored;
  fs::remove(part, ignored);
  fs::copy_file(from, part, fs::copy_options::overwrite_existing, error);
  if (!error && !keepModifiedTime(from, part)) error = std::error_code(errno, std::generic_category());
  if (!error && !flushToDisk(part)) error = std::error_code(errno, std::generic_category());
  if (!error) fs::rename(part, to, error);
  if (error) {
    why = wordsFor(error);
    fs::remove(part, ignored);
    return false;
  }
  return true;
}

}  // namespace platform
