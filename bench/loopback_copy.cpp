// SPDX-License-Identifier: GPL-3.0-or-later
// The loopback limit for bulk transfers: one file sent over a TCP connection
// on 127.0.0.1 (sendfile) and written into a file with a 1 MiB buffer,
// nothing of FTP. Prints "loopback.copy SECONDS s".
//
//   loopback_copy SOURCE TARGET

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/sendfile.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <thread>
#include <vector>

#include "support/timing.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: loopback_copy SOURCE TARGET\n");
    return 2;
  }
  // Binding to port zero (address was zeroed) lets the kernel choose a free loopback port;
  // getsockname then writes that port back into address, which the receiver connects to.
  const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  if (::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
      ::listen(listener, 1) != 0 ||
      ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length) != 0)
    return 1;
  const int source = ::open(argv[1], O_RDONLY);
  const int target = ::open(argv[2], O_WRONLY | O_CREAT | O_TRUNC, 0644);
  if (source < 0 || target < 0) return 1;
  // The source's size from fstat bounds the sender's loop and is the total the receiver must write
  // for the run to count.
  struct stat info {};
  ::fstat(source, &info);
  bool whole = false;
  const double seconds = bench::secondsOf([&] {
    std::thread sender([&] {
      const int connection = ::accept(listener, nullptr, nullptr);
      off_t offset = 0;
      while (offset < info.st_size) {
        // sendfile advances offset itself; a zero or failing return stops the loop early, and the
        // short copy is caught by `whole`.
        if (::sendfile(connection, source, &offset, static_cast<std::size_t>(info.st_size - offset)) <= 0)
          break;
      }
      ::close(connection);
    });
    const int receiver = ::socket(AF_INET, SOCK_STREAM, 0);
    if (::connect(receiver, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
      std::vector<char> buffer(std::size_t{1} << 20);
      off_t written = 0;
      // Reading ends when the sender closes its connection (recv returns zero) or on an error.
      for (ssize_t got; (got = ::recv(receiver, buffer.data(), buffer.size(), 0)) > 0;)
        written += ::write(target, buffer.data(), static_cast<std::size_t>(got));
      whole = written == info.st_size;
    }
    ::close(receiver);
    // Joining inside the timed block counts the sender's whole send, and a joinable std::thread
    // must be joined before it is destroyed.
    sender.join();
  });
  ::close(target);
  ::close(source);
  ::close(listener);
  // A short copy exits with status 1 and reports no time.
  if (!whole) return 1;
  bench::report("loopback.copy", seconds, "s");
  return 0;
}
