// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <vector>

#include "transfer/remote/ftp_window.h"

namespace transfer {

// Click of Command3, "Upload Files": sends the selected entries of the local
// list to the current remote directory (or copies them into the network
// folder). A file of the same name there is replaced only when the user says
// so. Ends with the closing message, then a message naming the files that
// did not arrive.
void command3Click(FtpWindow& f);

// Files dropped on the list from the desktop: uploaded from where they are,
// as the Upload button uploads the selected entries of the local folder,
// whichever side the list shows. Nothing while a transfer runs. Folders are
// named in the report, not sent.
void dropFiles(FtpWindow& f, const std::vector<std::string>& paths);

}  // namespace transfer
