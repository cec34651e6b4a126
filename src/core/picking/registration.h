/*
 * Declares the call that registers the picking types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterPickingTypes(TypeRegistry& types);

}  // namespace orbis
