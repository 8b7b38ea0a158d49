// SPDX-License-Identifier: GPL-3.0-or-later
// Both windows in the user's language: German where a catalogue says so, and
// in the C locale exactly the English texts of the window model.

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QTranslator>

#include <memory>
#include <string>

#include "game/card_name.h"
#include "game/table.h"
#include "game/table_startup.h"
#include "platform/qt/form_window.h"
#include "platform/qt/translations.h"
#include "platform/translation.h"
#include "support/fake_host.h"
#include "support/scripted_random.h"
#include "support/temp_folder.h"
#include "tests/transfer/ftp_fixture.h"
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

}  // namespace
