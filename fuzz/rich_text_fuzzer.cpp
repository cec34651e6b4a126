#include "app/registration.h"
#include "engine/base/console.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/drawing/mask.h"
#include "engine/scene/engine.h"
#include "ui/text/emoji_text.h"
#include "ui/text/inline_text.h"
#include "ui/text/regex_hypertext.h"
#include "ui/text/underline.h"

namespace orbis {
namespace {

/// A chat line in each kind of text, below a mask so that the meshes are clipped too.
class Chat {
 public:
  Chat() : m_Engine({.dataFolder = WriteEmojiTable()}) {
    Transform& canvas = SceneObject::Create().AddComponent<Canvas>().transform();
    m_View = RectTransform::Create("View", &canvas).object().AddComponent<RectMask2D>().transform();

    Add<EmojiText>().object().AddComponent<Underline>();
    Add<InlineText>().addEmoji("1", RectTransform::Create("Smile", nullptr).object());
    auto& hypertext = Add<RegexHypertext>();
    hypertext.SetClickableByRegex(HypertextBase::RegexHyperLinkTag, kBlack, nullptr, false, true);
    hypertext.SetClickableByRegex("<.*>|a*", kBlack, nullptr, false, true);
    hypertext.AddEmotionObj(SceneObject::Create());
  }

  /// The first byte chooses the width and whether tags count.
  void Show(uint8_t shape, const std::string& words) {
    for (const Ref<Text>& text : m_Texts) {
      text->rectTransform().SetSizeDelta({(shape >> 1) * 4, 90});
      text->SetSupportRichText(shape % 2 == 0);
      text->SetText(words);
    }
    m_Engine.Step(1.0 / 60);
    for (const Ref<Text>& text : m_Texts) {
      const MeshBuilder& mesh = text->mesh();
      if (std::any_of(mesh.indices.begin(), mesh.indices.end(),
                      [&](size_t at) { return at >= mesh.vertices.size(); })) {
        std::abort();
      }
      text->CaretRect(text->CaretIndexAt({}));
    }
  }

 private:
  static Path WriteEmojiTable() {
    const Path folder = std::filesystem::temp_directory_path() / "orbis_rich_text_fuzzer";
    SafeWrite(folder / "Resources/emoji.txt", "header\nsmile\t[E1]\t\t0\t0\t0.5\n");
    return folder;
  }

  template <class T>
  T& Add() {
    T& text = RectTransform::Create("Line", m_View.get()).object().AddComponent<T>();
    m_Texts.emplace_back(text);
    return text;
  }

  Engine m_Engine;
  Ref<Transform> m_View;
  std::vector<Ref<Text>> m_Texts;
};

}  // namespace
}  // namespace orbis

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace orbis;
  RegisterAllTypes();
  // The engine reports an exception and goes on, which would hide it from the fuzzer.
  static const Console::Subscription errors = Console::Subscribe([](LogLevel level, std::string_view) {
    if (level == LogLevel::Error) std::abort();
  });
  // Never destroyed: the engine must not outlive the statics that it uses.
  static Chat* const chat = new Chat();
  if (size > 0) chat->Show(data[0], std::string(data + 1, data + size));
  return 0;
}
