#include "server/request.h"

#include <algorithm>
#include <charconv>

namespace fp::server {
namespace {

constexpr size_t kLongestIdentifier = 128;

bool IsPrintable(char c) { return c > ' ' && c <= '~'; }

}  // namespace

const std::string& Request::Text(const std::string& name) const {
  if (parameters.count(name) != 1) throw Refusal(Status::kBadRequest, name + " must be given once");
  return parameters.find(name)->second;
}

const std::string& Request::Identifier(const std::string& name) const {
  const std::string& text = Text(name);
  if (text.empty() || text.size() > kLongestIdentifier || !std::ranges::all_of(text, IsPrintable)) {
    throw Refusal(Status::kBadRequest, name + " is not an identifier");
  }
  return text;
}

int64_t Request::Number(const std::string& name, int64_t lowest, int64_t highest) const {
  const std::string& text = Text(name);
  const char* end = text.data() + text.size();
  int64_t number = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end || number < lowest || number > highest) {
    throw Refusal(Status::kBadRequest, name + " is not a whole number in range");
  }
  return number;
}

}  // namespace fp::server
