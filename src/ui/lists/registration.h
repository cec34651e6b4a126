/*
 * Declares the call that enters the list types in a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterListTypes(TypeRegistry& types);

}  // namespace orbis
