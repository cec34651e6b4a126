/*
 * Declares the one entry point that registers the battle timeline's types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBattleTimelineTypes(TypeRegistry& types);

}  // namespace orbis
