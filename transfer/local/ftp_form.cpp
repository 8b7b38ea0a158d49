// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/translation.h"
#include "transfer/local/ftp.h"

#include "shared/help/help_menu.h"
#include "transfer/remote/progress_text.h"
#include "transfer/remote/window_title.h"

namespace transfer {
namespace {

using platform::Alignment;
using platform::FontSpec;
using platform::Rgb;

// The window and both labels share this colour, so the labels have no visible background of their
// own.
constexpr Rgb kYellow{255, 255, 0};
constexpr FontSpec kButtonFont{9, false, false};
constexpr FontSpec kBoxFont{9.75, false, false};

}  // namespace

// The base FtpWindow keeps the two folders; assetFolder is used only in this constructor, for the
// icon, the picture and the help.
FTP::FTP(platform::Host& host_, Inet& inet, const std::filesystem::path& assetFolder,
         std::filesystem::path dataFolder_, std::filesystem::path defaultFolder_)
    : FtpWindow(host_, inet, std::move(dataFolder_), std::move(defaultFolder_)) {
  // Each control gets a place in twips, the same unit as clientWidth, clientHeight and
  // kCaptionAndMenuTwips below.
  const std::pair<Control*, platform::Twips> places[] = {
      {&Label1, {240, 240, 1455, 255}},        {&txtURLbox, {1800, 240, 2775, 285}},
      {&Command6, {4800, 240, 1095, 285}},     {&Label2, {240, 720, 1455, 255}},
      {&Text1, {1800, 720, 2775, 285}},        {&Command7, {4800, 745, 1095, 255}},
      {&List1, {240, 1200, 3135, 4785}},       {&Command8, {3720, 1680, 2175, 375}},
      {&Command4, {3720, 2280, 2175, 375}},    {&Command1, {4080, 3000, 1815, 375}},
      {&Command3, {4080, 3600, 1815, 375}},    {&Command2, {1200, 6120, 1095, 375}},
      {&Combo1, {2400, 6120, 975, 345}},       {&Picture1, {4920, 6000, 1020, 1020}},
      {&ProgressBar1, {240, 6720, 3135, 255}},
  };
  for (auto [control, place] : places)
    control->geometry = place;
  caption = kDesignTitle;
  clientWidth = 6195;
  clientHeight = 7170;
  // The window's full height adds the caption and menu bar to the 7170-twip client area.
  height = clientHeight + kCaptionAndMenuTwips;
  backColor = kYellow;
  icon = (assetFolder / "quillmere.ICO").string();

  // QT_TRANSLATE_NOOP only marks these strings for the translation tools and yields them
  // unchanged, so each caption holds the English source text.
  const std::pair<Control*, const char*> captions[] = {
      {&Label1, kFtpMode},
      {&Command6, QT_TRANSLATE_NOOP("text", "Change")},
      {&Label2, QT_TRANSLATE_NOOP("text", "Local Directory")},
      {&Command7, QT_TRANSLATE_NOOP("text", "Change")},
      {&Command8, QT_TRANSLATE_NOOP("text", "Local Directory of Files")},
      {&Command4, QT_TRANSLATE_NOOP("text", "Set Remote Directory")},
      {&Command1, QT_TRANSLATE_NOOP("text", "Download Files")},
      {&Command3, QT_TRANSLATE_NOOP("text", "Upload Files")},
      {&Command2, QT_TRANSLATE_NOOP("text", "Apply Filter")},
  };
  for (auto [control, text] : captions)
    control->caption = text;
  // Right alignment puts each label's text against the box that follows it on the same row.
  for (Control* label : {&Label1, &Label2}) {
    label->backColor = kYellow;
    label->font = kBoxFont;
    label->alignment = Alignment::Right;
  }
  for (Control* button : {&Command6, &Command7, &Command8, &Command4, &Command1, &Command3, &Command2}) {
    button->font = kButtonFont;
  }
  for (Control* box : {&txtURLbox, &Text1, &Combo1})
    box->font = kBoxFont;
  List1.font = kButtonFont;
  // Several entries can be selected at once, and a download takes every selected entry of List1.
  List1.multiSelect = true;
  Combo1.sorted = true;
  // "All" is also the text that listing a local or remote folder puts back in the filter box.
  Combo1.setText("All");
  Picture1.picture = (assetFolder / "quillmere.BMP").string();
  // The bar stays hidden until a download shows it and resets it to 0.
  ProgressBar1.visible = false;
  // For screen readers: the two QT_TRANSLATE_NOOP("text", "Change") buttons told apart, the boxes named by
  // their labels.
  txtURLbox.labelledBy = &Label1;
  Text1.labelledBy = &Label2;
  Command6.accessibleName = QT_TRANSLATE_NOOP("text", "Change address");
  Command7.accessibleName = QT_TRANSLATE_NOOP("text", "Change local folder");
  List1.accessibleName = QT_TRANSLATE_NOOP("text", "Files");
  Combo1.accessibleName = QT_TRANSLATE_NOOP("text", "File type filter");
  Picture1.accessibleName = "Quillmere";
  ProgressBar1.accessibleName = QT_TRANSLATE_NOOP("text", "Transfer progress");
  ProgressBar1.toolTip = kEscStops;
  Timer1.enabled = false;
  // These four are working fields: a download lists a server folder into List2, keeps the remote
  // path in Text2 and the raw listing in txtNote.
  for (Control* hidden : {&List2, &Text2, &Text3, &txtNote})
    hidden->visible = false;

  // These are the controls the window shows, in this order; the four hidden fields are not among
  // them.
  controls = {&Label1,   &txtURLbox, &Command6, &Label2,   &Text1,  &Command7, &List1,        &Command8,
              &Command4, &Command1,  &Command3, &Command2, &Combo1, &Picture1, &ProgressBar1, &Timer1};

  mnuItemUserManual.shortcut = "Ctrl+H";
  // Two menus are built here: File with its five items, and Help with the user manual (Ctrl+H) and
  // About.
  mnuItemFile.items = {&mnuItemChangeLocal, &mnuItemUserSettings, &mnuItemSwitchRemote, &mnuItemSaveList,
                       &mnuItemExit};
  mnuItemHelp.items = {&mnuItemUserManual, &mnuItemAbout};
  menus = {&mnuItemFile, &mnuItemHelp};

  // The manual and About items get their events from the help found in the asset folder.
  help::connectHelpEvents(mnuItemUserManual, mnuItemAbout, host, help::quillmereHelp(assetFolder));
}

}  // namespace transfer
