/*
 * Answers text lookups from one shared table, held as a service together with the code of its
 * language. Choosing a language replaces both and fills the new table from a tab-separated
 * resource. Plain lookups load a default language on demand, while the formatted and prefixed ones
 * go through Lookup and need a language to be loaded beforehand.
 */
#include "ui/text/localization_tool.h"

#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/sprite.h"
#include "engine/scene/services.h"

namespace orbis {
namespace {

struct Language {
  std::optional<std::string> code;
  std::shared_ptr<LocalizedAsset> asset;
};

// If the default load throws, the error passes through to the caller, but the empty table is
// already in place. The next call finds that table and does not try the load again.
const LocalizedAsset& TableOrDefault() {
  if (!Service<Language>().asset) LocalizationTool::SetLanguage("cn");
  return *Service<Language>().asset;
}

}  // namespace

void LocalizationTool::Describe(TypeBuilder<LocalizationTool>& type) {
  type.StaticProperty("LanguageCode", &LanguageCode)
      .StaticProperty("localizedAsset", &localizedAsset, &SetLocalizedAsset)
      .Static("SetLanguage", &SetLanguage)
      .Static("GetLocalizedText", &GetLocalizedText)
      .Static("TryGetLocalizedText", &TryGetLocalizedText)
      .Static("GetLocalizedTextArgs1", &GetLocalizedTextArgs1)
      .Static("GetLocalizedTextArgs2", &GetLocalizedTextArgs2)
      .Static("GetLocalizedTextArgs3", &GetLocalizedTextArgs3)
      .Static("GetLocalizedTextArgsN", &GetLocalizedTextArgsN)
      .Static("GetCommon", &GetCommon)
      .Static("GetCharacterName", &GetCharacterName)
      .Static("GetCharacterDesc", &GetCharacterDesc)
      .Static("GetDungeonName", &GetDungeonName)
      .Static("GetMissionName", &GetMissionName)
      .Static("CreatLogFile", &CreatLogFile);
}

void LocalizationTool::SetLanguage(const std::string& lan) {
  const auto asset = std::make_shared<LocalizedAsset>();
  // The service shares the asset before it is filled, so the loader's entries show up in it
  // without a second assignment.
  Service<Language>() = {lan, asset};
  LocalizedTextLoader('\t').Load("localization_" + lan, asset->textDict);
}

std::optional<std::string> LocalizationTool::LanguageCode() { return Service<Language>().code; }

std::shared_ptr<LocalizedAsset> LocalizationTool::localizedAsset() { return Service<Language>().asset; }

// The language code stays as it was. Setting null makes GetLocalizedText load the default again,
// whereas Lookup throws.
void LocalizationTool::SetLocalizedAsset(std::shared_ptr<LocalizedAsset> asset) {
  Service<Language>().asset = std::move(asset);
}

std::string LocalizationTool::GetLocalizedText(const std::string& id) {
  // A table holds one entry on each line, so a text can't contain a real line break and spells it
  // as two characters instead.
  return ReplaceAll(TableOrDefault().GetText(id), "\\n", "\n");
}

bool LocalizationTool::TryGetLocalizedText(const std::string& id, std::optional<std::string>& rs) {
  return TableOrDefault().TryGetText(id, rs);
}

std::string LocalizationTool::GetLocalizedTextArgsN(const std::string& id, const std::vector<std::string>& arguments) {
  // With the arguments "Ann" and "3", the text "{0} has {1}" becomes "Ann has 3".
  return FormatComposite(Lookup(id), arguments);
}

std::string LocalizationTool::Lookup(const std::string& id) {
  if (const std::shared_ptr<LocalizedAsset>& asset = Service<Language>().asset) return asset->GetText(id);
  throw Error("no language is loaded to look {} up in; call SetLanguage first", id);
}

}  // namespace orbis
