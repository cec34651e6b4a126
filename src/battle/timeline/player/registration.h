/*
 * Declares the function that registers the battle player's component types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBattlePlayerTypes(TypeRegistry& types);

}  // namespace orbis
