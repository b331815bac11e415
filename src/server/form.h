// How the platform reads a query string or a form body into parameters. The rules are those that
// the platform has always applied, so that every request is read as before.
#pragma once

#include <map>
#include <string>
#include <string_view>

namespace fp::server {

using Parameters = std::multimap<std::string, std::string>;

// %XX and %uXXXX escapes; a "+" is a space when `plus_is_space`. A broken escape stays as it is.
std::string DecodeUrl(std::string_view text, bool plus_is_space);

// Pairs split by "&", each trimmed of spaces and tabs, empty ones skipped. Of "a=b=c" the key is
// "a" and the value "c". A pair written twice in the same way counts once.
void ReadForm(std::string_view text, Parameters& parameters);

}  // namespace fp::server
