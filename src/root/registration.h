/*
 * Declares the call that adds the root's types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterRootTypes(TypeRegistry& types);

}  // namespace orbis
