// Digests, escapes and identifiers for building requests.
#pragma once

#include <string>
#include <string_view>

namespace fp {

// Lower-case hexadecimal, 40 characters.
std::string Sha1Hex(std::string_view text);

// Percent-encodes `text`, so that it stays one value of a query or one segment of a path.
std::string UrlEscape(std::string_view text);

// 128 random bits as 8-4-4-4-12 hexadecimal digits. They come from the system, not from the game's
// seeded source: an identifier must not repeat when a run does.
std::string NewRandomIdentifier();

}  // namespace fp
