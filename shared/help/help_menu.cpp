// SPDX-License-Identifier: GPL-3.0-or-later
#include "shared/help/help_menu.h"

#include <utility>

#include "platform/translation.h"
#include "shared/help/about.h"

namespace help {

// Reports only when the host fails to open the target; `what` arrives as marked English and is
// translated here, the target follows untranslated.
void openOrReport(platform::Host& host, const std::string& target, const std::string& what) {
  if (!host.openInBrowser(target))
    host.messageBox(platform::fill(platform::translate("text", "Could not open %1:\n%2"),
                                   {platform::translate("text", what.c_str()), target}),
                    platform::MessageButtons::Ok);
}

void openManual(platform::Host& host, const HelpSetup& setup) {
  openOrReport(host, setup.manual, QT_TRANSLATE_NOOP("text", "the manual"));
}

void showAbout(platform::Host& host, const HelpSetup& setup) {
  // Loaded afresh at every showing and gone once closed.
  About about(host, setup);
  // showModal runs the dialog to its end before returning, which keeps this local form alive for
  // the whole showing.
  host.showModal(about);
}

void connectHelpEvents(platform::MenuItem& manualItem, platform::MenuItem& aboutItem, platform::Host& host,
                       HelpSetup setup) {
  // This copy of setup must come before the next line moves it away; host is held by reference and
  // must outlive both menu items.
  manualItem.onClick = [&host, setup] { openManual(host, setup); };
  aboutItem.onClick = [&host, setup = std::move(setup)] { showAbout(host, setup); };
}

}  // namespace help
