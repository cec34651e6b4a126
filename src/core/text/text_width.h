#pragma once

namespace orbis {

class Text;

/// The sum of the widths of the glyphs' ink of the component's text, in pixels at the font's own size; blanks have
/// none.
int InkWidth(const Text& text);

}  // namespace orbis
