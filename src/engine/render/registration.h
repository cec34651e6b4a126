/*
 * Declares the entry point that puts the render types into a type registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterRenderTypes(TypeRegistry& types);

}  // namespace orbis
