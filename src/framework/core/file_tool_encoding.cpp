/*
 * Detects the encoding of text and converts it with iconv. A byte-order mark decides first;
 * without one, detection falls back on the bit patterns of UTF-8, and DecodeText returns the bytes
 * untouched. Convert strips the mark of its source and adds none, so ConvertFileEncoding puts the
 * target's mark in front itself.
 */
#include <iconv.h>

#include <bit>
#include <stdexcept>

#include "engine/system/files.h"
#include "framework/core/file_tool.h"

namespace fp {
namespace {

struct Encoding {
  TextEncoding id;
  const char* iconv_name;
  std::string_view byte_order_mark;
};

// In the order of TextEncoding.
constexpr Encoding kEncodings[] = {
    {TextEncoding::Latin1, "ISO-8859-1", ""},
    {TextEncoding::Utf8, "UTF-8", "\xEF\xBB\xBF"},
    {TextEncoding::Utf16LittleEndian, "UTF-16LE", "\xFF\xFE"},
    {TextEncoding::Utf16BigEndian, "UTF-16BE", "\xFE\xFF"},
};

// Indexes by the enum's value, so kEncodings and TextEncoding must keep the same order.
const Encoding& Describe(TextEncoding id) { return kEncodings[static_cast<int>(id)]; }

const Encoding* MarkedEncoding(std::string_view bytes) {
  for (const Encoding& encoding : kEncodings) {
    const std::string_view mark = encoding.byte_order_mark;
    // Latin-1 has an empty mark, which every text starts with, so it has to be skipped or it would
    // match first.
    if (!mark.empty() && bytes.starts_with(mark)) return &encoding;
  }
  return nullptr;
}

TextEncoding DetectEncoding(std::string_view bytes) {
  if (const Encoding* marked = MarkedEncoding(bytes)) return marked->id;
  return FileTool::IsUTF8Bytes(bytes) ? TextEncoding::Utf8 : TextEncoding::Latin1;
}

// The result has no byte-order mark.
std::string Convert(std::string input, const Encoding& from, const Encoding& to) {
  if (input.starts_with(from.byte_order_mark)) input.erase(0, from.byte_order_mark.size());
  // No conversion between these encodings more than doubles a text.
  std::string output(input.size() * 2, '\0');
  char* read = input.data();
  char* write = output.data();
  size_t unread = input.size();
  size_t room = output.size();

  // iconv advances both pointers and counts down `unread` and `room`. It stops at the first
  // character it cannot read or express in the target, so leftover input is the sign of failure.
  // The converter is closed before that check, as the exception would otherwise leak it.
  const iconv_t converter = iconv_open(to.iconv_name, from.iconv_name);
  if (converter == reinterpret_cast<iconv_t>(-1)) throw std::runtime_error("Unsupported encoding");
  iconv(converter, &read, &unread, &write, &room);
  iconv_close(converter);
  if (unread > 0) throw std::runtime_error("Unexpected byte format");
  // Cuts off the unused part: the Latin-1 text "A" gets 2 bytes of output, fills 1 and leaves a
  // room of 1, so 1 byte remains.
  output.resize(output.size() - room);
  return output;
}

}  // namespace

TextEncoding FileTool::GetEncodingType(const std::string& path) {
  return DetectEncoding(Files::Read(path));
}

bool FileTool::IsUTF8Bytes(std::string_view data) {
  int awaited = 0;  // Continuation bytes still to come.
  for (const unsigned char byte : data) {
    // The count of leading ones gives the role of a byte: 0 is ASCII, 1 a continuation, 2 to 4 the
    // start of a character of that many bytes. 0xC3 has two, so one continuation is awaited; 0xA9
    // has one and completes the character.
    const int leading_ones = std::countl_one(byte);
    // A continuation must come exactly when one is awaited; both a stray one and a missing one end
    // the test.
    if ((leading_ones == 1) != (awaited > 0) || leading_ones > 4) return false;
    if (leading_ones == 1) --awaited;
    if (leading_ones > 1) awaited = leading_ones - 1;
  }
  if (awaited > 0) throw std::runtime_error("Unexpected byte format");
  return true;
}

void FileTool::ConvertFileEncoding(const std::string& sourceFile, const std::string& destFile,
                                   TextEncoding targetEncoding) {
  const std::string bytes = Files::Read(sourceFile);
  const Encoding& target = Describe(targetEncoding);
  // UTF-8 is written without a mark, UTF-16 with one, by which MarkedEncoding knows it again.
  const std::string mark(targetEncoding == TextEncoding::Utf8 ? "" : target.byte_order_mark);
  // The source has been read and converted in full before the target is replaced, so both may be
  // the same file, and a failed conversion leaves the target as it was.
  Files::Replace(destFile, mark + Convert(bytes, Describe(DetectEncoding(bytes)), target));
}

std::string FileTool::DecodeText(std::string_view bytes) {
  const Encoding* marked = MarkedEncoding(bytes);
  if (!marked) return std::string(bytes);
  // Text marked as UTF-8 takes this way too, which removes its mark.
  return Convert(std::string(bytes), *marked, Describe(TextEncoding::Utf8));
}

}  // namespace fp
