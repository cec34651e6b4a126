/*
 * Declares the call that adds the billboard types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterBillboardTypes(TypeRegistry& types);

}  // namespace orbis
