/*
 * Registers the functions of `Utils` under the names by which scripts call them. Most entries
 * point directly at the method; adapters stand in where a script's arguments or results differ
 * from the C++ ones. `TomlTableNode` and `GenerateAesIV` have no entry here.
 */
#include "core/helpers/utils.h"
#include "core/helpers/world_ids.h"
#include "engine/animation/animator.h"
#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"
#include "engine/script/lua_value.h"
#include "engine/timeline/playable_director.h"

namespace orbis {
namespace {

// The two ways to split an id differ only in their results, so a script picks one by passing a nil for each result.
using Placeholder = const LuaValue&;

// Returns the parts as a tuple in place of the `int&` results. For the id 0x6400C80302 they are x
// 100, y 200, level 3 and type 2.
std::tuple<int, int, int, int> PlaceIdParts(int64_t rid) {
  int x, y, level, type;
  SplitPlaceId(rid, x, y, level, type);
  return {x, y, level, type};
}

// The placeholders are ignored and serve to make the argument count differ. The id 0x6400C80302,
// followed by three nils, gives lid 6553800, index 3 and type 2.
std::tuple<int, int, int> ListIdParts(int64_t rid, Placeholder, Placeholder, Placeholder) {
  int lid, index, type;
  SplitListId(rid, lid, index, type);
  return {lid, index, type};
}

}  // namespace

// `SplitBotRID` is registered three times, told apart by argument count: the id alone or with four
// nils gives a place's parts, and with three nils a listed thing's. The log entries take a
// `LuaValue` and convert it with `ToString`, so a script need not build a string first.
void Utils::Describe(TypeBuilder<Utils>& type) {
  type.Static("GetTomlValueWithBoolType", &GetTomlValueWithBoolType)
      .Static("GetTomlValueWithStringType", &GetTomlValueWithStringType)
      .Static("Log", [](const LuaValue& message) { Log(message.ToString()); })
      .Static("LogWarning", [](const LuaValue& message) { LogWarning(message.ToString()); })
      .Static("LogError", [](const LuaValue& message) { LogError(message.ToString()); })
      .Static("StringFormat", &StringFormat)
      .Static("StringFormat1", &StringFormat1)
      .Static("StringFormat2", &StringFormat2)
      .Static("StringFormat3", &StringFormat3)
      .Static("GetLuaStringUnicodeLen", &GetLuaStringUnicodeLen)
      .Static("GetLuaStringLenth", &GetLuaStringLenth)
      .Static("GetTranslateFilterContent", &GetTranslateFilterContent)
      .Static("LoadResourcesText", &LoadResourcesText)
      .Static("GetTextWidth", &GetTextWidth)
      .Static("CheckDirtyWorlds", &CheckDirtyWorlds)
      .Static("AseBase64Encrypt", &AseBase64Encrypt)
      .Static("AesBase64Decrypt", &AesBase64Decrypt)
      .Static("RijndaelEncrypt", &RijndaelEncrypt)
      .Static("RijndaelDecrypt", &RijndaelDecrypt)
      .Static("Base64URLDecode", &Base64URLDecode)
      .Static("MathFloor", &MathFloor)
      .Static("SplitBotRID", &PlaceIdParts)
      .Static("SplitBotRID", &ListIdParts)
      .Static("SplitBotRID",
              [](int64_t rid, Placeholder, Placeholder, Placeholder, Placeholder) { return PlaceIdParts(rid); })
      .Static("EngineObjectIsNull", &EngineObjectIsNull)
      .Static("TryStaticBatchingRuntime", &TryStaticBatchingRuntime)
      .Static("BindTimelineTrack", &BindTimelineTrack)
      .Static("ClearPersistentDataPath", &ClearPersistentDataPath);
}

}  // namespace orbis
