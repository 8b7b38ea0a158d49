// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The transfer window against an SSH server (paramiko, tests/transfer/
// sftp_test_server.py) on 127.0.0.1, with the server's root and a local
// folder of its own, and no SSH agent of the developer's.

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "remote_fixture.h"

namespace transfer::testing {

struct SftpServerOptions {
  std::string password = FtpTestServer::kPassword;
  bool extraListing = false;
  long stallAfterBytes = 0;
  long dropAfterBytes = 0;
  bool stallOpen = false;  // never answers a request to open a file
  int maxConnections = 0;  // a connection made while this many are open is closed at once: "refused"
  long dropUploadAfterBytes = 0;
  int dropFrom = 0;  // the drops cut only this connection and later ones, counted from 1
};

class SftpTest : public RemoteFtpTest {
 protected:
  // A developer's own agent must not log the tests in.
  SftpTest() {
    f.sshFolder = root_ / "ssh";
    if (const char* agent = std::getenv("SSH_AUTH_SOCK")) savedAgent_ = agent;
    ::unsetenv("SSH_AUTH_SOCK");
  }
  ~SftpTest() override {
    if (savedAgent_) ::setenv("SSH_AUTH_SOCK", savedAgent_->c_str(), 1);
  }

  void startSftp(const SftpServerOptions& options = {}) {
    std::vector<std::string> args = {"/usr/bin/python3",
                                     SFTP_TEST_SERVER_SCRIPT,
                                     "--root",
                                     server_.string(),
                                     "--user",
                                     FtpTestServer::kUser,
                                     "--password",
                                     options.password,
                                     "--host-key",
                                     hostKey_.string(),
                                     "--client-key",
                                     clientKey_.string(),
                                     "--log",
                                     (root_ / "events.log").string()};
    if (options.extraListing) args.push_back("--extra-listing");
    if (options.stallOpen) args.push_back("--stall-open");
    if (options.stallAfterBytes > 0)
      args.insert(args.end(), {"--stall-after", std::to_string(options.stallAfterBytes)});
    if (options.dropAfterBytes > 0)
      args.insert(args.end(), {"--drop-after", std::to_string(options.dropAfterBytes)});
    if (options.dropUploadAfterBytes > 0)
      args.insert(args.end(), {"--drop-upload-after", std::to_string(options.dropUploadAfterBytes)});
    if (options.dropFrom > 0) args.insert(args.end(), {"--drop-from", std::to_string(options.dropFrom)});
    if (options.maxConnections > 0)
      args.insert(args.end(), {"--max-connections", std::to_string(options.maxConnections)});
    ftpServer_ = std::make_unique<FtpTestServer>(args, root_ / "events.log");
    start();
    f.txtURLbox.setText("sftp://127.0.0.1:" + std::to_string(ftpServer_->port()));
    f.settings.userName = FtpTestServer::kUser;
    f.settings.password = FtpTestServer::kPassword;
    f.Text1.setText(local_.string());
    f.Inet1->setTimeouts(std::chrono::seconds(5), std::chrono::seconds(2));
  }

  std::string server() const { return "127.0.0.1:" + std::to_string(ftpServer_->port()); }
  fs::path knownHosts() const { return data_ / "known_hosts"; }
  std::string serverKeyLine(const std::string& name) const {
    std::ifstream in(hostKey_.string() + ".pub");
    std::string type, key;
    in >> type >> key;
    return name + " " + type + " " + key;
  }
  void trustServerKey() {
    fs::create_directories(data_);
    std::ofstream(knownHosts()) << serverKeyLine("[127.0.0.1]:" + std::to_string(ftpServer_->port())) << "\n";
  }
  bool loggedIn() const { return ftpServer_->count("password ok") + ftpServer_->count("publickey ok") > 0; }
  bool triedToLogIn() const {
    for (const std::string& event : ftpServer_->events())
      if (event != "connect") return true;
    return false;
  }

  std::optional<std::string> savedAgent_;
  fs::path hostKey_ = root_ / "host_key";
  fs::path clientKey_ = root_ / "client_key";
};

}  // namespace transfer::testing
