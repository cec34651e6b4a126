/*
 * Declares the call that adds the binding types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBindingTypes(TypeRegistry& types);

}  // namespace orbis
