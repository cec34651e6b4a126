/*
 * Declares the call that enters the map's render types into a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterMapRenderTypes(TypeRegistry& types);

}  // namespace orbis
