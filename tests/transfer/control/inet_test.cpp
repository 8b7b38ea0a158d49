// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/inet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "support/row_name.h"
#include "support/temp_folder.h"
#include "transfer/ftp_test_server.h"

namespace transfer {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using transfer_testing::FtpServerOptions;
using transfer_testing::FtpTestServer;
using transfer_testing::LoopbackPort;

// Bound for anything a test awaits; far above every time-out the tests set.
constexpr auto kWait = 30s;
// A destroyed control must not sit out the default 15 s and 30 s time-outs.
constexpr auto kPrompt = 10s;

// Reads the whole file in binary mode; if the file cannot be opened, the stream iterators meet at
// once and the result is an empty string.
std::string bytesOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeBytes(const fs::path& path, const std::string& bytes) {
  // The temporary stream closes at the end of this statement, so the bytes are on disk before the
  // next line runs; an existing file is truncated, not appended to.
  std::ofstream(path, std::ios::binary) << bytes;
}

// Every byte value, so a text-mode transfer or a stray conversion shows.
std::string binarySample(std::size_t size) {
  // Because 7 is odd, i * 7 runs through all 256 byte values in each block of 256, and i / 256
  // shifts each later block by one. For example, i = 1 gives 7 and i = 256 gives 1793 % 256 = 1. A
  // size of 300 therefore holds every value at least once.
  std::string bytes(size, '\0');
  for (std::size_t i = 0; i < size; ++i)
    bytes[i] = static_cast<char>((i * 7 + i / 256) % 256);
  return bytes;
}

// The listing's lines, sorted since servers list in no fixed order.
std::vector<std::string> sortedLines(const std::string& listing) {
  std::vector<std::string> lines;
  std::size_t at = 0;
  // Only CR LF ends a line: `at` jumps two past each separator, and any text after the last CR LF
  // is never pushed. For example, "a\r\nb" yields {"a"} with at = 3 against a size of 4, and the
  // check below reports that.
  for (std::size_t end = listing.find("\r\n"); end != std::string::npos; end = listing.find("\r\n", at)) {
    lines.push_back(listing.substr(at, end - at));
    at = end + 2;
  }
  // An empty listing passes with at = 0 and returns no lines.
  EXPECT_EQ(at, listing.size()) << "the last line is not ended by CR LF";
  std::sort(lines.begin(), lines.end());
  return lines;
}

class RemoteInetTest : public ::testing::Test {
 protected:
  // The tree holds a name with a blank, an empty file, a binary file and the empty nested folder
  // "deeper", which the listing tests expect to appear exactly as created.
  void SetUp() override {
    fs::create_directories(root_ / "sub" / "deeper");
    fs::create_directories(root_ / "my docs");
    fs::create_directories(local_);
    writeBytes(root_ / "a.txt", "alpha\r\n");
    writeBytes(root_ / "empty.txt", "");
    writeBytes(root_ / "with blank.bin", binarySample(300));
    writeBytes(root_ / "sub" / "inner.txt", "inner");
    writeBytes(root_ / "my docs" / "note.txt", "note");
  }

  void TearDown() override {
    // The control goes first, while its server still answers, then the server, and only after both
    // the folder they used.
    inet_.reset();
    server_.reset();
    fs::remove_all(base_);
  }

  void startServer(const FtpServerOptions& options = {}) {
    // The server serves root_ and writes its events to a log under base_. Through inet() this
    // creates the control if needed and points it at the server's port, so a test that sets
    // RemotePort afterwards overrides it.
    server_ = std::make_unique<FtpTestServer>(root_, base_ / "events.log", options);
    inet().RemotePort = server_->port();
  }

  // Posting runs the callable at once on the worker; the test awaits the states.
  Inet& inet() {
    // The control is made lazily, so a test may set it up before or after starting a server. The
    // handler queues each state under mutex_ and wakes awaitState, so states keep their order and
    // one posted before the wait begins is not lost.
    if (!inet_) {
      inet_ = std::make_unique<Inet>([](std::function<void()> callable) { callable(); });
      inet_->StateChanged = [this](int state) {
        std::lock_guard lock(mutex_);
        states_.push_back(state);
        stateChanged_.notify_all();
      };
    }
    return *inet_;
  }

