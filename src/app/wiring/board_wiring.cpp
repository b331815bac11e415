#include "app/wiring/wiring.h"

namespace fp {

void WireBoard() {}

void SelectFirstLevel() {}

}  // namespace fp
