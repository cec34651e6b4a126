/*
 * Declares the one call that registers the virtual list types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterVirtualListTypes(TypeRegistry& types);

}  // namespace orbis
