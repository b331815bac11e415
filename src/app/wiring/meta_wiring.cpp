#include "app/wiring/wiring.h"

namespace fp {

void WireMeta() {}

void ShowLevelMap() {}

}  // namespace fp
