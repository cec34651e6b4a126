/*
 * Declares the function that adds the entity types to a TypeRegistry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterEcsTypes(TypeRegistry& types);

}  // namespace orbis
