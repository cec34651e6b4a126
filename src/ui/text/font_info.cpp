/*
 * Holds the numbered text styles and applies them to texts. The registry fills itself from kStyles
 * when it is constructed and takes further styles through FontInfo::Register. A FontSetter stores
 * only a number, looks the style up when it is first needed, and lets the style's virtual Set
 * change the text, so an outlined style can also colour the outline effect.
 */
#include "ui/text/font_info.h"

#include "engine/base/console.h"
#include "engine/canvas/drawing/mesh_effect.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

// One built-in style; whether it has an outline decides which class Make creates for it.
struct Style {
  std::string_view name;
  int size;
  Color32 color;
  std::optional<Color32> outline;
};

// Templates hold a style's place in this list, so new ones go at the end.
constexpr Style kStyles[] = {
    {"默认", 0, {0, 0, 0, 0}},
    {"棕色标题", 26, {75, 45, 30}},
    {"白描边加大", 22, {255, 255, 255}, Color32{0, 0, 0}},
    {"白描边大", 20, {255, 255, 255}, Color32{0, 0, 0}},
    {"白描边中", 18, {255, 255, 255}, Color32{0, 0, 0}},
    {"白描边小", 16, {255, 255, 255}, Color32{0, 0, 0}},
    {"白描边文本", 14, {255, 255, 255}, Color32{0, 0, 0}},
    {"白描边卡牌", 12, {255, 255, 255}, Color32{0, 0, 0}},
    {"队伍棕", 14, {170, 150, 125}, Color32{50, 50, 50}},
    {"队伍蓝", 14, {165, 180, 215}, Color32{50, 50, 50}},
    {"队伍绿", 14, {160, 215, 145}, Color32{50, 50, 50}},
    {"卡其色翻页", 16, {170, 150, 125}},
    {"属性灰", 16, {235, 230, 185}},
    {"晋级绿", 16, {130, 195, 80}},
    {"棕黑小", 16, {55, 45, 30}},
    {"棕黑文本", 14, {55, 45, 31}},
    {"黄绿", 16, {165, 255, 70}, Color32{130, 100, 70}},
    {"棕灰描边", 18, {90, 80, 65}, Color32{0, 0, 0}},
    {"中黄中", 18, {255, 190, 0}, Color32{0, 0, 0}},
    {"黄描边", 16, {255, 180, 50}, Color32{130, 100, 70}},
    {"橙红", 18, {255, 105, 50}, Color32{0, 0, 0}},
    {"绿一号", 18, {80, 250, 140}, Color32{0, 0, 0}},
    {"绿二号", 18, {80, 250, 140}, Color32{0, 0, 0}},
    {"紫", 18, {155, 90, 255}, Color32{0, 0, 0}},
    {"蓝", 18, {80, 205, 255}, Color32{0, 0, 0}},
    {"钢铁灰标题", 24, {120, 110, 115}, Color32{45, 40, 40}},
    {"浅灰中", 18, {115, 95, 65}},
    {"浅灰小", 16, {115, 95, 65}},
    {"浅灰卡牌", 12, {115, 95, 65}},
    {"合成绿", 18, {255, 255, 255}, Color32{65, 140, 100}},
    {"分解橙", 18, {255, 240, 235}, Color32{175, 85, 50}},
    {"合成绿小", 12, {255, 255, 255}, Color32{65, 140, 100}},
    {"卡牌棕", 12, {80, 65, 45}},
    {"合成绿大", 22, {255, 255, 255}, Color32{65, 140, 100}},
    {"任务灰", 18, {75, 75, 60}},
    {"浅色标题", 20, {240, 205, 140}},
    {"浅色描边", 14, {255, 230, 175}, Color32{0, 0, 0}},
    {"info蓝", 14, {195, 250, 255}, Color32{25, 50, 70}},
    {"升级绿", 18, {220, 255, 185}, Color32{25, 50, 70}},
};

struct FontRegistry {
  FontRegistry() {
    // Runs before any other style can be added, so a built-in style's number is its place in
    // kStyles: the second entry gets 1.
    for (const Style& style : kStyles) Add(Make(style));
  }

  // The outline colour is set while the type is still FontInfoOutline; the fields both kinds share
  // are filled in afterwards through the base pointer.
  static std::unique_ptr<FontInfo> Make(const Style& style) {
    std::unique_ptr<FontInfo> info;
    if (style.outline) {
      auto outlined = std::make_unique<FontInfoOutline>();
      outlined->outline = style.outline->ToColor();
      info = std::move(outlined);
    } else {
      info = std::make_unique<FontInfo>();
    }
    info->name = style.name;
    info->size = style.size;
    info->color = style.color.ToColor();
    return info;
  }

  void Add(std::unique_ptr<FontInfo> info) {
    // The number must be taken before the push, when the size is still the place the style will
    // get.
    info->index = static_cast<int>(styles.size());
    styles.push_back(std::move(info));
  }

  // Held by pointer so that a style keeps its address when the vector grows; each FontSetter keeps
  // such an address. Styles are only ever added, which also keeps the numbers stable.
  std::vector<std::unique_ptr<FontInfo>> styles;
};

}  // namespace

const FontInfo* FontInfo::GetFontInfo(int index) {
  const auto& styles = Service<FontRegistry>().styles;
  // Numbers come from stored data, so negative ones and those past the end are answered with null
  // instead of being used as a place.
  if (index >= 0 && index < std::ssize(styles)) return styles[index].get();
  Console::Warning(fmt::format("can not find FontInfo {}", index));
  return nullptr;
}

void FontInfo::Register(std::unique_ptr<FontInfo> info) { Service<FontRegistry>().Add(std::move(info)); }

Color FontInfo::ColorFromPS(int r, int g, int b, int a) {
  // A channel of 51 becomes 0.2 and 255 becomes 1; values outside 0 to 255 are not clamped here.
  const Vector4 channels = Vector4(r, g, b, a) / 255.0f;
  return {channels.r, channels.g, channels.b, channels.a};
}

void FontInfo::Set(Text& text) const {
  text.SetColor(color);
  text.SetFontSize(size);
}

void FontInfoOutline::Set(Text& text) const {
  // Colour and size come first, so they are already applied when a missing Outline throws.
  FontInfo::Set(text);
  auto* effect = text.object().GetComponent<Outline>();
  if (!effect) throw Error("the style {} needs an Outline on \"{}\"", index, text.name());
  effect->SetEffectColor(outline);
}

void FontSetter::Describe(TypeBuilder<FontSetter>& type) {
  type.Stored("rTextContent", &FontSetter::m_TextContent)
      .Stored("rFontID", &FontSetter::m_FontID)
      .Property("fontID", &FontSetter::fontID, &FontSetter::SetFontID)
      .Method("Refresh", &FontSetter::Refresh);
}

void FontSetter::SetFontID(int id) {
  if (!Change(m_FontID, id)) return;
  // The kept style belongs to the former number, and Refresh would go on applying it if it stayed.
  m_FontInfo = nullptr;
  Refresh();
}

void FontSetter::Refresh() {
  if (!m_FontInfo) m_FontInfo = FontInfo::GetFontInfo(m_FontID);
  // The text then keeps its look, and the next Refresh searches again and repeats the warning.
  if (!m_FontInfo) return;
  // A text stored with the component takes precedence; only without one is its own object
  // searched.
  if (!m_TextContent) m_TextContent = object().GetComponent<Text>();
  if (!m_TextContent) throw Error("the FontSetter on \"{}\" has no Text", name());
  m_FontInfo->Set(*m_TextContent);
}

}  // namespace orbis
