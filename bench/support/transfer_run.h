// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// One timed transfer through the FTP form, shared by the headless program
// and the one that clicks the real window: log in (timed apart), then the
// work a person clicks through: open the folder, select, Download or Upload.
//
//   PROGRAM PORT USER PASSWORD SERVER_ROOT LOCAL_FOLDER CASE RUNS DIR [NAME]
//
// CASE is one of
//   get-big DIR NAME   download DIR/NAME (browse into DIR, select, one click)
//   put-big DIR NAME   upload LOCAL_FOLDER/NAME into DIR
//   get-all DIR        download every file of DIR with one click
//   put-all DIR        upload every file of LOCAL_FOLDER into DIR
//   get-tree DIR       download the folder DIR with everything in it, one click
//   list DIR           the click that lists DIR into the list
// BENCH_SCHEME ("ftpes://", for example) goes before the host in the address
// box. With QUILLMERE_BENCH_SSH_FOLDER set, the server is an SFTP one, at
// sftp://127.0.0.1:PORT/SERVER_ROOT. Each run starts a fresh window, so it connects and logs in anew. The
// content is compared by bench/run.sh; here only that the work was done.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/control.h"
#include "support/timing.h"
#include "transfer/local/ftp.h"
#include "transfer/remote/browse.h"

namespace bench {

namespace fs = std::filesystem;

struct TransferSettings {
  int port = 0;
  std::string user;
  std::string password;
  fs::path serverRoot;
  fs::path local;
  std::string kind;
  std::string dir;
  std::string name;
  int runs = 5;
};

[[noreturn]] inline void fail(const std::string& why) {
  std::fprintf(stderr, "transfer bench: %s\n", why.c_str());
  std::exit(1);
}

inline TransferSettings transferSettings(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.size() < 8) fail("usage: PORT USER PASSWORD SERVER_ROOT LOCAL_FOLDER CASE RUNS DIR [NAME]");
  TransferSettings s;
  s.port = std::stoi(args[0]);
  s.user = args[1];
  s.password = args[2];
  s.serverRoot = args[3];
  s.local = args[4];
  s.kind = args[5];
  s.runs = std::stoi(args[6]);
  s.dir = args[7];
  if (args.size() > 8) s.name = args[8];
  return s;
}

inline void fillForm(transfer::FTP& f, const TransferSettings& s) {
  const char* scheme = std::getenv("BENCH_SCHEME");
  if (const char* ssh = std::getenv("QUILLMERE_BENCH_SSH_FOLDER")) {
    // SFTP paths count from the server's root; the folder stands in for
    // ~/.ssh (known_hosts, id_ed25519).
    f.txtURLbox.setText("sftp://127.0.0.1:" + std::to_string(s.port) + s.serverRoot.string());
    f.sshFolder = ssh;
  } else {
    f.txtURLbox.setText(std::string(scheme ? scheme : "") + "127.0.0.1");
  }
  f.settings.userName = s.user;
  f.settings.password = s.password;
  f.settings.port = s.port;
  f.Text1.setText(s.local.string());
}

// How a program clicks, and how it puts a selection into the list.
struct Clicks {
  std::function<void(platform::Control&)> click;
  std::function<void()> selectionMade;  // after the model's selection changed
  std::function<std::vector<std::string>&()> messages;
};

inline void makeCurrent(transfer::FTP& f, const std::string& entry) {
  for (std::size_t i = 0; i < f.List1.items.size(); ++i) {
    if (f.List1.items[i] == entry) {
      f.List1.listIndex = static_cast<int>(i);
      return;
    }
  }
  fail(entry + " is not listed");
}

// Selects the named entry, or every file when `name` is empty.
inline void select(transfer::FTP& f, const std::string& name) {
  f.List1.selected.assign(f.List1.items.size(), false);
  int chosen = 0;
  for (std::size_t i = 0; i < f.List1.items.size(); ++i) {
    const std::string& item = f.List1.items[i];
    const bool wanted = name.empty() ? !item.ends_with('/') && item != transfer::kGoUp : item == name;
    f.List1.selected[i] = wanted;
    chosen += wanted ? 1 : 0;
  }
  if (chosen == 0) fail("nothing to select");
  if (!name.empty()) makeCurrent(f, name);
}

inline void removeFilesIn(const fs::path& folder) {
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) fs::remove(entry.path());
  }
}

inline std::size_t filesIn(const fs::path& folder) {
  std::size_t count = 0;
  for (const auto& entry : fs::directory_iterator(folder))
    count += entry.is_regular_file() ? 1 : 0;
  return count;
}

inline void expectComplete(const Clicks& c) {
  auto& messages = c.messages();
  if (messages != std::vector<std::string>{"Operation Complete."})
    fail("the window said: " + (messages.empty() ? std::string("nothing") : messages.front()));
  messages.clear();
}

struct Timed {
  double login = 0;
  double work = 0;
};

// The first listing (connect, log in, list the start folder) is timed apart.
inline Timed runTransfer(const TransferSettings& s, transfer::FTP& f, const Clicks& c) {
  Timed t;
  const fs::path remoteDir = s.serverRoot / s.dir;
  if (s.kind == "put-big" || s.kind == "put-all") removeFilesIn(remoteDir);
  if (s.kind == "get-big" || s.kind == "get-all") removeFilesIn(s.local);
  if (s.kind == "get-tree") fs::remove_all(s.local / s.dir);
  t.login = secondsOf([&] { c.click(f.Command4); });
  // The benchmark server's self-signed certificate is asked about, and trusted, at the login.
  std::erase_if(c.messages(),
                [](const std::string& text) { return text.find("certificate") != std::string::npos; });
  if (!c.messages().empty()) fail("the window said: " + c.messages().front());
  makeCurrent(f, s.dir + "/");
  c.selectionMade();
  if (s.kind == "list") {
    t.work = secondsOf([&] { c.click(f.Command4); });
    if (!c.messages().empty()) fail("the window said: " + c.messages().front());
    // "... go up" heads the list.
    if (f.List1.items.size() != filesIn(remoteDir) + 1) fail("the list misses names");
    return t;
  }
  if (s.kind == "get-tree") {
    t.work = secondsOf([&] {
      select(f, s.dir + "/");
      c.selectionMade();
      c.click(f.Command1);
    });
    expectComplete(c);
    return t;
  }
  const bool upload = s.kind == "put-big" || s.kind == "put-all";
  t.work = secondsOf([&] {
    c.click(f.Command4);
    if (!c.messages().empty()) fail("the window said: " + c.messages().front());
    if (upload) c.click(f.Command8);
    select(f, s.name);
    c.selectionMade();
    c.click(upload ? f.Command3 : f.Command1);
  });
  expectComplete(c);
  const fs::path from = upload ? s.local : remoteDir;
  const fs::path to = upload ? remoteDir : s.local;
  if (!s.name.empty() && fs::file_size(to / s.name) != fs::file_size(from / s.name))
    fail("the copy has the wrong size");
  if (s.name.empty() && filesIn(to) != filesIn(from)) fail("not every file arrived");
  return t;
}

inline void reportRuns(const TransferSettings& s, const std::vector<Timed>& runs) {
  std::vector<double> logins;
  std::vector<double> work;
  for (const Timed& t : runs) {
    logins.push_back(t.login);
    work.push_back(t.work);
  }
  report("quillmere." + s.kind, median(work), "s");
  report("quillmere.login", median(logins), "s");
}

}  // namespace bench