  // The host is the loopback address with no port, so RemotePort picks the port unless a test
  // appends ":port" to the result.
  static std::string url(const std::string& credentials = std::string(FtpTestServer::kUser) + ":" +
                                                          FtpTestServer::kPassword) {
    return "ftp://" + credentials + "@127.0.0.1";
  }

  // Takes the oldest queued state. The predicate form also catches a state that arrived before the
  // wait started; after kWait it records a failure and returns -1.
  int awaitState() {
    std::unique_lock lock(mutex_);
    if (!stateChanged_.wait_for(lock, kWait, [&] { return !states_.empty(); })) {
      ADD_FAILURE() << "the request did not end within " << kWait.count() << " s";
      return -1;
    }
    const int state = states_.front();
    states_.pop_front();
    return state;
  }

  // Counts states not yet taken by awaitState; requests rejected at once must leave this at 0.
  int postedStates() {
    std::lock_guard lock(mutex_);
    return static_cast<int>(states_.size());
  }

  // One Execute followed by one awaited state, which suits every request that ends with a single
  // state.
  int run(const std::string& operation, const std::string& address = url()) {
    inet().Execute(address, operation);
    return awaitState();
  }

  // Calls GetChunk until it returns an empty string, which ends the listing. The cap of 100000
  // calls turns a GetChunk that never runs dry into a failure instead of a hang.
  std::string readListing() {
    std::string listing;
    for (int chunks = 0; chunks < 100000; ++chunks) {
      const std::string chunk = inet().GetChunk(7, 0);
      if (chunk.empty()) return listing;
      listing += chunk;
    }
    ADD_FAILURE() << "GetChunk never ran dry";
    return listing;
  }

