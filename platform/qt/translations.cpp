// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/translations.h"

#include "platform/translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace platform::qt {
namespace {

constexpr const char* kContext = "text";

std::string translateForModel(const char* context, const char* source) {
  return QCoreApplication::translate(context, source).toStdString();
}

}  // namespace

void installTranslations(const QString& program) {
  const QLocale locale;
  // Owned by the application, so they live as long as it does.
  auto* qtTexts = new QTranslator(QCoreApplication::instance());
  if (qtTexts->load(locale, QStringLiteral("qt"), QStringLiteral("_"),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
    QCoreApplication::installTranslator(qtTexts);
  }
  // The program's catalogues are built into it, so no installed file can go
  // missing or belong to another version.
  auto* ownTexts = new QTranslator(QCoreApplication::instance());
  if (ownTexts->load(locale, program, QStringLiteral("_"), QStringLiteral(":/i18n"))) {
    QCoreApplication::installTranslator(ownTexts);
  }
  platform::setTranslator(&translateForModel);
}

QString shownText(const std::string& text) {
  if (text.empty()) return {};
  return QCoreApplication::translate(kContext, text.c_str());
}

}  // namespace platform::qt
