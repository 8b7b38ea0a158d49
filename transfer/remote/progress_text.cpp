// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/progress_text.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "platform/translation.h"
#include "transfer/control/inet.h"
#include "transfer/remote/remote_name.h"

namespace transfer {
namespace {

// One decimal, written into a fixed buffer that easily holds any value this file passes.
std::string oneDecimal(double value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", value);
  return text;
}

}  // namespace

std::string speedText(double bytesPerSecond) {
  // NaN, infinities and negative speeds all show as "0 B/s".
  if (!std::isfinite(bytesPerSecond) || bytesPerSecond < 0) bytesPerSecond = 0;
  // The steps are powers of 1024: 1572864 gives "1.5 MB/s", and 1023.9 falls to the integer branch
  // and truncates to "1023 B/s".
  if (bytesPerSecond >= 1024.0 * 1024.0) return oneDecimal(bytesPerSecond / (1024.0 * 1024.0)) + " MB/s";
  if (bytesPerSecond >= 1024.0) return oneDecimal(bytesPerSecond / 1024.0) + " KB/s";
  return std::to_string(static_cast<long long>(bytesPerSecond)) + " B/s";
}

void showFileProgress(FtpWindow& f, const FileProgress& file) {
  // This overload reads both figures from the control's own byte counters.
  showFileProgress(f, file, f.Inet1->BytesTransferred(), f.Inet1->BytesToTransfer());
}

void showFileProgress(FtpWindow& f, const FileProgress& file, long long moved, long long expected) {
  // Elapsed time by the window's steady clock. Until any time has passed, the speed reads 0
  // instead of dividing by zero.
  const double seconds = std::chrono::duration<double>(f.steadyNow() - file.started).count();
  const std::string speed = speedText(seconds > 0 ? static_cast<double>(moved) / seconds : 0);
  std::string share;
  if (expected > 0) {
    // Clamped, so bytes beyond the expected count still show 100%. The cast truncates: 999 of 1000
    // shows 99%.
    const double part = std::clamp(static_cast<double>(moved) / static_cast<double>(expected), 0.0, 1.0);
    share = std::to_string(static_cast<int>(part * 100)) + "%, ";
  }
  // One-based: the file under way is counted as number done + 1.
  const std::string done = std::to_string(file.done + 1);
  const std::string total = std::to_string(file.total);
  f.ProgressBar1.caption =
      platform::fill(platform::translate("text", "%1 of %2: %3%4"), {done, total, share, speed});
  f.ProgressBar1.toolTip = platform::fill(platform::translate("text", "%1: %2%3 (file %4 of %5)"),
                                          {printableName(file.name), share, speed, done, total}) +
                           "\n" + platform::translate("text", kEscStops);
}

void clearFileProgress(FtpWindow& f) {
  f.ProgressBar1.caption.clear();
  f.ProgressBar1.toolTip = kEscStops;
}

}  // namespace transfer
