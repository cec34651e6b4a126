/*
 * Declares the call that adds the UI event types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterUIEventTypes(TypeRegistry& types);

}  // namespace orbis
