/*
 * Maps system locale names to SystemLanguage, and languages to their names and codes, all from one
 * table indexed by the enum's value. LanguageOfLocale normalises the locale and then drops
 * trailing parts until a row matches.
 */
#include "platform/host/system_language.h"

#include <optional>

#include "engine/base/text.h"

namespace orbis {
namespace {

struct Language {
  std::string_view name;
  std::string_view code;
  // Lower-case locale names divided by spaces, with "_" between their parts, as LanguageOfLocale
  // produces them.
  std::string_view locales;
};

// Rows must stand in the enum's order, because the index is the enum value in both directions.
constexpr Language kLanguages[] = {
    {"Afrikaans", "af", "af"},
    {"Arabic", "ar", "ar"},
    {"Basque", "eu", "eu"},
    {"Belarusian", "by", "be"},
    {"Bulgarian", "bg", "bg"},
    {"Catalan", "ca", "ca"},
    {"Chinese", "cn", "zh"},
    {"Czech", "cs", "cs"},
    {"Danish", "da", "da"},
    {"Dutch", "nl", "nl"},
    {"English", "en", "en"},
    {"Estonian", "et", "et"},
    {"Faroese", "fo", "fo"},
    {"Finnish", "fi", "fi"},
    {"French", "fr", "fr"},
    {"German", "de", "de"},
    {"Greek", "el", "el"},
    {"Hebrew", "iw", "he iw"},
    {"Hungarian", "hu", "hu"},
    {"Icelandic", "is", "is"},
    {"Indonesian", "id", "id in"},
    {"Italian", "it", "it"},
    {"Japanese", "jp", "ja"},
    {"Korean", "ko", "ko"},
    {"Latvian", "lv", "lv"},
    {"Lithuanian", "lt", "lt"},
    {"Norwegian", "no", "no nb nn"},
    {"Polish", "pl", "pl"},
    {"Portuguese", "pt", "pt"},
    {"Romanian", "ro", "ro"},
    {"Russian", "ru", "ru"},
    {"SerboCroatian", "sh", "sh sr hr bs"},
    {"Slovak", "sk", "sk"},
    {"Slovenian", "sl", "sl"},
    {"Spanish", "es", "es"},
    {"Swedish", "sv", "sv"},
    {"Thai", "th", "th"},
    {"Turkish", "tr", "tr"},
    {"Ukrainian", "uk", "uk"},
    {"Vietnamese", "vn", "vi"},
    {"ChineseSimplified", "cn", "zh_cn zh_sg zh_hans"},
    {"ChineseTraditional", "tw", "zh_tw zh_hk zh_mo zh_hant"},
    {"Unknown", "en", ""},
};
constexpr auto kUnknown = static_cast<size_t>(SystemLanguage::Unknown);
// Catches a missing or surplus row, but not two rows that have changed places.
static_assert(std::size(kLanguages) == kUnknown + 1);

// A value beyond the enum, or a negative one, which becomes huge as size_t, gets the Unknown row.
const Language& RowOf(SystemLanguage language) { return kLanguages[std::min(static_cast<size_t>(language), kUnknown)]; }

std::optional<SystemLanguage> FindLocale(std::string_view locale) {
  // Stops before the Unknown row, which has no locales to match.
  for (size_t i = 0; i < kUnknown; ++i) {
    for (const std::string_view known : Split(kLanguages[i].locales, ' ')) {
      if (known == locale) return static_cast<SystemLanguage>(i);
    }
  }
  return std::nullopt;
}

}  // namespace

std::string_view LanguageName(SystemLanguage language) { return RowOf(language).name; }

std::string_view LanguageCode(SystemLanguage language) { return RowOf(language).code; }

SystemLanguage LanguageOfLocale(std::string_view locale) {
  // Encoding and modifier are cut off first: "zh-Hant_TW.UTF-8" becomes "zh_hant_tw".
  std::string name = ReplaceAll(ToLower(locale.substr(0, locale.find_first_of(".@"))), "-", "_");
  while (true) {
    if (const auto language = FindLocale(name)) return *language;
    const size_t lastPart = name.rfind('_');
    if (lastPart == std::string::npos) return SystemLanguage::Unknown;
    // Goes from specific to general: "zh_hant_tw" has no row, but "zh_hant" gives
    // ChineseTraditional. "pt_br" falls back to "pt". Each pass shortens the name, so the loop
    // ends.
    name.resize(lastPart);
  }
}

}  // namespace orbis
