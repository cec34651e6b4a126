/*
 * Declares the call that adds the debug types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterDebugTypes(TypeRegistry& types);

}  // namespace orbis
