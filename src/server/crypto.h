// The few cryptographic operations that the local platform needs.
#pragma once

#include <string>
#include <string_view>

namespace fp::server {

// Lower-case hexadecimal, 40 characters.
std::string Sha1Hex(std::string_view text);

std::string Base64(std::string_view text);

// 32 hexadecimal digits that nobody can guess.
std::string RandomSecret();

// Takes the same time wherever two texts of one length differ.
bool SecretsEqual(std::string_view a, std::string_view b);

}  // namespace fp::server
