// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The user's language: Qt's own texts and the program's, and the one place
// where a text of the window model becomes the text a person reads.

#include <QString>

#include <string>

namespace platform::qt {

// Loads Qt's translations and the program's (`program` as in its file names,
// "tavorin") for the system's languages, and hands the model's translate() to
// them. With no translation for the language every text stays English.
void installTranslations(const QString& program);

// A text of the model as shown: its translation when one is installed, else
// the text itself. Texts that are not in any catalogue (names, figures) come
// back unchanged.
QString shownText(const std::string& text);

}  // namespace platform::qt
