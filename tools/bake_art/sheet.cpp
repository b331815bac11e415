/*
 * Reads SVG sheets and cuts them into symbols that can each be rendered alone. The constructor
 * parses a file and indexes its elements by id; Symbols then walks the top-level symbols and
 * builds a small SVG document for each, into which AppendReferenced copies the definitions it
 * needs, directly or through others. The maps hold plain pointers into the parsed documents, so a
 * sheet and its lenders must stay alive while symbols are read. Symbols themselves own their text
 * and outlive the sheets.
 */
#include "bake_art/sheet.h"

#include <fmt/core.h>
#include <libxml/parser.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string_view>

namespace fp::art {
namespace {

constexpr float kDefaultPixelsPerUnit = 1.5f;

std::string_view View(const xmlChar* text) {
  return text ? reinterpret_cast<const char*>(text) : "";
}

std::string Where(xmlNode* node) {
  return fmt::format("{}:{}", View(node->doc->URL), xmlGetLineNo(node));
}

[[noreturn]] void Fail(xmlNode* node, const std::string& complaint) {
  throw std::runtime_error(Where(node) + ": " + complaint);
}

std::vector<xmlNode*> Children(xmlNode* element) {
  std::vector<xmlNode*> children;
  for (xmlNode* child = xmlFirstElementChild(element); child;
       child = xmlNextElementSibling(child)) {
    children.push_back(child);
  }
  return children;
}

// The view points into the document. An empty attribute has no child node and gives an empty view.
std::string_view Value(const xmlAttr* attribute) {
  return attribute->children ? View(attribute->children->content) : "";
}

// The name is compared without its namespace prefix, so "href" also finds an xlink:href whose
// prefix is declared.
std::optional<std::string> Attribute(xmlNode* element, std::string_view name) {
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    if (View(attribute->name) == name) return std::string(Value(attribute));
  }
  return std::nullopt;
}

// A missing attribute gives the defaults; one that is present must hold exactly N numbers
// separated by blanks. For four numbers, "0 0 32", "0,0,32,32" and "0 0 32 32 px" are all refused.
template <size_t N>
std::array<float, N> Numbers(xmlNode* element, std::string_view name,
                             std::array<float, N> numbers) {
  const auto text = Attribute(element, name);
  if (!text) return numbers;
  std::istringstream in(*text);
  for (float& number : numbers) in >> number;
  if (std::string rest; in.fail() || in >> rest) {
    Fail(element, fmt::format("{} needs {} number(s), not \"{}\"", name, N, *text));
  }
  return numbers;
}

// The ids that the element itself names, by href="#id" or url(#id).
std::vector<std::string> References(xmlNode* element) {
  constexpr std::string_view kUrl = "url(#";
  std::vector<std::string> ids;
  for (const xmlAttr* attribute = element->properties; attribute; attribute = attribute->next) {
    std::string_view value = Value(attribute);
    if (View(attribute->name) == "href") {
      if (!value.starts_with('#')) Fail(element, "href must name an id, as in \"#gold\"");
      ids.emplace_back(value.substr(1));
    }
    // One attribute may name several ids: "url(#a) url(#b)" yields a and b, as each round cuts the
    // view behind the match.
    for (size_t at; (at = value.find(kUrl)) != value.npos;) {
      value.remove_prefix(at + kUrl.size());
      ids.emplace_back(value.substr(0, value.find(')')));
    }
  }
  return ids;
}

std::string Markup(xmlNode* element) {
  const std::unique_ptr<xmlBuffer, decltype(&xmlBufferFree)> buffer(xmlBufferCreate(),
                                                                    xmlBufferFree);
  xmlNodeDump(buffer.get(), element->doc, element, 0, 0);
  return std::string(View(xmlBufferContent(buffer.get())));
}

// A <symbol> draws nothing by itself; the same attributes and children in a <g> do.
std::string MarkupAsGroup(xmlNode* symbol) {
  // This changes the parsed document itself, so the name must be put back: Symbols and
  // AppendReferenced tell a sprite by it.
  xmlNodeSetName(symbol, BAD_CAST "g");
  std::string markup = Markup(symbol);
  xmlNodeSetName(symbol, BAD_CAST "symbol");
  return markup;
}

// The parser goes on after an error, and only its first complaint points at the cause.
void KeepFirstError(void* first, xmlError* error) {
  auto& text = *static_cast<std::string*>(first);
  if (!text.empty()) return;
  const std::string_view message = error->message;
  text = fmt::format("{}: {}", error->line, message.substr(0, message.find('\n')));
}

}  // namespace

Sheet::Sheet(const std::string& file) {
  std::string error;
  xmlSetStructuredErrorFunc(&error, KeepFirstError);
  document_.reset(xmlReadFile(file.c_str(), nullptr, XML_PARSE_NONET | XML_PARSE_BIG_LINES));
  // The handler holds a pointer to the local string, which must not be used after the constructor
  // returns.
  xmlSetStructuredErrorFunc(nullptr, nullptr);
  // The parser can return a document despite an error, so the message counts as well. It starts
  // with the line number, which completes "file:line: complaint".
  if (!document_ || !error.empty()) throw std::runtime_error(file + ":" + error);
  Index(xmlDocGetRootElement(document_.get()));
}

