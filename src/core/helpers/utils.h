#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/assets/toml_table.h"
#include "engine/reflect/ref.h"

namespace orbis {

class Animator;
class LuaValue;
class PlayableDirector;
class SceneObject;
class Text;

/// Small jobs for scripts, each done in the room of the framework that holds it.
class Utils {
 public:
  static void Describe(TypeBuilder<Utils>& type);

  // The game configuration and the logging that it gates are usable from any thread.
  /// Parsed on first use; throws, and tries again next time, when that fails.
  static TomlTable TomlTableNode();
  /// False, with a logged error, when the key holds no boolean.
  static bool GetTomlValueWithBoolType(std::string_view key);
  /// Any value in its text form.
  static std::optional<std::string> GetTomlValueWithStringType(std::string_view key);

  /// These write to the console only while the configuration's "IsEnableLog" is true.
  static void Log(std::string_view message);
  static void LogWarning(std::string_view message);
  static void LogError(std::string_view message);

  /// Fills "{0}" placeholders, nil as an empty text. A failure is a console error and gives an empty text.
  static std::string StringFormat(std::string_view format, std::span<const LuaValue> texts);
  static std::string StringFormat1(std::string_view format, const LuaValue& value);
  static std::string StringFormat2(std::string_view format, const LuaValue& first, const LuaValue& second);
  static std::string StringFormat3(std::string_view format, const LuaValue& first, const LuaValue& second,
                                   const LuaValue& third);
  /// In UTF-8 bytes.
  static int GetLuaStringUnicodeLen(std::string_view text) { return static_cast<int>(text.size()); }
  /// In UTF-16 code units.
  static int GetLuaStringLenth(std::string_view text);
  /// Without its emoji codes, such as "[12]"; nothing for an empty text.
  static std::optional<std::string> GetTranslateFilterContent(std::optional<std::string> content);
  /// Empty when there is no such built-in text.
  static std::string LoadResourcesText(std::string_view fileName);
  static bool CheckDirtyWorlds(std::string_view text);
  /// The sum of the widths of the glyphs' ink, in pixels at the font's own size; blanks have none.
  static int GetTextWidth(const Text& text);

  /// CBC, in URL-safe Base64. `AesBase64Decrypt` is not its inverse.
  static std::string AseBase64Encrypt(std::string_view content, std::string_view key);
  static std::string AesBase64Decrypt(std::string_view decryptStr, std::string_view key);
  /// ECB, in standard Base64.
  static std::string RijndaelEncrypt(std::string_view pString, std::string_view pKey);
  static std::string RijndaelDecrypt(std::string_view pString, std::string_view pKey);
  static std::string GenerateAesIV(uint8_t key);
  /// Decodes URL-safe Base64, then the "%" escapes in it.
  static std::string Base64URLDecode(std::string_view intput);

  static int MathFloor(float value);
  static void SplitBotRID(int64_t rid, int& x, int& y, int& level, int& type);
  static void SplitBotRID(int64_t rid, int& lid, int& index, int& type);

  /// True for anything but an engine object that has not been destroyed.
  static bool EngineObjectIsNull(const LuaValue& obj);
  static void TryStaticBatchingRuntime(SceneObject& root);
  /// Binds the first track of that name, if there is one. Throws unless the director's asset is a timeline.
  static void BindTimelineTrack(PlayableDirector& director, std::string_view trackName, Ref<Animator> animator);
  static void ClearPersistentDataPath();
};

}  // namespace orbis
