/*
 * Declares the function that adds the virtual view types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterVirtualViewTypes(TypeRegistry& types);

}  // namespace orbis
