/*
 * Declares the function that adds the fort types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterFortTypes(TypeRegistry& types);

}  // namespace orbis
