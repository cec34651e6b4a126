/*
 * Declares the function that registers the interface's event types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterEventTypes(TypeRegistry& types);

}  // namespace orbis
