/*
 * Declares the step that makes native events known to scripts.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterScriptTypes(TypeRegistry& types);

}  // namespace orbis
