/*
 * Holds the texts and sprites of one language and fills the texts from a resource. The loader
 * splits the resource into lines and each line into an id and a text, and writes them into the
 * dictionary that it is given. Lookups then read that dictionary, either with a warning for a
 * missing id or with a plain yes or no.
 */
#include "ui/text/localized_asset.h"

#include "core/content/resource_controller.h"
#include "engine/base/console.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"

namespace orbis {
namespace {

// A missing id gives the map's value type in its empty state: an empty string for texts, a null
// reference for sprites.
template <class Map>
typename Map::mapped_type FindOrWarn(const Map& entries, const std::string& id) {
  if (const auto found = entries.find(id); found != entries.end()) return found->second;
  Console::Warning("cannot find LocalizedText with id " + id);
  return {};
}

}  // namespace

void LocalizedAsset::Describe(TypeBuilder<LocalizedAsset>& type) {
  type.Constructor<>()
      .Property("name", &LocalizedAsset::name)
      .Property("textDict", &LocalizedAsset::textDict)
      .Property("spriteDict", &LocalizedAsset::spriteDict)
      .Method("GetText", &LocalizedAsset::GetText)
      .Method("TryGetText", &LocalizedAsset::TryGetText)
      .Method("GetSprite", &LocalizedAsset::GetSprite);
}

std::string LocalizedAsset::GetText(const std::string& id) const { return FindOrWarn(textDict, id); }

Ref<Sprite> LocalizedAsset::GetSprite(const std::string& id) const { return FindOrWarn(spriteDict, id); }

bool LocalizedAsset::TryGetText(const std::string& id, std::optional<std::string>& result) const {
  const auto found = textDict.find(id);
  result = found == textDict.end() ? std::nullopt : std::optional(found->second);
  return result.has_value();
}

void LocalizedTextLoader::Load(std::string_view filename, TextDictionary& textDict) {
  const std::optional<std::string> table = ResourceController::LoadText("localization", filename);
  if (!table) throw Error("the bundle localization has no table {}", filename);

  std::vector<std::string_view> lines = Split(*table, '\n');
  // A final line break leaves an empty piece at the end, which is dropped here to avoid a warning.
  // Empty lines elsewhere still warn.
  if (lines.back().empty()) lines.pop_back();
  for (std::string_view line : lines) {
    // Files with Windows line ends would otherwise keep a carriage return at the end of each text.
    if (line.ends_with('\r')) line.remove_suffix(1);
    // A second separator within the text makes three fields, so that line is refused.
    if (const std::vector<std::string_view> fields = Split(line, m_Separator); fields.size() == 2) {
      // A later line with the same id replaces the earlier text, as it does an entry that was in
      // the dictionary before the load.
      textDict[std::string(fields[0])] = fields[1];
    } else {
      Console::Warning(fmt::format("Can not load localization : {}", line));
    }
  }
}

}  // namespace orbis
