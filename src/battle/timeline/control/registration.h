/*
 * Lets callers register the timeline control types without including their headers.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterTimelineControlTypes(TypeRegistry& types);

}  // namespace orbis
