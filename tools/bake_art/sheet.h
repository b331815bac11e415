// A sheet is an SVG file whose top-level <symbol> elements are sprites. Its <defs> hold gradients,
// filters and pieces, which it may also borrow from other sheets.
#pragma once

#include <libxml/tree.h>

#include <array>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace fp::art {

// One sprite, ready to be rendered. Lengths are in canvas units.
struct Symbol {
  std::string path;
  std::string where;  // "file:line", for complaints
  std::string svg;    // a document that needs no other
  float width = 0;
  float height = 0;
  float pixels_per_unit = 0;
  std::array<float, 2> pivot{};
  std::array<float, 4> slice{};  // left, top, right, bottom
  bool alone = false;
};

// Whatever is wrong with a sheet is thrown as std::runtime_error("file:line: complaint").
class Sheet {
 public:
  explicit Sheet(const std::string& file);

  // An id is looked for in this sheet first, then in each of `lenders`. It may be that of a
  // whole symbol.
  std::vector<Symbol> Symbols(std::span<const Sheet* const> lenders) const;

  // Two sheets that lend to everyone must not both define an id.
  void CheckSharesNoIdWith(const Sheet& other) const;

 private:
  using Scope = std::span<const Sheet* const>;

  void Index(xmlNode* element);
  static Symbol ReadSymbol(xmlNode* element, Scope scope);
  static void AppendReferenced(xmlNode* element, Scope scope, std::map<std::string, xmlNode*>& seen,
                               std::string& definitions);

  std::unique_ptr<xmlDoc, decltype(&xmlFreeDoc)> document_{nullptr, xmlFreeDoc};
  std::map<std::string, xmlNode*> by_id_;
};

}  // namespace fp::art
