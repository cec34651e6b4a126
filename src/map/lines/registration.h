/*
 * Declares the function that adds the line types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterMarchLineTypes(TypeRegistry& types);

}  // namespace orbis
