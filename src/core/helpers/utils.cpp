/*
 * Gives scripts one flat class of static functions, most of them a single call into the part of
 * the framework that does the work. Nothing is stored here: configuration, word list and console
 * belong to the classes called. What these functions add is small, such as packing arguments,
 * choosing a cipher mode or turning an absent result into an empty one.
 */
#include "core/helpers/utils.h"

#include "core/config/game_config.h"
#include "core/crypto/base64.h"
#include "core/crypto/proto_rand_generator.h"
#include "core/crypto/text_cipher.h"
#include "core/helpers/timeline_tracks.h"
#include "core/helpers/world_ids.h"
#include "core/log/gated_console.h"
#include "core/stores/persistent_folder.h"
#include "core/text/emoji_codes.h"
#include "core/text/forbidden_words.h"
#include "core/text/lenient_format.h"
#include "core/text/text_encoding.h"
#include "core/text/text_width.h"
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/base/maths.h"
#include "engine/render/static_batching.h"
#include "engine/script/lua_value.h"

namespace orbis {

TomlTable Utils::TomlTableNode() { return GameConfig::Table(); }
bool Utils::GetTomlValueWithBoolType(std::string_view key) { return GameConfig::Bool(key); }
std::optional<std::string> Utils::GetTomlValueWithStringType(std::string_view key) { return GameConfig::Text(key); }

void Utils::Log(std::string_view message) { GatedConsole::Info(message); }
void Utils::LogWarning(std::string_view message) { GatedConsole::Warning(message); }
void Utils::LogError(std::string_view message) { GatedConsole::Error(message); }

std::string Utils::StringFormat(std::string_view format, std::span<const LuaValue> texts) {
  return FormatLenient(format, texts);
}

std::string Utils::StringFormat1(std::string_view format, const LuaValue& value) {
  // The array copies the value and lasts until the call returns, long enough for the span that
  // refers to it.
  return StringFormat(format, std::array{value});
}

std::string Utils::StringFormat2(std::string_view format, const LuaValue& first, const LuaValue& second) {
  return StringFormat(format, std::array{first, second});
}

std::string Utils::StringFormat3(std::string_view format, const LuaValue& first, const LuaValue& second,
                                 const LuaValue& third) {
  return StringFormat(format, std::array{first, second, third});
}

// Characters outside the basic plane count twice: "a" followed by one such emoji gives 3 here, but
// 5 in `GetLuaStringUnicodeLen`.
int Utils::GetLuaStringLenth(std::string_view text) { return Utf16Length(text); }

std::optional<std::string> Utils::GetTranslateFilterContent(std::optional<std::string> content) {
  return WithoutEmojiCodes(std::move(content));
}

// A missing text and an empty one look the same to the caller.
std::string Utils::LoadResourcesText(std::string_view fileName) { return Resources::ReadText(fileName).value_or(""); }

bool Utils::CheckDirtyWorlds(std::string_view text) { return ForbiddenWords::instance().HasDirtyWord(text); }

int Utils::GetTextWidth(const Text& text) { return InkWidth(text); }

std::string Utils::AseBase64Encrypt(std::string_view content, std::string_view key) {
  return TextCipher::EncryptCbc(content, key);
}

std::string Utils::AesBase64Decrypt(std::string_view decryptStr, std::string_view key) {
  return TextCipher::DecryptEcb(decryptStr, key);
}

std::string Utils::RijndaelEncrypt(std::string_view pString, std::string_view pKey) {
  return TextCipher::EncryptEcb(pString, pKey);
}

std::string Utils::RijndaelDecrypt(std::string_view pString, std::string_view pKey) {
  return TextCipher::DecryptEcb(pString, pKey);
}

// The `orbis::` prefix picks the free function; without it the name would mean this method, which
// would call itself without end.
std::string Utils::GenerateAesIV(uint8_t key) { return orbis::GenerateAesIV(key); }

std::string Utils::Base64URLDecode(std::string_view intput) { return FromEscapedUrlBase64(intput); }

// Rounds down rather than towards zero, so -1.5 gives -2.
int Utils::MathFloor(float value) { return FloorToInt(value); }

void Utils::SplitBotRID(int64_t rid, int& x, int& y, int& level, int& type) { SplitPlaceId(rid, x, y, level, type); }

// The number of results picks the overload: three read the id as a listed thing's, four as a
// place's. Nothing in the call checks which kind the id is.
void Utils::SplitBotRID(int64_t rid, int& lid, int& index, int& type) { SplitListId(rid, lid, index, type); }

// A value of another type yields no `Ref`, which `value_or` turns into a null one, so both cases
// end in the same test.
bool Utils::EngineObjectIsNull(const LuaValue& obj) { return !obj.TryAs<Ref<Object>>().value_or(nullptr); }

void Utils::TryStaticBatchingRuntime(SceneObject& root) { CombineStaticMeshes(root); }

void Utils::BindTimelineTrack(PlayableDirector& director, std::string_view trackName, Ref<Animator> animator) {
  // Qualified for the same reason as `GenerateAesIV`: the method hides the free function of its
  // name.
  orbis::BindTimelineTrack(director, trackName, std::move(animator));
}

void Utils::ClearPersistentDataPath() { ClearPersistentFolder(); }

}  // namespace orbis
