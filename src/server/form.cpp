#include "server/form.h"

#include <functional>
#include <set>

namespace fp::server {
namespace {

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The value of `digits` hexadecimal digits at `at`, or -1.
int64_t Hex(std::string_view text, size_t at, size_t digits) {
  if (at + digits > text.size()) return -1;
  int64_t value = 0;
  for (size_t i = at; i < at + digits; ++i) {
    const int digit = HexDigit(text[i]);
    if (digit < 0) return -1;
    value = value * 16 + digit;
  }
  return value;
}

void AppendUtf8(std::string& out, uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0xD800 || (code >= 0xE000 && code < 0x10000)) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
  // A lone surrogate gives nothing.
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

// Calls `take` with each trimmed, non-empty piece between separators.
void Split(std::string_view text, char separator,
           const std::function<void(std::string_view)>& take) {
  size_t begin = 0;
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != separator) continue;
    size_t first = begin, last = i;
    while (first < last && IsBlank(text[first])) ++first;
    while (last > first && IsBlank(text[last - 1])) --last;
    if (first < last) take(text.substr(first, last - first));
    begin = i + 1;
  }
}

}  // namespace

std::string DecodeUrl(std::string_view text, bool plus_is_space) {
  std::string out;
  out.reserve(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'u') {
      if (const int64_t code = Hex(text, i + 2, 4); code >= 0) {
        AppendUtf8(out, static_cast<uint32_t>(code));
        i += 5;
        continue;
      }
    } else if (text[i] == '%') {
      if (const int64_t byte = Hex(text, i + 1, 2); byte >= 0) {
        out += static_cast<char>(byte);
        i += 2;
        continue;
      }
    } else if (text[i] == '+' && plus_is_space) {
      out += ' ';
      continue;
    }
    out += text[i];
  }
  return out;
}

void ReadForm(std::string_view text, Parameters& parameters) {
  std::set<std::string_view> seen;
  Split(text, '&', [&](std::string_view pair) {
    if (!seen.insert(pair).second) return;
    std::string_view key, value;
    Split(pair, '=', [&](std::string_view piece) { (key.empty() ? key : value) = piece; });
    if (!key.empty()) parameters.emplace(DecodeUrl(key, true), DecodeUrl(value, true));
  });
}

}  // namespace fp::server
