/*
 * Declares the single call that registers the skill editor's types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterSkillEditorTypes(TypeRegistry& types);

}  // namespace orbis
