/*
 * Turns bytes into text that a request can carry. Digests and identifiers get their bytes from
 * OpenSSL and share Hex, while UrlEscape works byte by byte; no state is kept between calls.
 */
#include "engine/net/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cctype>
#include <span>
#include <stdexcept>

namespace fp {
namespace {

std::string Hex(std::span<const unsigned char> bytes) {
  return fmt::format("{:02x}", fmt::join(bytes, ""));
}

}  // namespace

std::string Sha1Hex(std::string_view text) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned size = 0;
  EVP_Digest(text.data(), text.size(), digest, &size, EVP_sha1(), nullptr);
  return Hex({digest, size});
}

std::string UrlEscape(std::string_view text) {
  // As segments of a path, these two would name a folder.
  const bool keep_dots = text != "." && text != "..";
  std::string escaped;
  // Unsigned, because isalnum must not be given a negative value. Bytes from 0x80 up are escaped
  // one at a time, so a UTF-8 é becomes %C3%A9.
  for (const unsigned char c : text) {
    if ((c < 0x80 && std::isalnum(c)) || c == '-' || c == '_' || (c == '.' && keep_dots)) {
      escaped += static_cast<char>(c);
    } else {
      escaped += fmt::format("%{:02X}", c);
    }
  }
  return escaped;
}

std::string NewRandomIdentifier() {
  unsigned char bytes[16];
  // Throws on failure, so no identifier is ever built from unfilled bytes.
  if (RAND_bytes(bytes, sizeof bytes) != 1) throw std::runtime_error("No random bytes to be had");
  std::string identifier = Hex(bytes);
  // The positions count the dashes already inserted and so must rise: the second is 13, not 12.
  for (const size_t position : {8, 13, 18, 23}) identifier.insert(position, "-");
  return identifier;
}

}  // namespace fp
