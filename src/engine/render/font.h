// The fonts by name.
#pragma once

namespace fp {

// Which font is asked first for each glyph; the others follow.
enum class Font { Latin, Devanagari, Chinese };

}  // namespace fp