  // Sorted names in local_, used to prove that no temporary or partial file is left beside the
  // expected ones.
  std::vector<std::string> localFiles() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(local_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

  // The path carries local_'s blank, so an operation such as "GET a.txt <path>" holds an unquoted
  // blank that the control must still split correctly.
  std::string local(const std::string& name) const { return (local_ / name).string(); }

  // Returns the TransferError's number, or 0 if the call throws nothing; any other exception
  // escapes and fails the test. Every raised message is also checked for the test server's
  // password.
  int expectRaised(const std::function<void()>& call) {
    try {
      call();
    } catch (const TransferError& error) {
      EXPECT_EQ(std::string(error.what()).find(FtpTestServer::kPassword), std::string::npos) << error.what();
      return error.number;
    }
    return 0;
  }

  // Members initialise in declaration order, so base_ exists before root_ and local_ are derived
  // from it.
  const fs::path base_ = testing_support::freshTempFolder("remote-inet");
  const fs::path root_ = base_ / "root";
  const fs::path local_ = base_ / "my files";  // a blank, as in many real download folders
  std::unique_ptr<FtpTestServer> server_;
  std::mutex mutex_;
  std::condition_variable stateChanged_;
  std::deque<int> states_;
  std::unique_ptr<Inet> inet_;
};

// mlsd decides whether the server answers MLSD; the false row makes the control read LIST output
// instead.
struct DirCase {
  std::string name;
  bool mlsd;
};

// Lets gtest print only the row's name for a parameter.
void PrintTo(const DirCase& row, std::ostream* out) {
  *out << row.name;
}

class RemoteDirTest : public RemoteInetTest, public ::testing::WithParamInterface<DirCase> {};

// Each listing line ends in CR LF and folders end in "/"; the empty folder "deeper" lists as "".
// The GetChunk after readListing shows that a listing is handed out only once.
TEST_P(RemoteDirTest, ListsNamesWithFoldersMarked) {
  startServer({.mlsd = GetParam().mlsd});

  ASSERT_EQ(run("DIR"), kStateResponseCompleted);
  EXPECT_EQ(sortedLines(readListing()),
            (std::vector<std::string>{"a.txt", "empty.txt", "my docs/", "sub/", "with blank.bin"}));
  EXPECT_EQ(inet().GetChunk(100, 0), "");

  ASSERT_EQ(run("DIR /sub/"), kStateResponseCompleted);
  EXPECT_EQ(sortedLines(readListing()), (std::vector<std::string>{"deeper/", "inner.txt"}));

  // The folder name's blank travels unquoted inside the operation string.
  ASSERT_EQ(run("DIR /my docs/"), kStateResponseCompleted);
  EXPECT_EQ(readListing(), "note.txt\r\n");

  ASSERT_EQ(run("DIR /sub/deeper/"), kStateResponseCompleted);
  EXPECT_EQ(readListing(), "");
}

INSTANTIATE_TEST_SUITE_P(Servers, RemoteDirTest,
                         ::testing::Values(DirCase{"Mlsd", true}, DirCase{"ListOnly", false}),
                         testing_support::RowName());

// One row per server behaviour toward symbolic links, with the listing and the server path that
// behaviour should produce.
struct LinkCase {
  std::string name;
  FtpServerOptions server;
  std::vector<std::string> listed;  // of /links/
  std::string pathOfUp;             // the server's path for /links/up/
};

void PrintTo(const LinkCase& row, std::ostream* out) {
  *out << row.name;
}

class RemoteLinkTest : public RemoteInetTest, public ::testing::WithParamInterface<LinkCase> {};

// A link is a folder when the server lets the control change into it, told
// or not by the listing; the server's path after a listing tells where it led.
TEST_P(RemoteLinkTest, ListsLinksToFoldersAsFoldersAndTellsTheServerPath) {
  // link-dir leads to sub, link-file to a.txt, gone to nothing, and up back to links itself, so
  // changing into up lands in the same folder.
  fs::create_directories(root_ / "links");
  fs::create_directory_symlink("../sub", root_ / "links" / "link-dir");
  fs::create_symlink("../a.txt", root_ / "links" / "link-file");
  fs::create_symlink("nowhere", root_ / "links" / "gone");
  fs::create_directory_symlink(".", root_ / "links" / "up");
  startServer(GetParam().server);

  ASSERT_EQ(run("DIR /links/"), kStateResponseCompleted);
  EXPECT_EQ(sortedLines(readListing()), GetParam().listed);
  // The server path is reported without a trailing slash, although the request named "/links/".
  EXPECT_EQ(inet().ServerPath(), "/links");

  ASSERT_EQ(run("DIR /links/link-dir/"), kStateResponseCompleted);
  EXPECT_EQ(sortedLines(readListing()), (std::vector<std::string>{"deeper/", "inner.txt"}));
  // Only the resolving server reports the link's target ("/links") rather than "/links/up".
  ASSERT_EQ(run("DIR /links/up/"), kStateResponseCompleted);
  EXPECT_EQ(inet().ServerPath(), GetParam().pathOfUp);

  ASSERT_EQ(run("GET /links/link-file " + local("a.txt")), kStateResponseCompleted);
  EXPECT_EQ(bytesOf(local_ / "a.txt"), "alpha\r\n");
  // A dangling link cannot be fetched: the request ends in the error state and the next GetChunk
  // raises kRequestFailed.
  ASSERT_EQ(run("GET /links/gone " + local("gone")), kStateError);
  EXPECT_EQ(expectRaised([&] { inet().GetChunk(1, 0); }), kRequestFailed);
}

// Links to folders are marked as folders, while the file link and the dangling link list as plain
// files.
const std::vector<std::string> kEveryLink = {"gone", "link-dir/", "link-file", "up/"};

INSTANTIATE_TEST_SUITE_P(
    Servers, RemoteLinkTest,
    ::testing::Values(LinkCase{"ListOnly", {.mlsd = false}, kEveryLink, "/links/up"},
                      LinkCase{"MlsdTellingLinks", {.mlsdLinks = true}, kEveryLink, "/links/up"},
                      // pyftpdlib's own MLSD follows links and leaves out a dangling one.
                      LinkCase{"MlsdFollowingLinks", {}, {"link-dir/", "link-file", "up/"}, "/links/up"},
                      LinkCase{
                          "ResolvingServer", {.mlsd = false, .resolveLinks = true}, kEveryLink, "/links"}),
    testing_support::RowName());

TEST_F(RemoteInetTest, APortTypedInTheAddressWinsOverThePortSetting) {
  startServer();
  // The port from the RemotePort setting has nothing behind it, so the request succeeds only
  // because the port written in the URL is used.
  const LoopbackPort closed(false);
  inet().RemotePort = closed.port();
  ASSERT_EQ(run("DIR /my docs/", url() + ":" + std::to_string(server_->port())), kStateResponseCompleted);
  EXPECT_EQ(readListing(), "note.txt\r\n");
}

// The local file starts with 11 bytes of old content, so an exact 70000-byte match shows the file
// was replaced, not appended to. The empty remote file must still create a regular local file.
TEST_F(RemoteInetTest, GetCopiesTheExactBytesAndReplacesAnOldFile) {
  writeBytes(root_ / "sub" / "data.bin", binarySample(70000));
  writeBytes(local_ / "data.bin", "old content");
  startServer();

  ASSERT_EQ(run("GET /sub/data.bin " + local("data.bin")), kStateResponseCompleted);
  EXPECT_EQ(bytesOf(local_ / "data.bin"), binarySample(70000));
  EXPECT_EQ(inet().BytesTransferred(), 70000);
  EXPECT_EQ(inet().BytesToTransfer(), 70000);

  ASSERT_EQ(run("GET empty.txt " + local("empty.txt")), kStateResponseCompleted);
  EXPECT_TRUE(fs::is_regular_file(local_ / "empty.txt"));
  EXPECT_EQ(bytesOf(local_ / "empty.txt"), "");

  // Only the two finished files may remain; any temporary name used during a download must be
  // gone.
  EXPECT_EQ(localFiles(), (std::vector<std::string>{"data.bin", "empty.txt"})) << "temporary files left";
  EXPECT_EQ(inet().GetChunk(100, 0), "");
}

TEST_F(RemoteInetTest, PutUploadsTheExactBytes) {
  writeBytes(local_ / "up.bin", binarySample(50000));
  startServer();

  ASSERT_EQ(run("PUT " + local("up.bin") + " /sub/up.bin"), kStateResponseCompleted);
  EXPECT_EQ(bytesOf(root_ / "sub" / "up.bin"), binarySample(50000));
  EXPECT_EQ(inet().BytesTransferred(), 50000);
  EXPECT_EQ(inet().BytesToTransfer(), 50000);

  // A relative remote name lands in the server's root.
  ASSERT_EQ(run("PUT " + local("up.bin") + " copy.bin"), kStateResponseCompleted);
  EXPECT_EQ(bytesOf(root_ / "copy.bin"), binarySample(50000));
}

// With logTransfers the server counts each command it receives, so the test can check that SIZE
// was never sent and RETR was sent once.
TEST_F(RemoteInetTest, AListedFileIsFetchedWithoutAskingItsSize) {
  writeBytes(root_ / "sub" / "data.bin", binarySample(70000));
  startServer({.logTransfers = true});
  ASSERT_EQ(run("DIR /sub/"), kStateResponseCompleted);
  ASSERT_EQ(run("GET /sub/data.bin " + local("data.bin")), kStateResponseCompleted);
  EXPECT_EQ(bytesOf(local_ / "data.bin"), binarySample(70000));
  EXPECT_EQ(inet().BytesToTransfer(), 70000) << "the listing's size stands in for SIZE";
  EXPECT_EQ(server_->count("size data.bin"), 0);
  EXPECT_EQ(server_->count("retr data.bin"), 1);

  // Grown since it was listed: the server's size tells the file is whole.
  writeBytes(root_ / "sub" / "data.bin", binarySample(90000));
  ASSERT_EQ(run("GET /sub/data.bin " + local("data.bin")), kStateResponseCompleted);
  EXPECT_EQ(bytesOf(local_ / "data.bin"), binarySample(90000));
}

// One row per way a transfer can be cut short; serverAnswersSize false makes the server refuse
// SIZE.
struct CutCase {
  std::string name;
  bool listedFirst;  // the folder listed before, so no SIZE precedes RETR
  std::string operation;
  bool serverAnswersSize = true;
};

void PrintTo(const CutCase& row, std::ostream* out) {
  *out << row.name;
}

class RemoteCutTest : public RemoteInetTest, public ::testing::WithParamInterface<CutCase> {};

// The server sends or keeps only part of the file and answers 226 all the
// same; the transfer must not count as done.
TEST_P(RemoteCutTest, AFileTheServerCutShortIsNotCopied) {
  const CutCase& row = GetParam();
  writeBytes(root_ / "sub" / "data.bin", binarySample(50000));
  writeBytes(local_ / "up.bin", binarySample(50000));
  writeBytes(local_ / "data.bin", "old content");
  // The server stops after 20000 of the 50000 bytes but still reports success.
  startServer({.size = row.serverAnswersSize, .cutAfterBytes = 20000});
  if (row.listedFirst) {
    ASSERT_EQ(run("DIR /sub/"), kStateResponseCompleted);
  }

  std::string operation = row.operation;
  // 7 is the length of "{local}", which every row contains; without it, find would return npos and
  // replace would throw.
  operation.replace(operation.find("{local}"), 7, local_.string());
  ASSERT_EQ(run(operation), kStateError);
  try {
    inet().GetChunk(100, 0);
    ADD_FAILURE() << "no error raised";
  } catch (const TransferError& error) {
    EXPECT_EQ(error.number, kRequestFailed) << error.what();
  }
  // The old local data.bin must survive untouched, and no partial or temporary file may appear
  // beside the two originals.
  EXPECT_EQ(bytesOf(local_ / "data.bin"), "old content");
  EXPECT_EQ(localFiles(), (std::vector<std::string>{"data.bin", "up.bin"}));
}

INSTANTIATE_TEST_SUITE_P(
    Cuts, RemoteCutTest,
    ::testing::Values(CutCase{"DownloadOfAListedFile", true, "GET /sub/data.bin {local}/data.bin"},
                      CutCase{"DownloadOfAListedFileWithoutSize", true, "GET /sub/data.bin {local}/data.bin",
                              false},
                      CutCase{"DownloadUnlisted", false, "GET /sub/data.bin {local}/data.bin"},
                      CutCase{"Upload", false, "PUT {local}/up.bin /sub/up.bin"}),
    testing_support::RowName());

// Four requests, one of them with an empty URL, produce a single "connect" event. QUIT then closes
// the connection, and the next DIR opens a new one.
TEST_F(RemoteInetTest, RequestsShareOneConnectionUntilQuit) {
  startServer();
  ASSERT_EQ(run("DIR"), kStateResponseCompleted);
  ASSERT_EQ(run("DIR /sub/", ""), kStateResponseCompleted) << "an empty URL means the last one";
  ASSERT_EQ(run("GET a.txt " + local("a.txt")), kStateResponseCompleted);
  ASSERT_EQ(run("PUT " + local("a.txt") + " /sub/a.txt"), kStateResponseCompleted);
  EXPECT_EQ(server_->events(), std::vector<std::string>{"connect"});

  EXPECT_NO_THROW(inet().Execute("", "QUIT"));
  ASSERT_EQ(run("DIR"), kStateResponseCompleted);
  EXPECT_EQ(server_->events(), (std::vector<std::string>{"connect", "quit", "connect"}));
}

// The server stops sending at 100000 of 200000 bytes and signals "stalled". While it is stalled,
// Execute and GetChunk raise kStillExecuting without disturbing the running request, and
// destroying the control must end it within kPrompt and remove the partial download.
TEST_F(RemoteInetTest, BusyWhileATransferRunsAndDestructionCancelsIt) {
  writeBytes(root_ / "big.bin", binarySample(200000));
  startServer({.stallAfterBytes = 100000});

  inet().Execute(url(), "GET big.bin " + local("big.bin"));
  ASSERT_TRUE(server_->awaitOutput("stalled", kWait));
  EXPECT_TRUE(inet().StillExecuting());
  EXPECT_EQ(expectRaised([&] { inet().Execute(url(), "DIR"); }), kStillExecuting);
  EXPECT_EQ(expectRaised([&] { inet().GetChunk(100, 0); }), kStillExecuting);
  EXPECT_TRUE(inet().StillExecuting());

  const auto start = std::chrono::steady_clock::now();
  inet_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
  EXPECT_EQ(localFiles(), std::vector<std::string>{}) << "a cancelled download left a file";
}

// The silent port accepts the connection but never sends a greeting, so only cancellation on
// destruction keeps this below kPrompt.
TEST_F(RemoteInetTest, DestructionDoesNotWaitForASilentServer) {
  const LoopbackPort silent(true);
  inet().RemotePort = silent.port();
  inet().Execute(url(), "DIR");
  ASSERT_TRUE(silent.awaitConnection(kWait));

  const auto start = std::chrono::steady_clock::now();
  inet_.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, kPrompt);
}

// The stored failure is raised by the first Execute after it, which starts nothing. The next
// Execute raises nothing, runs again, fails again and posts a fresh error state.
TEST_F(RemoteInetTest, FailureIsRaisedOnceByTheNextExecute) {
  const LoopbackPort closed(false);
  inet().RemotePort = closed.port();
  ASSERT_EQ(run("DIR"), kStateError);
  EXPECT_FALSE(inet().StillExecuting());

  EXPECT_EQ(expectRaised([&] { inet().Execute(url(), "DIR"); }), kCannotConnect);
  EXPECT_FALSE(inet().StillExecuting()) << "the call that raised must start nothing";
  EXPECT_EQ(expectRaised([&] { inet().Execute(url(), "DIR"); }), 0);
  EXPECT_EQ(awaitState(), kStateError);
}

// QUIT raises nothing in three situations: before any connection, after a failure (which it also
// clears, so GetChunk returns "" instead of raising), and during a running request, which it
// leaves running.
TEST_F(RemoteInetTest, QuitNeverRaisesAndForgetsAFailure) {
  EXPECT_NO_THROW(inet().Execute("", "QUIT")) << "before any connection";

  const LoopbackPort closed(false);
  inet().RemotePort = closed.port();
  ASSERT_EQ(run("DIR"), kStateError);
  EXPECT_NO_THROW(inet().Execute("", "QUIT"));
  EXPECT_EQ(inet().GetChunk(100, 0), "");

  const LoopbackPort silent(true);
  inet().RemotePort = silent.port();
  inet().Execute(url(), "DIR");
  EXPECT_NO_THROW(inet().Execute("", "QUIT")) << "while a request runs";
  EXPECT_TRUE(inet().StillExecuting());
}

// Where the control connects: the test server, a port with nothing behind it, or one that accepts
// and stays mute.
enum class Target { Server, ClosedPort, SilentServer };

// "{local}" stands for the local folder, which holds "old.bin" beforehand.
struct FailureCase {
  std::string name;
  Target target;
  std::string credentials;
  std::string operation;
  int expected;
  FtpServerOptions server = {};
};

void PrintTo(const FailureCase& row, std::ostream* out) {
  *out << row.name << ": " << row.operation;
}

// The login the test server accepts, in the form url() expects.
const std::string kGoodLogin = std::string(FtpTestServer::kUser) + ":" + FtpTestServer::kPassword;

class RemoteFailureTest : public RemoteInetTest, public ::testing::WithParamInterface<FailureCase> {};

// Two-second time-outs let the stalled and silent rows fail quickly. port lives as long as the
// test, so the listener stays open while the request runs.
TEST_P(RemoteFailureTest, RaisesTheErrorOnceAndKeepsLocalFilesAsTheyWere) {
  const FailureCase& row = GetParam();
  writeBytes(root_ / "big.bin", binarySample(200000));
  writeBytes(local_ / "old.bin", "old content");
  std::unique_ptr<LoopbackPort> port;
  if (row.target == Target::Server) {
    startServer(row.server);
  } else {
    port = std::make_unique<LoopbackPort>(row.target == Target::SilentServer);
    inet().RemotePort = port->port();
  }
  inet().setTimeouts(2s, 2s);

  std::string operation = row.operation;
  if (const std::size_t at = operation.find("{local}"); at != std::string::npos)
    operation.replace(at, 7, local_.string());
  // The credentials rows put '@' and ':' inside the password yet expect kCannotConnect, not
  // kBadUrl, so the URL must still reach the server and fail at login.
  ASSERT_EQ(run(operation, url(row.credentials)), kStateError);
  EXPECT_FALSE(inet().StillExecuting());

  try {
    inet().GetChunk(100, 0);
    ADD_FAILURE() << "no error raised";
  } catch (const TransferError& error) {
    EXPECT_EQ(error.number, row.expected) << error.what();
    const std::string description = error.what();
    // find(':') takes the first colon, so the whole password after the user name is searched,
    // including any ':' inside it.
    EXPECT_EQ(description.find(row.credentials.substr(row.credentials.find(':') + 1)), std::string::npos)
        << "the password shows in: " << description;
  }
  // The error is raised once; after that GetChunk returns an empty string.
  EXPECT_EQ(inet().GetChunk(100, 0), "") << "raised a second time";
  EXPECT_EQ(localFiles(), std::vector<std::string>{"old.bin"});
  EXPECT_EQ(bytesOf(local_ / "old.bin"), "old content");
}

// Rows that download write into old.bin or into a missing folder, so the test can see that a
// failed download never touches an existing local file.
INSTANTIATE_TEST_SUITE_P(
    Failures, RemoteFailureTest,
    ::testing::Values(FailureCase{"ClosedPort", Target::ClosedPort, kGoodLogin, "DIR", kCannotConnect},
                      FailureCase{"WrongPassword", Target::Server, "tester:wr@ng:pw", "DIR", kCannotConnect},
                      FailureCase{"UnknownUser", Target::Server, "nobody:p@ss:word", "DIR", kCannotConnect},
                      FailureCase{"SilentServer", Target::SilentServer, kGoodLogin, "DIR", kTimedOut},
                      FailureCase{"DownloadStallsMidway",
                                  Target::Server,
                                  kGoodLogin,
                                  "GET big.bin {local}/old.bin",
                                  kTimedOut,
                                  {.stallAfterBytes = 100000}},
                      FailureCase{"MissingRemoteFile", Target::Server, kGoodLogin,
                                  "GET /sub/missing.bin {local}/old.bin", kRequestFailed},
                      FailureCase{"MissingRemoteFolder", Target::Server, kGoodLogin, "DIR /nowhere/",
                                  kRequestFailed},
                      FailureCase{"MissingLocalFile", Target::Server, kGoodLogin,
                                  "PUT {local}/absent.bin /absent.bin", kLocalFileFailed},
                      FailureCase{"MissingLocalFolder", Target::Server, kGoodLogin,
                                  "GET a.txt {local}/absent/a.txt", kLocalFileFailed}),
    testing_support::RowName());

// Each file's end is told, then the batch's; after the failed file no
// further one starts, and one that did not start leaves nothing behind.
TEST_F(RemoteInetTest, ABatchTellsEachFileAndStopsStartingAfterAFailure) {
  // The second name is missing on the server, and the fifth is an empty file.
  writeBytes(root_ / "data.bin", binarySample(300));
  startServer();
  inet().ExecuteBatch(url(), {"GET a.txt " + local("a.txt"), "GET missing.txt " + local("missing.txt"),
                              "GET data.bin " + local("data.bin"), "GET sub/inner.txt " + local("inner.txt"),
                              "GET empty.txt " + local("empty.txt")});
  // At most six states are awaited, one per file plus the batch's end, stopping early once the
  // control is idle.
  for (int told = 0; told <= 5 && inet().StillExecuting(); ++told)
    awaitState();
  ASSERT_FALSE(inet().StillExecuting());
  const std::vector<BatchFile> files = inet().BatchFiles();
  ASSERT_EQ(files.size(), 5u);
  // Only the missing file is required to fail; files after it may have arrived or never started.
  EXPECT_EQ(files[1].state, BatchFileState::Failed);
  EXPECT_EQ(files[1].error, kRequestFailed);
  const std::vector<std::pair<std::string, std::string>> expected = {{"a.txt", "alpha\r\n"},
                                                                     {"missing.txt", ""},
                                                                     {"data.bin", binarySample(300)},
                                                                     {"inner.txt", "inner"},
                                                                     {"empty.txt", ""}};
  for (std::size_t at = 0; at < files.size(); ++at) {
    SCOPED_TRACE(expected[at].first);
    // Every file must have reached a final state, whether it arrived, failed or was never started.
    EXPECT_NE(files[at].state, BatchFileState::Waiting);
    EXPECT_NE(files[at].state, BatchFileState::Running);
    // A file that did not arrive must leave no local file; missing.txt's empty expected content is
    // never read.
    if (files[at].state == BatchFileState::Arrived) {
      std::ifstream in(local_ / expected[at].first, std::ios::binary);
      EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), expected[at].second);
    } else {
      EXPECT_FALSE(fs::exists(local_ / expected[at].first));
    }
  }
  const auto arrived = std::count_if(files.begin(), files.end(), [](const BatchFile& file) {
    return file.state == BatchFileState::Arrived;
  });
  // Comparing counts catches a partial file whose name matches no entry above.
  EXPECT_EQ(localFiles().size(), static_cast<std::size_t>(arrived)) << "a partial file is left";
}

