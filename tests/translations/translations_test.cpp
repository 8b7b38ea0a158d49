// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows in the user's language: German where a catalogue says so, and
// in the C locale exactly the English texts of the window model.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QCommandLineParser>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "game/advisor/advice_window.h"
#include "game/card_name.h"
#include "game/house_rules.h"
#include "game/table.h"
#include "game/table_startup.h"
#include "platform/qt/form_window.h"
#include "platform/qt/translations.h"
#include "platform/translation.h"
#include "support/fake_host.h"
#include "support/row_name.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "tests/transfer/ftp_fixture.h"
#include "transfer/control/transfer_error.h"
#include "transfer/local/local_list.h"
#include "transfer/remote/browse.h"
#include "transfer/remote/failure_report.h"

namespace {

using platform::Control;

// The catalogues of one program for one locale, for as long as it lives.
class Language {
 public:
  Language(QLocale::Language language, const char* program) {
    QLocale::setDefault(QLocale(language));
    platform::qt::installTranslations(QString::fromLatin1(program));
  }
  ~Language() {
    for (QTranslator* catalogue : QCoreApplication::instance()->findChildren<QTranslator*>()) {
      QCoreApplication::removeTranslator(catalogue);
      delete catalogue;
    }
    platform::setTranslator(nullptr);
    QLocale::setDefault(QLocale::c());
  }
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;
};

QString shown(const platform::qt::FormWindow& window, const Control& control) {
  QWidget* widget = window.widgetFor(control);
  if (auto* label = qobject_cast<QLabel*>(widget)) return label->text();
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return button->text();
  return {};
}

// Every caption, tooltip and menu item of a window as the model has it.
void expectModelTextsShown(const platform::Form& form) {
  platform::qt::FormWindow window(const_cast<platform::Form&>(form));
  for (const Control* control : form.controls) {
    if (control->kind == platform::ControlKind::Label ||
        control->kind == platform::ControlKind::CommandButton) {
      EXPECT_EQ(shown(window, *control).toStdString(), control->caption) << control->name;
    }
    EXPECT_EQ(window.widgetFor(*control)->toolTip().toStdString(), control->toolTip) << control->name;
  }
  for (const platform::MenuItem* menu : form.menus) {
    EXPECT_EQ(window.actionFor(*menu)->text().toStdString(), menu->caption) << menu->name;
    for (const platform::MenuItem* item : menu->items)
      EXPECT_EQ(window.actionFor(*item)->text().toStdString(), item->caption) << item->name;
  }
  EXPECT_EQ(window.windowTitle().toStdString(), form.caption);
}

// A table started once the language is in place, as the program starts it.
class TavorinLanguageTest : public ::testing::Test {
 protected:
  ~TavorinLanguageTest() override {
    std::error_code ignored;
    std::filesystem::remove_all(data_, ignored);
  }
  game::Table& startTable() {
    table_ = std::make_unique<game::Table>(host_, random_, "/opt/tavorin", data_);
    game::tableLoad(*table_);
    return *table_;
  }

