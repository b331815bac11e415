// flinderpop-bake-art INDEX SHEET...
// Bakes SVG sheets into one atlas. A sheet named defs.svg, or in a folder named shared, lends its
// definitions to the others; the nearest definition of an id wins.

#include <deque>
#include <iostream>

#include "bake_art/atlas.h"
#include "bake_art/sheet.h"

namespace fp::art {
namespace {

std::vector<Symbol> ReadSymbols(const std::vector<std::filesystem::path>& files) {
  std::deque<Sheet> sheets;
  std::vector<const Sheet*> shared;
  std::vector<const Sheet*> lenders;
  std::vector<const Sheet*> own;
  for (const std::filesystem::path& file : files) {
    const Sheet& sheet = sheets.emplace_back(file);
    if (file.parent_path().filename() == "shared") {
      for (const Sheet* other : shared) sheet.CheckSharesNoIdWith(*other);
      shared.push_back(&sheet);
    } else {
      own.push_back(&sheet);
      if (file.filename() == "defs.svg") lenders.push_back(&sheet);
    }
  }
  lenders.insert(lenders.end(), shared.begin(), shared.end());
  lenders.insert(lenders.end(), own.begin(), own.end());

  std::vector<Symbol> symbols;
  for (const Sheet* sheet : own) {
    for (Symbol& symbol : sheet->Symbols(lenders)) symbols.push_back(std::move(symbol));
  }
  return symbols;
}

}  // namespace
}  // namespace fp::art

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: flinderpop-bake-art INDEX SHEET...\n";
    return 2;
  }
  try {
    fp::art::BakeAtlas(fp::art::ReadSymbols({argv + 2, argv + argc}), argv[1]);
  } catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
