// SPDX-License-Identifier: GPL-3.0-or-later
#include "transfer/remote/certificate_trust.h"

#include <vector>

#include "platform/host.h"
#include "platform/text_chars.h"
#include "platform/text_file.h"
#include "platform/translation.h"
#include "transfer/control/inet.h"

namespace transfer {
namespace {

// At most this many lines of the trusted-keys file are read.
constexpr std::size_t kMostKeys = 10000;
constexpr std::string_view kPinStart = "sha256//";

// plainText is false for an empty text and for any text with a space or a control character.
bool plainText(std::string_view text) {
  for (const char c : text)
    if (platform::isControlCharacter(c) || c == ' ') return false;
  return !text.empty();
}

}  // namespace

std::filesystem::path trustedKeysFilePath(const FtpWindow& f) {
  return f.dataFolder / "trusted.db";
}

// A missing file gives no keys. A line is kept only when the server holds a ":" and the pin is
// "sha256//" plus 44 characters; other lines are skipped, and a later line for the same server
// wins.
TrustedKeys loadTrustedKeys(const std::filesystem::path& file) {
  TrustedKeys keys;
  const std::optional<std::vector<std::string>> lines = platform::readLines(file, kMostKeys);
  if (!lines) return keys;
  for (const std::string& line : *lines) {
    // "host:port sha256//base64"
    const std::size_t blank = line.find(' ');
    if (blank == std::string::npos) continue;
    const std::string server = line.substr(0, blank);
    const std::string pin = line.substr(blank + 1);
    if (!plainText(server) || server.find(':') == std::string::npos) continue;
    // 44 characters is the base64 length of a 32-byte SHA-256 digest.
    if (!plainText(pin) || !pin.starts_with(kPinStart) || pin.size() != kPinStart.size() + 44) continue;
    keys[server] = pin;
  }
  return keys;
}

// One "server pin" line per key, in the map's order, written with owner-only permissions.
bool saveTrustedKeys(const std::filesystem::path& file, const TrustedKeys& keys) {
  std::vector<std::string> lines;
  for (const auto& [server, pin] : keys)
    lines.push_back(server + " " + pin);
  return platform::writeLinesReplacing(file, lines, {}, 0600);
}

// The question's first and last parts differ for a changed certificate; the certificate details in
// the middle are the same for both.
std::string trustQuestion(const RefusedCertificate& refused) {
  const ServerCertificate& c = refused.certificate;
  std::string text =
      refused.changed
          ? platform::fill(
                platform::translate("text",
                                    "Warning: the certificate of %1 has changed since you trusted it. "
                                    "The server may have a new certificate, or someone may be "
                                    "intercepting the connection."),
                {refused.server})
          : platform::fill(
                platform::translate("text",
                                    "The server %1 presents a certificate that this computer does not "
                                    "trust."),
                {refused.server});
  text +=
      "\n\n" +
      platform::fill(platform::translate(
                         "text", "Subject: %1\nIssuer: %2\nValid from %3 until %4\nSHA-256 fingerprint:\n%5"),
                     {c.subject, c.issuer, c.validFrom, c.validUntil, c.fingerprint}) +
      "\n\n";
  text += refused.changed
              ? platform::translate("text",
                                    "Trust the new certificate for this server? OK trusts it and connects; "
                                    "Cancel does not connect.")
              : platform::translate("text",
                                    "Trust this certificate for this server? OK trusts it and connects; "
                                    "Cancel does not connect.");
  return text;
}

// Cancel stores nothing and returns false. OK returns true even when the file cannot be written.
bool askToTrust(FtpWindow& f, const RefusedCertificate& refused) {
  if (f.host.messageBox(trustQuestion(refused), platform::MessageButtons::OkCancel) !=
      platform::MessageAnswer::Ok)
    return false;
  const std::filesystem::path file = trustedKeysFilePath(f);
  // Keys are reloaded from the file, so the entries already saved there are kept beside the new
  // one.
  TrustedKeys keys = loadTrustedKeys(file);
  keys[refused.server] = refused.certificate.publicKeyPin;
  // The running control trusts the key at once, which keeps this session working if the save
  // fails.
  f.Inet1->TrustedKeys[refused.server] = refused.certificate.publicKeyPin;
  if (!saveTrustedKeys(file, keys))
    f.host.messageBox(
        platform::fill(platform::translate("text",
                                           "The trusted certificate could not be saved to %1; it is "
                                           "trusted until Quillmere ends."),
                       {file.string()}),
        platform::MessageButtons::Ok);
  return true;
}

}  // namespace transfer
