#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "engine/canvas/text/text_style.h"

struct FT_LibraryRec_;
struct FT_FaceRec_;

namespace orbis {

/// A character as coverage values, rows from the bottom up.
struct GlyphBitmap {
  Vector2Int size;
  /// From the pen on the baseline to the lower left pixel.
  Vector2Int offset;
  int advance = 0;
  std::vector<uint8_t> coverage;
};

/// The outlines of one font file.
class Typeface {
 public:
  /// Both throw for what is no scalable font.
  static std::unique_ptr<Typeface> FromBytes(std::string bytes);
  static std::unique_ptr<Typeface> FromFile(const Path& path);

  /// From the baseline up to the top of a line, as a share of the font size.
  float ascent() const;
  /// From the baseline down to the bottom of a line, likewise.
  float descent() const;

  bool Has(char32_t character) const;
  /// A character that the face lacks gives its sign for that, usually a box.
  GlyphBitmap Rasterize(char32_t character, int pixelSize, FontStyle style);

 private:
  struct Closer {
    void operator()(FT_LibraryRec_* library) const;
  };

  Typeface();
  void CheckOpened(int error, std::string_view source) const;

  std::string m_Bytes;
  /// Owns the face.
  std::unique_ptr<FT_LibraryRec_, Closer> m_Library;
  FT_FaceRec_* m_Face = nullptr;
};

}  // namespace orbis
