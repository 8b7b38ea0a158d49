// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translation.h"

#include <atomic>

namespace platform {
namespace {

// Read by handlers on the UI thread and by the transfer worker's reasons.
std::atomic<Translator> installed{nullptr};

}  // namespace

// A null translator is allowed: translate then hands back every source unchanged.
void setTranslator(Translator translator) {
  installed.store(translator);
}

std::string translate(const char* context, const char* source) {
  // Loaded once, so the null check and the call use the same translator even if another thread
  // installs one meanwhile.
  const Translator translator = installed.load();
  return translator ? translator(context, source) : std::string(source);
}

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values) {
  std::string text;
  text.reserve(pattern.size());
  for (std::size_t at = 0; at < pattern.size(); ++at) {
    const char c = pattern[at];
    // Only one digit makes a place: with {"a","b"}, "%1%2%3" gives "ab%3", as place 3 has no value
    // and stays as written.
    if (c == '%' && at + 1 < pattern.size() && pattern[at + 1] >= '1' && pattern[at + 1] <= '9') {
      const auto place = static_cast<std::size_t>(pattern[at + 1] - '1');
      if (place < values.size()) {
        text += values.begin()[place];
        ++at;
        continue;
      }
    }
    text += c;
  }
  return text;
}

}  // namespace platform
