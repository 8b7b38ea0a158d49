// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/control/ssh_host_keys.h"

#include <gtest/gtest.h>
#include <openssl/evp.h>

#include <ostream>
#include <string>
#include <vector>

#include "support/row_name.h"

namespace transfer {
namespace {

// Two Ed25519 keys as ssh-keygen shows them.
constexpr const char* kKey = "AAAAC3NzaC1lZDI1NTE5AAAAILUoTc1gxsdZPmMTlyb1iuDEroxElstHUpxDgUGjCa+O";
constexpr const char* kKeyFingerprint = "SHA256:uildluumw116c0kRX+eKQ4rY9UVhg1vw6iT34LHoa+Y";
constexpr const char* kOtherKey = "AAAAC3NzaC1lZDI1NTE5AAAAINfPrL/G2xkaejQr+zGhhHa3DxJak/w3FlAoKBWGTfLC";

// Turns the base64 key text of a known_hosts line into the raw key blob that hostKeyOf reads.
HostKey keyOf(const std::string& text) {
  // Base64 yields 3 bytes per 4 characters, so a buffer as long as the text always has room for
  // the decoded bytes.
  std::string blob(text.size(), '\0');
  const int length =
      EVP_DecodeBlock(reinterpret_cast<unsigned char*>(blob.data()),
                      reinterpret_cast<const unsigned char*>(text.data()), static_cast<int>(text.size()));
  // Keeps only the byte count the decoder returns.
  blob.resize(static_cast<std::size_t>(length));
  // EVP_DecodeBlock writes a zero byte for each '=' pad character and counts it in its result, so
  // trailing zero bytes are stripped here.
  while (!blob.empty() && blob.back() == '\0')  // the decoder's padding
    blob.pop_back();
  return hostKeyOf(blob);
}

// knownHostsLine writes a port-22 host bare and any other port as "[host]:port". A host given
// already bracketed, as "[::1]", gets no second pair of brackets: "[::1]:2222".
TEST(SshHostKeyTest, TypeAndFingerprintAreReadAsSshShowsThem) {
  const HostKey key = keyOf(kKey);
  EXPECT_EQ(key.type, "ssh-ed25519");
  EXPECT_EQ(sshFingerprint(key), kKeyFingerprint);
  EXPECT_EQ(knownHostsLine("example.org", 22, key), std::string("example.org ssh-ed25519 ") + kKey);
  EXPECT_EQ(knownHostsLine("[::1]", 2222, key), std::string("[::1]:2222 ssh-ed25519 ") + kKey);
}

// hostKeyOf gives an empty type both for an empty blob and for a blob whose four-byte SSH length
// field claims far more than the three bytes that follow.
TEST(SshHostKeyTest, ABlobWithoutATypeHasNone) {
  EXPECT_EQ(hostKeyOf("").type, "");
  // The literal is split because a hex escape would otherwise run on into the hex digits "abc".
  // The explicit length 7 takes exactly the four 0xff bytes and "abc".
  EXPECT_EQ(hostKeyOf(std::string("\xff\xff\xff\xff"
                                  "abc",
                                  7))
                .type,
            "");
}

// One row for checkHostKey: the known_hosts lines, the host and port looked up, and the verdict
// expected for kKey. The name is what RowName uses as the row's test name.
struct CheckCase {
  std::string name;
  std::vector<std::string> lines;
  std::string host;
  long port;
  HostKeyCheck expected;
};

// gtest prints a parameter through PrintTo in its messages, so a failing row shows its name
// instead of raw bytes.
void PrintTo(const CheckCase& row, std::ostream* out) {
  *out << row.name;
}

class HostKeyCheckTest : public ::testing::TestWithParam<CheckCase> {};

TEST_P(HostKeyCheckTest, FindsTheServerAndItsKey) {
  const CheckCase& row = GetParam();
  EXPECT_EQ(checkHostKey(row.lines, row.host, row.port, keyOf(kKey)), row.expected);
}

// The "type key" part of a known_hosts line; each row puts its own host field in front.
const std::string kLine = std::string("ssh-ed25519 ") + kKey;
const std::string kOtherLine = std::string("ssh-ed25519 ") + kOtherKey;

// A row gives Unknown when no line names the host at that port, Changed when one names it with
// another key, and Known when one has kKey. A later match beats an earlier differing key.
// Comments, marker lines, lines without a readable key and overlong lines are skipped. A bare name
// matches only port 22, and "[host]:port" matches only that port. Hashed "|1|…|…" host fields are
// matched against the host and port looked up.
INSTANTIATE_TEST_SUITE_P(
    Lines, HostKeyCheckTest,
    ::testing::Values(
        CheckCase{"NoLines", {}, "example.org", 22, HostKeyCheck::Unknown},
        CheckCase{"PlainName", {"example.org " + kLine}, "example.org", 22, HostKeyCheck::Known},
        CheckCase{"OneOfSeveralNames",
                  {"a.org,example.org,10.0.0.1 " + kLine},
                  "example.org",
                  22,
                  HostKeyCheck::Known},
        CheckCase{"AnotherKey", {"example.org " + kOtherLine}, "example.org", 22, HostKeyCheck::Changed},
        CheckCase{"AnotherHost", {"other.org " + kOtherLine}, "example.org", 22, HostKeyCheck::Unknown},
        CheckCase{"PortInBrackets", {"[127.0.0.1]:2222 " + kLine}, "127.0.0.1", 2222, HostKeyCheck::Known},
        // libssh2 alone would take a port-22 line for every port of the host.
        CheckCase{"Port22LineIsNotAnotherPorts",
                  {"127.0.0.1 " + kOtherLine},
                  "127.0.0.1",
                  2222,
                  HostKeyCheck::Unknown},
        CheckCase{"OtherPortLineIsNotPort22",
                  {"[127.0.0.1]:2222 " + kOtherLine},
                  "127.0.0.1",
                  22,
                  HostKeyCheck::Unknown},
        CheckCase{"HashedName",
                  {"|1|H5Sxl2BOs+E1ZcjR1WgfRWowNrA=|fERdUVGBS0jZYGVQjij9QOV4qFc= " + kLine},
                  "127.0.0.1",
                  2222,
                  HostKeyCheck::Known},
        CheckCase{"HashedNameWithAnotherKey",
                  {"|1|H5Sxl2BOs+E1ZcjR1WgfRWowNrA=|M4zCbDmoiLs9lKieY6k8V8J+dCY= " + kOtherLine},
                  "example.org",
                  22,
                  HostKeyCheck::Changed},
        CheckCase{"UnreadableLinesBeforeAreSkipped",
                  {"# comment", "@cert-authority *.org " + kOtherLine, "garbage", "x sk-unknown AAAA",
                   std::string(5000, 'z'), "example.org " + kLine},
                  "example.org",
                  22,
                  HostKeyCheck::Known},
        CheckCase{"AMatchWinsOverAnOlderKey",
                  {"example.org " + kOtherLine, "example.org " + kLine},
                  "example.org",
                  22,
                  HostKeyCheck::Known},
        CheckCase{"BracketedIpv6", {"[::1]:2222 " + kLine}, "[::1]", 2222, HostKeyCheck::Known}),
    testing_support::RowName());

}  // namespace
}  // namespace transfer
