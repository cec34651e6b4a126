/*
 * Declares the call that registers the editor's control types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterEditorControlTypes(TypeRegistry& types);

}  // namespace orbis
