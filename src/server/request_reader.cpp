#include "server/request_reader.h"

#include <strings.h>
#include <algorithm>
#include <array>
#include <cctype>

namespace fp::server {
namespace {

constexpr int kBadRequest = 400, kTooLarge = 413, kUriTooLong = 414;

constexpr std::array<std::string_view, 10> kMethods = {
    "GET", "HEAD", "POST", "PUT", "DELETE", "CONNECT", "OPTIONS", "TRACE", "PATCH", "PRI"};

bool SameName(std::string_view a, std::string_view b) {
  return a.size() == b.size() && strncasecmp(a.data(), b.data(), a.size()) == 0;
}

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  for (size_t at = 0; at < line.size();) {
    const size_t end = std::min(line.find(' ', at), line.size());
    if (end > at) words.push_back(line.substr(at, end - at));
    at = end + 1;
  }
  return words;
}

// Leading digits; anything else reads as 0, as it always has.
size_t Length(std::string_view text) {
  size_t length = 0;
  for (const char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) break;
    length = length * 10 + static_cast<size_t>(c - '0');
    if (length > RequestReader::kLongestBody) break;  // Too long already; no need to overflow.
  }
  return length;
}

}  // namespace

RequestReader::State RequestReader::Fail(int status) {
  failure_ = status;
  return state_ = State::kFailed;
}

RequestReader::State RequestReader::Take(std::string_view bytes) {
  while (state_ == State::kReading && !bytes.empty()) {
    if (in_body_) {
      const size_t taken = std::min(bytes.size(), body_length_ - body_.size());
      body_.append(bytes.substr(0, taken));
      bytes.remove_prefix(taken);
      if (body_.size() == body_length_) return FinishBody();
      continue;
    }
    const size_t end = bytes.find('\n');
    const size_t taken = end == bytes.npos ? bytes.size() : end + 1;
    line_.append(bytes.substr(0, taken));
    bytes.remove_prefix(taken);
    head_length_ += taken;
    if (!first_line_read_ && line_.size() > kLongestRequestLine) return Fail(kUriTooLong);
    if (first_line_read_ && line_.size() > kLongestHeaderLine) return Fail(kBadRequest);
    if (head_length_ > kLongestHead) return Fail(kBadRequest);
    if (line_.back() == '\n' && TakeLine() != State::kReading) return state_;
  }
  return state_;
}

RequestReader::State RequestReader::TakeLine() {
  const std::string line = std::exchange(line_, {});
  const bool crlf = line.size() >= 2 && line.ends_with("\r\n");
  if (!first_line_read_) {
    first_line_read_ = true;
    if (!crlf) return Fail(kBadRequest);
    const std::vector<std::string_view> words =
        Words(std::string_view(line).substr(0, line.size() - 2));
    if (words.size() != 3 || std::ranges::find(kMethods, words[0]) == kMethods.end() ||
        (words[2] != "HTTP/1.0" && words[2] != "HTTP/1.1")) {
      return Fail(kBadRequest);
    }
    request_.method = words[0];
    target_ = words[1];
    return state_;
  }
  // A line that does not end as a line should is passed over.
  if (!crlf) return state_;
  if (line.size() == 2) return FinishHead();
  const std::string_view text = std::string_view(line).substr(0, line.size() - 2);
  const size_t colon = text.find(':');
  if (colon == text.npos || colon == 0) return state_;
  if (headers_.size() == kMostHeaders) return Fail(kBadRequest);
  size_t first = colon + 1, last = text.size();
  while (first < last && IsBlank(text[first])) ++first;
  while (last > first && IsBlank(text[last - 1])) --last;
  // Header values have always been read with their escapes decoded.
  headers_.emplace_back(text.substr(0, colon), DecodeUrl(text.substr(first, last - first), false));
  return state_;
}

RequestReader::State RequestReader::FinishHead() {
  const auto header = [&](std::string_view name) -> std::string_view {
    for (const auto& [key, value] : headers_) {
      if (SameName(key, name)) return value;
    }
    return {};
  };
  request_.authorization = header("Authorization");
  if (!header("Transfer-Encoding").empty()) return Fail(kBadRequest);
  body_length_ = Length(header("Content-Length"));
  if (body_length_ > kLongestBody) return Fail(kTooLarge);
  continue_ = SameName(header("Expect"), "100-continue");

  std::string_view target = target_;
  target = target.substr(0, target.find('#'));
  const size_t query = target.find('?');
  request_.path = DecodeUrl(target.substr(0, query), false);
  if (query != target.npos) ReadForm(target.substr(query + 1), request_.parameters);
  form_ = header("Content-Type").starts_with("application/x-www-form-urlencoded");
  in_body_ = true;
  return body_length_ == 0 ? FinishBody() : state_;
}

RequestReader::State RequestReader::FinishBody() {
  if (form_) ReadForm(body_, request_.parameters);
  return state_ = State::kDone;
}

}  // namespace fp::server
