/*
 * Declares the call that adds the kit's types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterKitTypes(TypeRegistry& types);

}  // namespace orbis