TEST_F(RemoteInetTest, ABatchTakesOnlyFilesAndStartsNothingElse) {
  // Rejected batches: an empty one, one holding a DIR, a QUIT alone, and one whose GET names a
  // remote folder instead of a file.
  const std::vector<std::vector<std::string>> batches = {{},
                                                         {"GET a.txt " + local("a.txt"), "DIR /sub/"},
                                                         {"QUIT"},
                                                         {"GET a.txt " + local("a.txt"), "GET /pub/ x"}};
  for (const std::vector<std::string>& operations : batches) {
    SCOPED_TRACE(operations.empty() ? "no file" : operations.back());
    // The URL names no server, and since nothing may start, no connection is tried.
    EXPECT_EQ(expectRaised([&] { inet().ExecuteBatch("ftp://127.0.0.1", operations); }), kBadRequest);
    EXPECT_FALSE(inet().StillExecuting());
    EXPECT_EQ(postedStates(), 0);
  }
}

// protocol is written to the control's Protocol setting before Execute.
struct RejectCase {
  std::string name;
  std::string url;
  std::string operation;
  int protocol;
  int expected;
};

void PrintTo(const RejectCase& row, std::ostream* out) {
  *out << row.name << ": " << row.operation;
}

class RemoteRejectTest : public RemoteInetTest, public ::testing::WithParamInterface<RejectCase> {};

