// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/failure_report.h"

#include <algorithm>

#include "platform/host.h"
#include "platform/translation.h"
#include "transfer/control/transfer_error.h"
#include "transfer/remote/connection_settings.h"
#include "transfer/remote/remote_name.h"

namespace transfer {
namespace {

using platform::MessageButtons;

// Enough to see what went wrong without a box taller than the screen.
constexpr std::size_t kMaxNamesShown = 20;

}  // namespace

// Known control error numbers get a phrase; any other number shows as "error N".
std::string reasonFor(int errorNumber) {
  switch (errorNumber) {
    case kCannotConnect:
      return platform::translate("text", "cannot connect to the server");
    case kRequestFailed:
      return platform::translate("text", "refused by the server or the connection broke");
    case kLocalFileFailed:
      return platform::translate("text", "the local file cannot be read or written");
    case kTimedOut:
      return platform::translate("text", "no answer in time");
    case kBadRequest:
      return platform::translate("text", "not a request the server can take");
    default:
      return platform::fill(platform::translate("text", "error %1"), {std::to_string(errorNumber)});
  }
}

// The control writes its reasons in English, each marked for translation.
std::string reasonFor(const RequestResult& result) {
  // An empty reason falls back to the words for the error number.
  return result.reason.empty() ? reasonFor(result.error) : platform::translate("text", result.reason.c_str());
}

std::string failureReport(int copied, const std::vector<FileFailure>& failures) {
  // Every file handed over counts once, copied or failed. With 3 copied and 25 failures the text
  // reads "3 of 28 files were copied.", then 20 names and "... and 5 more."
  const int handed = copied + static_cast<int>(failures.size());
  std::string text = platform::fill(platform::translate("text", "%1 of %2 files were copied."),
                                    {std::to_string(copied), std::to_string(handed)});
  if (failures.empty()) return text;
  text += "\n" + platform::translate("text", "These files were not copied:");
  const std::size_t shown = std::min(failures.size(), kMaxNamesShown);
  for (std::size_t i = 0; i < shown; ++i)
    text += "\n" + printableName(failures[i].name) + ": " + failures[i].why;
  if (failures.size() > shown)
    text += "\n" + platform::fill(platform::translate("text", "... and %1 more."),
                                  {std::to_string(failures.size() - shown)});
  return text;
}

bool TransferReport::goingOn() {
  // Esc is noticed only while Going, so a CannotConnect or BadUrl state stays as it is. Any state
  // but Going stops the run.
  if (state_ == State::Going && f_.run.stopRequested) state_ = State::Stopped;
  return state_ == State::Going;
}

void TransferReport::settle(const RequestResult& result, const std::string& name) {
  switch (result.end) {
    case RequestEnd::Done:
      arrived();
      return;
    case RequestEnd::BadUrl:
      state_ = State::BadUrl;
      f_.host.messageBox(platform::fill(platform::translate("text", "Bad URL %1"),
                                        {withoutTrailingSlash(addressForMessages(f_))}),
                         MessageButtons::Ok);
      return;
    case RequestEnd::Stopped:
      // Only Going becomes Stopped, so an earlier cannot-connect keeps its own closing. The file
      // is still recorded as not copied.
      if (state_ == State::Going) state_ = State::Stopped;
      fail(name, platform::translate("text", "stopped"));
      return;
    case RequestEnd::Refused:
    case RequestEnd::Failed:
      fail(name, reasonFor(result));
      // The failure is recorded first. Only the cannot-connect error ends the run; after other
      // failures later files go on.
      if (result.error == kCannotConnect && state_ == State::Going) state_ = State::CannotConnect;
      return;
  }
}

// The first box of the end, and the notice of a long transfer with it: the
// box waits for the user, who may be looking elsewhere.
void TransferReport::tell(const std::string& text, const std::string& notice) {
  // told_ is set by the first box, so only that box can bring the notification.
  if (!told_ && f_.steadyNow() - started_ > kLongTransfer && !f_.host.programActive())
    f_.host.notify(QT_TRANSLATE_NOOP("text", "Transfer finished"), notice.empty() ? text : notice);
  told_ = true;
  f_.host.messageBox(text, MessageButtons::Ok);
}

void TransferReport::close(const std::string& blankMessage) {
  // Returns before hiding the bar, since settle has already shown "Bad URL".
  if (state_ == State::BadUrl) return;
  f_.ProgressBar1.visible = false;
  // The bar is hidden even while the program ends, but no box is shown then.
  if (f_.run.ending) return;
  if (state_ == State::Stopped) {
    tell(platform::translate("text", "Stopped.") + "\n" + failureReport(copied_, failures_));
    return;
  }
  // Two boxes: first the number, whose desktop notice carries the report instead, then the report
  // itself.
  if (state_ == State::CannotConnect) {
    // A number alone would tell the desktop's notice nothing.
    tell(std::to_string(kCannotConnect), failureReport(copied_, failures_));
    tell(failureReport(copied_, failures_));
    return;
  }
  // A caller's message comes first. With no failures it then stands alone, since "Operation
  // Complete." follows only when it is empty.
  if (!blankMessage.empty()) tell(blankMessage);
  if (!failures_.empty()) {
    tell(failureReport(copied_, failures_));
  } else if (blankMessage.empty()) {
    tell(copied_ > 0 ? QT_TRANSLATE_NOOP("text", "Operation Complete.")
                     : QT_TRANSLATE_NOOP("text", "No Files Selected or Copied."));
  }
}

}  // namespace transfer
