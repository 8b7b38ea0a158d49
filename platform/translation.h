// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The programs' texts are written in English where they are used; the front
// end shows them in the user's language when a translation is installed.
//
// A text that never changes (a caption, a tooltip, a message without
// figures) is marked with QT_TRANSLATE_NOOP("text", ...) and stays English in
// the window model: the front end translates it as it draws it, so a handler
// that reads a caption back still sees the English one. A text made of
// several parts is translated whole, as a pattern, before the parts go in:
// fill(translate("text", "%1 of %2 files were copied."), {...}).
// Qt's lupdate finds both marks; "text" is the one context of both programs.

#include <initializer_list>
#include <string>
#include <string_view>

#ifndef QT_TRANSLATE_NOOP
#define QT_TRANSLATE_NOOP(context, text) text
#endif

namespace platform {

using Translator = std::string (*)(const char* context, const char* source);

// Installed by the front end at start; without one every text is its source.
void setTranslator(Translator translator);

// The source text in the user's language, or the source itself.
std::string translate(const char* context, const char* source);

// The pattern with %1 ... %9 replaced by the values, in one pass, so a value
// that holds "%2" is never read as a place.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

}  // namespace platform
