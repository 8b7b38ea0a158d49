// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/qt/command_line.h"

#include "platform/qt/display_probe.h"
#include "platform/qt/translations.h"
#include "platform/translation.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

namespace platform::qt {

std::optional<int> answerCommandLine(int argc, char** argv, const std::string& programName,
                                     const std::string& summary) {
  // A core application needs no display; the window's application comes later.
  QCoreApplication core(argc, argv);
  QCoreApplication::setApplicationName(QString::fromStdString(programName));
  QCoreApplication::setApplicationVersion(QStringLiteral(PROGRAM_VERSION));
  // Before the parser, so that its own texts (Usage, Options, the help and
  // version options, its refusals) come from Qt's catalogue. They go with the
  // core application; the window's application installs them again.
  installTranslations(QString::fromStdString(programName).toLower());
  QCommandLineParser parser;
  parser.setApplicationDescription(shownText(summary));
  const QCommandLineOption help = parser.addHelpOption();
  const QCommandLineOption version = parser.addVersionOption();
  if (!parser.parse(QCoreApplication::arguments())) {
    std::fprintf(stderr, "%s\n", qPrintable(parser.errorText()));
    return 2;
  }
  if (!parser.positionalArguments().isEmpty()) {
    std::fprintf(stderr, "%s\n",
                 platform::fill(platform::translate("text", "Unexpected argument '%1'."),
                                {parser.positionalArguments().constFirst().toStdString()})
                     .c_str());
    return 2;
  }
  if (parser.isSet(help)) {
    std::fputs(qPrintable(parser.helpText()), stdout);
    return 0;
  }
  if (parser.isSet(version)) {
    std::printf("%s %s\n", qPrintable(QCoreApplication::applicationName()), PROGRAM_VERSION);
    return 0;
  }
  if (!displayAvailable()) {
    std::fprintf(
        stderr, "%s\n",
        platform::translate("text", "cannot open the display; set DISPLAY or run under a desktop").c_str());
    return 1;
  }
  return std::nullopt;
}

}  // namespace platform::qt