// Visits nested elements too, so an id must be unique in the whole sheet. On a duplicate, emplace
// leaves the earlier element in the map, and the complaint can point at it.
void Sheet::Index(xmlNode* element) {
  // The renderer would silently drop whatever uses it.
  if (View(element->name) == "feDropShadow") {
    Fail(element, "feDropShadow is not supported: use blur, offset and merge");
  }
  if (const auto id = Attribute(element, "id"); id && !by_id_.emplace(*id, element).second) {
    Fail(element, fmt::format("the id \"{}\" is already used at {}", *id, Where(by_id_[*id])));
  }
  for (xmlNode* child : Children(element)) Index(child);
}

void Sheet::CheckSharesNoIdWith(const Sheet& other) const {
  for (const auto& [id, element] : by_id_) {
    if (const auto twin = other.by_id_.find(id); twin != other.by_id_.end()) {
      Fail(element, fmt::format("the id \"{}\" is already used at {}", id, Where(twin->second)));
    }
  }
}

// This sheet may occur again among the lenders; that does no harm, since a lookup takes the first
// sheet that has the id.
std::vector<Symbol> Sheet::Symbols(std::span<const Sheet* const> lenders) const {
  std::vector<const Sheet*> scope{this};
  scope.insert(scope.end(), lenders.begin(), lenders.end());
  std::vector<Symbol> symbols;
  for (xmlNode* child : Children(xmlDocGetRootElement(document_.get()))) {
    if (View(child->name) == "symbol") symbols.push_back(ReadSymbol(child, scope));
  }
  return symbols;
}

Symbol Sheet::ReadSymbol(xmlNode* element, Scope scope) {
  // A missing viewBox gives zeros, which the check for a size below refuses.
  const auto [left, top, width, height] = Numbers<4>(element, "viewBox", {});
  Symbol symbol{
      .path = Attribute(element, "id").value_or(""),
      .where = Where(element),
      .width = width,
      .height = height,
      .pixels_per_unit = Numbers<1>(element, "data-scale", {kDefaultPixelsPerUnit})[0],
      .pivot = Numbers<2>(element, "data-pivot", {0.5f, 0.5f}),
      .slice = Numbers<4>(element, "data-slice", {}),
      .alone = Attribute(element, "data-alone") == "true",
  };
  // Fields in the index are separated by blanks, so a blank in the id would shift those after it.
  if (symbol.path.empty() || symbol.path.find(' ') != std::string::npos) {
    Fail(element, "a symbol needs an id without blanks");
  }
  if (width <= 0 || height <= 0) Fail(element, "a symbol needs a viewBox with a size");
  if (symbol.pixels_per_unit <= 0) Fail(element, "data-scale must be positive");
  // With a width of 32, borders of 20 on the left and 16 on the right make 36 and are refused.
  if (symbol.slice[0] + symbol.slice[2] > width || symbol.slice[1] + symbol.slice[3] > height) {
    Fail(element, "the borders of data-slice overlap");
  }

  // Belongs to this one symbol: each generated document gets its own copies of what it uses.
  std::map<std::string, xmlNode*> seen;
  std::string definitions;
  AppendReferenced(element, scope, seen, definitions);
  symbol.svg = fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" )"
      R"(viewBox="{} {} {} {}" preserveAspectRatio="none"><defs>{}</defs>{}</svg>)",
      left, top, width, height, definitions, MarkupAsGroup(element));
  return symbol;
}

// Walks the element and its descendants and appends the markup of what they name, followed by what
// that markup names in turn.
void Sheet::AppendReferenced(xmlNode* element, Scope scope, std::map<std::string, xmlNode*>& seen,
                             std::string& definitions) {
  for (const std::string& id : References(element)) {
    const auto owner =
        std::ranges::find_if(scope, [&](const Sheet* sheet) { return sheet->by_id_.contains(id); });
    if (owner == scope.end()) Fail(element, fmt::format("nothing has the id \"{}\"", id));
    xmlNode* referenced = (*owner)->by_id_.at(id);
    const auto [first, isNew] = seen.emplace(id, referenced);
    // Elements are compared, not just ids. All definitions end up in one document, where an id can
    // have only one meaning.
    if (first->second != referenced) {
      Fail(referenced,
           fmt::format("the id \"{}\" means something else at {}, and one sprite needs both", id,
                       Where(first->second)));
    }
    // The id was entered before its own references are followed, so shared definitions are copied
    // once and a circle of references ends here.
    if (!isNew) continue;
    if (View(referenced->name) != "symbol") {
      // Keeps the current scope, so a borrowed gradient that names "#base" gets the sprite's own
      // "#base" if its sheet has one.
      definitions += Markup(referenced);
      AppendReferenced(referenced, scope, seen, definitions);
      continue;
    }
    // A whole sprite is drawn around the origin of its viewBox, with the ids of its own sheet.
    definitions += MarkupAsGroup(referenced);
    // The owner goes in front, so the borrowed sprite finds its own "#gold" even if the borrowing
    // sheet has another. If the borrower needs its own one too, the check above fails.
    std::vector<const Sheet*> home{*owner};
    home.insert(home.end(), scope.begin(), scope.end());
    AppendReferenced(referenced, home, seen, definitions);
  }
  for (xmlNode* child : Children(element)) AppendReferenced(child, scope, seen, definitions);
}

}  // namespace fp::art
