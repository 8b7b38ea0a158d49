// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The SSH servers whose host key the user trusts: Quillmere's own
// known_hosts beside user.db, and ssh's ~/.ssh/known_hosts, read too, so a
// server the user's ssh already knows is not asked about. Both in OpenSSH's
// form; only Quillmere's own file is ever written.

#include <filesystem>
#include <string>
#include <vector>

#include "transfer/control/ssh_host_keys.h"
#include "transfer/remote/ftp_window.h"

namespace transfer {

std::filesystem::path knownHostsFilePath(const FtpWindow& f);

// The lines of both files and those trusted this session but not saved; a
// missing or unreadable file adds nothing.
std::vector<std::string> knownHostLines(const FtpWindow& f);

// The private key files ssh would try, in its order, that exist:
// id_ed25519, then id_rsa.
std::vector<std::string> sshKeyFiles(const FtpWindow& f);

// The question for a key never seen before: the server, the key's type and
// its SHA-256 fingerprint.
std::string hostKeyQuestion(const RefusedHostKey& refused);
// The warning for a key that differs from the one trusted before.
std::string changedHostKeyWarning(const RefusedHostKey& refused, const std::filesystem::path& file);

// A changed key is refused with the warning: never accepted from here. A new
// one is asked about; on OK its line joins the file (0600, written whole),
// or, when the file cannot be written, is trusted for this session, which is
// told. Returns whether the key is trusted now.
bool askToTrustHostKey(FtpWindow& f, const RefusedHostKey& refused);

}  // namespace transfer