 private:
  std::filesystem::path data_ = testing_support::freshTempFolder("tavorin-language");
  testing_support::FakeHost host_;
  testing_support::ScriptedRandom random_;
  std::unique_ptr<game::Table> table_;
};

TEST_F(TavorinLanguageTest, InTheCLocaleEveryTextIsTheEnglishOne) {
  const Language english(QLocale::C, "tavorin");
  expectModelTextsShown(startTable());
  EXPECT_EQ(game::cardName("12C"), "Queen of Clubs");
}

TEST_F(TavorinLanguageTest, InGermanTheTableSpeaksGermanWhileItsStateStaysEnglish) {
  const Language german(QLocale::German, "tavorin");
  game::Table& t = startTable();
  platform::qt::FormWindow window(t);
  EXPECT_EQ(shown(window, t.Command1), "Geben");
  EXPECT_EQ(shown(window, t.Command3), "Karte");
  EXPECT_EQ(shown(window, t.Label16), "Einsatz");
  EXPECT_EQ(t.Label16.caption, "Bet") << "the entry mode is read from the model's caption";
  EXPECT_EQ(window.actionFor(t.mnuItemFile)->text(), "&Datei");
  EXPECT_EQ(window.widgetFor(t.Command3)->toolTip(), "Karte (H)");
  EXPECT_EQ(game::cardName("12C"), "Kreuz Dame");
}

class QuillmereLanguageTest : public transfer::testing::FtpTest {};

TEST_F(QuillmereLanguageTest, InTheCLocaleEveryTextIsTheEnglishOne) {
  const Language english(QLocale::C, "quillmere");
  start();
  expectModelTextsShown(f);
  EXPECT_EQ(transfer::failureReport(1, {{"b.txt", "stopped"}}),
            "1 of 2 files were copied.\nThese files were not copied:\nb.txt: stopped");
}

TEST_F(QuillmereLanguageTest, InGermanTheWindowSpeaksGerman) {
  const Language german(QLocale::German, "quillmere");
  start();
  platform::qt::FormWindow window(f);
  EXPECT_EQ(shown(window, f.Command1), "Dateien herunterladen");
  EXPECT_EQ(shown(window, f.Label1), "Adresse: ftp://");
  EXPECT_EQ(f.Label1.caption, "Address: ftp://") << "the server type is read from the model's caption";
  EXPECT_EQ(window.actionFor(f.mnuItemSaveList)->text(), "Ordnerliste in Datei speichern");
  EXPECT_TRUE(window.windowTitle().startsWith("Quillmere - Ein Werkzeug"))
      << window.windowTitle().toStdString();
  EXPECT_EQ(transfer::failureReport(1, {{"b.txt", "x"}}),
            "1 von 2 Dateien wurden kopiert.\nDiese Dateien wurden nicht kopiert:\nb.txt: x");
}

// One text of each area made of parts or told outside the window: in the C
// locale exactly the English one, in German the catalogue's.
struct TextRow {
  std::string name;
  const char* program;
  std::function<std::string()> text;
  std::string english;
  std::string german;
};

void PrintTo(const TextRow& row, std::ostream* out) {
  *out << row.name;
}

class TextLanguageTest : public ::testing::TestWithParam<TextRow> {};

TEST_P(TextLanguageTest, InTheCLocaleTheTextIsTheEnglishOne) {
  const Language english(QLocale::C, GetParam().program);
  EXPECT_EQ(GetParam().text(), GetParam().english);
}

TEST_P(TextLanguageTest, InGermanTheCatalogueTellsIt) {
  const Language german(QLocale::German, GetParam().program);
  EXPECT_EQ(GetParam().text(), GetParam().german);
}

// The transfer control writes its reasons in English; the report tells them.
std::string curlReason() {
  return transfer::reasonFor(transfer::RequestResult{transfer::RequestEnd::Failed, transfer::kCannotConnect,
                                                     "the host name is not known"});
}

// A local file's tooltip up to its time, which is the clock's.
std::string localFileTip() {
  const std::filesystem::path folder = testing_support::freshTempFolder("language-tip");
  std::filesystem::create_directories(folder / "files");
  std::ofstream(folder / "files" / "a.txt") << "x";
  testing_support::FakeHost host;
  transfer::Quillmere program{host, "/opt/quillmere", folder / "data", folder};
  transfer::ftpLoad(program.window);
  program.window.Text1.setText((folder / "files").string());
  transfer::listLocalFiles(program.window);
  const std::string tip = program.window.List1.itemToolTip(0);
  std::filesystem::remove_all(folder);
  return tip.substr(0, tip.rfind(": ") + 2);
}

std::string adviceLines() {
  using game::advisor::Action;
  const game::advisor::Advice advice{{{Action::Stand, 0.1, false}, {Action::Split, -0.2, true}}};
  const game::advisor::AdviceText text = game::advisor::adviceText(advice, {});
  return text.heading + "\n" + text.names + "\n" + text.note;
}

// Qt's own text, there once the program's translator is: --help shows it.
std::string helpOption() {
  QCommandLineParser parser;
  return parser.addHelpOption().description().toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Areas, TextLanguageTest,
    ::testing::Values(
        TextRow{"CurlFailureReason", "quillmere", curlReason, "the host name is not known",
                "der Rechnername ist unbekannt"},
        TextRow{"GoUpEntry", "quillmere", transfer::goUpEntry, "... go up", "... nach oben"},
        TextRow{"LocalFileTooltip", "quillmere", localFileTip,
                "a.txt\nSize: 1 byte\nModified: ", "a.txt\nGröße: 1 Byte\nGeändert: "},
        TextRow{
            "HouseRuleOfShares", "tavorin", [] { return game::houseRules()[7]; },
            "Insurance, offered while the dealer's up card is an ace and before you take a card: up to half "
            "your stake, rounded down. It pays 2 times itself when the dealer has a natural and is lost "
            "otherwise. After a split it is settled once for each hand.",
            "Versicherung, angeboten, solange die offene Karte des Gebers ein Ass ist und bevor Sie eine "
            "Karte nehmen: höchstens die Hälfte Ihres Einsatzes, abgerundet. Sie zahlt das 2-Fache "
            "ihres Betrags, wenn der Geber einen Blackjack hat, und ist sonst verloren. Nach einer Teilung "
            "wird sie für jede Hand einmal abgerechnet."},
        TextRow{"AdviceWindow", "tavorin", adviceLines,
                "For each 1 staked on the hand:\nStand\nSplit *\n"
                "* approximate: the first split hand's cards counted as unseen.",
                "Je 1 Einsatz auf die Hand:\nHalten\nTeilen *\n"
                "* ungefähr: die Karten der ersten geteilten Hand als ungesehen gezählt."},
        TextRow{"HelpOption", "tavorin", helpOption, "Displays help on commandline options.",
                "Zeigt Hilfe zu den Kommandozeilenoptionen an."}),
    testing_support::RowName());

}  // namespace
