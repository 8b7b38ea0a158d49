// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/help/help_setup.h"

#include "platform/translation.h"

namespace help {

// Green 96 and blue 32 weigh 96·587 + 32·114 = 60000, under 128000, so About draws its licence
// line white.
HelpSetup tavorinHelp(const std::filesystem::path& assetFolder) {
  return {(assetFolder / kTavorinManual).string(), (assetFolder / kMakersPage).string(),
          QT_TRANSLATE_NOOP("text", "Tavorin Twenty-One"), (assetFolder / kAboutPicture).string(),
          platform::Rgb{0, 96, 32}};
}

// Yellow weighs 225930, over 128000, so the line is black; the title is not marked for the
// catalogue.
HelpSetup quillmereHelp(const std::filesystem::path& assetFolder) {
  return {(assetFolder / kQuillmereManual).string(), (assetFolder / kMakersPage).string(), "Quillmere",
          (assetFolder / kAboutPicture).string(), platform::Rgb{255, 255, 0}};
}

}  // namespace help
