/*
 * Adds the text widgets, their helpers and the localization types to the type registry in one
 * call, each under a fixed name.
 */
#include "ui/text/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/text/emoji_text.h"
#include "ui/text/font_info.h"
#include "ui/text/inline_text.h"
#include "ui/text/localization_tool.h"
#include "ui/text/localized_text.h"
#include "ui/text/regex_hypertext.h"
#include "ui/text/text_fitting.h"
#include "ui/text/underline.h"

namespace orbis {

void RegisterTextWidgetTypes(TypeRegistry& types) {
  // Where a second type is given, it is the base. HypertextBase stands ahead of RegexHypertext,
  // which names it as its base.
  types.Add<FontSetter, Component>("FontSetter");
  types.Add<UITextFitController, Component>("UITextFitController");
  types.Add<InterceptLongContent>("InterceptLongContent");
  types.Add<Underline, MeshEffect>("Underline");
  types.Add<EmojiText, Text>("EmojiText");
  types.Add<HypertextBase, Text>("HypertextBase");
  types.Add<RegexHypertext, HypertextBase>("RegexHypertext");
  // InlineText declares no Describe of its own, unlike the localization types below.
  types.Add<InlineText, Text>("InlineText").NotExported();
  types.Add<LocalizedAsset>("LocalizedAsset");
  types.Add<LocalizationTool>("LocalizationTool");
  types.Add<LocalizedText, Component>("LocalizedText");
}

}  // namespace orbis
