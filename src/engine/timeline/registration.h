/*
 * Declares the function that adds the timeline's types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterTimelineTypes(TypeRegistry& types);

}  // namespace orbis
