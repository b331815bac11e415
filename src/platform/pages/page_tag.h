// Pages are not the window manager's, so tools know them by the tag of their root object.
#pragma once

namespace fp {

inline constexpr char kPageTag[] = "Page";

}  // namespace fp
