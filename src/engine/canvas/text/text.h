#pragma once

#include "engine/canvas/graphic.h"
#include "engine/canvas/text/font.h"
#include "engine/canvas/text/text_generator.h"

namespace orbis {

/// Shows UTF-8 text in its rectangle. Its mesh has one quad for each character, markup included, and positions in a
/// text count characters.
class Text : public Graphic {
 public:
  static void Describe(TypeBuilder<Text>& type);

  const std::string& text() const { return m_Text; }
  void SetText(std::string text) { ChangeShape(m_Text, std::move(text)); }
  /// Without one, nothing is drawn.
  const Ref<Font>& font() const { return m_Font; }
  void SetFont(Ref<Font> font);
  /// 0 for the font's own.
  int fontSize() const { return m_FontSize; }
  void SetFontSize(int size) { ChangeShape(m_FontSize, size); }
  FontStyle fontStyle() const { return m_FontStyle; }
  void SetFontStyle(FontStyle style) { ChangeShape(m_FontStyle, style); }
  float lineSpacing() const { return m_LineSpacing; }
  void SetLineSpacing(float spacing) { ChangeShape(m_LineSpacing, spacing); }
  bool supportRichText() const { return m_SupportRichText; }
  void SetSupportRichText(bool supports) { ChangeShape(m_SupportRichText, supports); }
  TextAnchor alignment() const { return m_Alignment; }
  void SetAlignment(TextAnchor alignment) { ChangeShape(m_Alignment, alignment); }
  HorizontalWrapMode horizontalOverflow() const { return m_HorizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode mode) { ChangeShape(m_HorizontalOverflow, mode); }
  VerticalWrapMode verticalOverflow() const { return m_VerticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode mode) { ChangeShape(m_VerticalOverflow, mode); }

  float pixelsPerUnit() const;
  TextGenerationSettings GetGenerationSettings(Vector2 extents) const;
  /// In pixels, of any text set in this one's manner.
  float MeasureWidth(std::string_view text) const;
  /// Of the longest line when nothing is wrapped.
  float preferredWidth();
  /// When wrapped at the rectangle's width.
  float preferredHeight();

  /// The text as it is set at this moment, in pixels.
  const TextGenerator& Generate();
  /// The line-high rectangle without width that stands before a character, in local space.
  Rect CaretRect(int index);
  /// The index of the caret nearest to a point of local space.
  int CaretIndexAt(Vector2 point);

  Ref<Texture> mainTexture() const override { return m_Font ? m_Font->texture() : nullptr; }
  bool drawsGlyphs() const override { return true; }
  LayoutSize MeasureLayout(Axis axis) override {
    return {0, axis == kHorizontal ? preferredWidth() : preferredHeight()};
  }

 protected:
  void OnPopulateMesh(MeshBuilder& mesh) override;
  /// What is set in lines in place of `text`.
  virtual std::string layoutText() const { return m_Text; }
  /// What moves the text onto whole pixels; zero unless the canvas is pixel perfect.
  Vector2 RoundingOffset() const;
  /// As of the last mesh build or `Generate`.
  const TextGenerator& generator() const { return m_Generator; }

 private:
  /// A measure, and the scale and width that it was taken at.
  struct Measure {
    Vector2 conditions{-1};
    float value = 0;
  };

  template <class T>
  void ChangeShape(T& field, std::type_identity_t<T> value) {
    if (Change(field, std::move(value))) Reshape();
  }
  void Reshape();

  std::string m_Text;
  Ref<Font> m_Font = Font::Default();
  int m_FontSize = 14;
  FontStyle m_FontStyle = FontStyle::Normal;
  float m_LineSpacing = 1;
  bool m_SupportRichText = true;
  TextAnchor m_Alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode m_HorizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode m_VerticalOverflow = VerticalWrapMode::Truncate;

  TextGenerator m_Generator;
  Measure m_Width;
  Measure m_Height;
};

}  // namespace orbis
