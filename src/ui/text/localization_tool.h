#pragma once

#include <memory>
#include <vector>

#include "ui/text/localized_asset.h"

namespace orbis {

/// Looks display texts up by id in the table of the chosen language. A missing id gives a warning and an empty text.
class LocalizationTool {
 public:
  static void Describe(TypeBuilder<LocalizationTool>& type);

  /// Loads "localization_" + `lan` anew. If that throws, the language is set all the same, with an empty table.
  static void SetLanguage(const std::string& lan);
  /// Both are null until a language has been set.
  static std::optional<std::string> LanguageCode();
  static std::shared_ptr<LocalizedAsset> localizedAsset();
  static void SetLocalizedAsset(std::shared_ptr<LocalizedAsset> asset);

  // These two load the language "cn" if none is loaded.
  /// Turns each backslash with an n after it into a line break; no other lookup does.
  static std::string GetLocalizedText(const std::string& id);
  /// Never warns.
  static bool TryGetLocalizedText(const std::string& id, std::optional<std::string>& rs);

  // All that follow throw if no language is loaded.
  /// Fills the text's "{0}" placeholders.
  static std::string GetLocalizedTextArgsN(const std::string& id, const std::vector<std::string>& arguments);
  static std::string GetLocalizedTextArgs1(const std::string& id, const std::string& first) {
    return GetLocalizedTextArgsN(id, {first});
  }
  static std::string GetLocalizedTextArgs2(const std::string& id, const std::string& first, const std::string& second) {
    return GetLocalizedTextArgsN(id, {first, second});
  }
  static std::string GetLocalizedTextArgs3(const std::string& id, const std::string& first, const std::string& second,
                                           const std::string& third) {
    return GetLocalizedTextArgsN(id, {first, second, third});
  }

  static std::string GetCommon(const std::string& id) { return Lookup("COMMON_" + id); }
  static std::string GetCharacterName(const std::string& id) { return Lookup("character_name_" + id); }
  static std::string GetCharacterDesc(const std::string& id) { return Lookup("character_desc_" + id); }
  static std::string GetDungeonName(const std::string& id) { return Lookup("dungeon_name_" + id); }
  static std::string GetMissionName(const std::string& id) { return Lookup("mission_name_" + id); }

  /// Does nothing; scripts still call it.
  static void CreatLogFile([[maybe_unused]] std::string_view fileName, [[maybe_unused]] std::string_view str) {}

 private:
  static std::string Lookup(const std::string& id);
};

}  // namespace orbis
