#pragma once

#include <optional>
#include <string>
#include <unordered_map>

#include "engine/reflect/ref.h"

namespace orbis {

class Sprite;

using TextDictionary = std::unordered_map<std::string, std::string>;

/// The table of one language.
struct LocalizedAsset {
  static void Describe(TypeBuilder<LocalizedAsset>& type);

  /// These two warn of an id that is missing, and answer an empty text or null.
  std::string GetText(const std::string& id) const;
  Ref<Sprite> GetSprite(const std::string& id) const;
  bool TryGetText(const std::string& id, std::optional<std::string>& result) const;

  std::string name;
  TextDictionary textDict;
  std::unordered_map<std::string, Ref<Sprite>> spriteDict;
};

class ILocalizedTextLoader {
 public:
  virtual ~ILocalizedTextLoader() = default;
  virtual void Load(std::string_view filename, TextDictionary& textDict) = 0;
};

/// Reads lines of an id, the separator and a text from the bundle "localization". It warns of any other line and goes
/// on; it throws when there is no such table.
class LocalizedTextLoader : public ILocalizedTextLoader {
 public:
  explicit LocalizedTextLoader(char separator) : m_Separator(separator) {}

  void Load(std::string_view filename, TextDictionary& textDict) override;

 private:
  char m_Separator;
};

}  // namespace orbis
