#pragma once

#include "engine/canvas/text/text.h"

namespace orbis {

/// A named text style.
class FontInfo {
 public:
  /// Null, with a warning, for a number that is not registered.
  static const FontInfo* GetFontInfo(int index);
  /// Gives the style the next free number.
  static void Register(std::unique_ptr<FontInfo> info);
  /// From channels of 0 to 255.
  static Color ColorFromPS(int r, int g, int b, int a);

  virtual ~FontInfo() = default;
  virtual void Set(Text& text) const;

  int index = 0;
  std::string name;
  Color color = kClear;
  int size = 0;
};

class FontInfoOutline : public FontInfo {
 public:
  /// Throws unless the text's object has an `Outline`.
  void Set(Text& text) const override;

  Color outline;
};

/// Applies a registered style to the text on its object.
class FontSetter : public Component {
 public:
  static void Describe(TypeBuilder<FontSetter>& type);

  int fontID() const { return m_FontID; }
  void SetFontID(int id);
  void Refresh();

 private:
  void Awake() override { Refresh(); }

  Ref<Text> m_TextContent;
  int m_FontID = 0;
  const FontInfo* m_FontInfo = nullptr;
};

}  // namespace orbis
