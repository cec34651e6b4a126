/*
 * Declares the call that registers the battle editor's types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBattleEditorTypes(TypeRegistry& types);

}  // namespace orbis