// No server is started: each row must be refused before any connection, leaving no stored error
// and no posted state.
TEST_P(RemoteRejectTest, RaisesAtOnceAndStartsNothing) {
  const RejectCase& row = GetParam();
  inet().Protocol = row.protocol;
  EXPECT_EQ(expectRaised([&] { inet().Execute(row.url, row.operation); }), row.expected);
  EXPECT_FALSE(inet().StillExecuting());
  EXPECT_EQ(inet().GetChunk(100, 0), "");
  EXPECT_EQ(postedStates(), 0);
}

// Only OtherProtocol uses a different Protocol value, and that alone makes an otherwise valid DIR
// a kBadRequest. The password row also proves, through expectRaised, that a rejected URL's message
// hides the test password.
INSTANTIATE_TEST_SUITE_P(
    Requests, RemoteRejectTest,
    ::testing::Values(RejectCase{"NoHost", "ftp://", "DIR", 2, kBadUrl},
                      RejectCase{"OtherScheme", "http://127.0.0.1", "DIR", 2, kBadUrl},
                      RejectCase{"PortNotANumber", "ftp://127.0.0.1:x", "DIR", 2, kBadUrl},
                      RejectCase{"NoUrlYet", "", "DIR", 2, kBadUrl},
                      RejectCase{"BadUrlWithPassword", "ftp://tester:p@ss:word@bad host", "DIR", 2, kBadUrl},
                      RejectCase{"UnknownOperation", "ftp://127.0.0.1", "DELETE x.zip", 2, kBadRequest},
                      RejectCase{"NoFileName", "ftp://127.0.0.1", "GET /pub/ /tmp/x.zip", 2, kBadRequest},
                      RejectCase{"OtherProtocol", "ftp://127.0.0.1", "DIR", 1, kBadRequest}),
    testing_support::RowName());

}  // namespace
}  // namespace transfer
