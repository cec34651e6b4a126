/*
 * Once a second, gathers the texts under panels and marks those whose laid out lines end before
 * the text does.
 */
#include "ui/debug/text_size_checker.h"

#include "engine/canvas/text/characters.h"
#include "engine/canvas/text/text.h"
#include "engine/scene/engine.h"
#include "ui/panels/ui_base.h"

namespace orbis {
namespace {

std::vector<Text*> TextsOfActivePanels() {
  std::vector<Text*> texts;
  Engine::current().scenes().VisitObjects(false, [&](SceneObject& object) {
    Text* text = object.GetComponent<Text>();
    if (text && object.GetComponentInParent<UIBase>()) texts.push_back(text);
    return true;
  });
  return texts;
}

}  // namespace

Routine TextSizeChecker::CoCheck() {
  while (true) {
    co_await Seconds(1);
    for (Text* text : TextsOfActivePanels()) Examine(*text);
  }
}

void TextSizeChecker::Examine(Text& text) {
  // The id is recorded before the test, so a text that fits now is not examined again if it
  // changes later.
  if (!m_CheckedDict.insert(text.id()).second) return;
  const int shown = text.Generate().lines().back().end;
  // With 10 characters and a last line ending at 7, the mark is added; an end of 0 or 1 is
  // ignored.
  if (shown > 1 && shown < CountCharacters(text.text())) text.SetText("<color=red><超框></color>" + text.text());
}

}  // namespace orbis
