/*
 * Declares the call that adds the canvas controls to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterControlTypes(TypeRegistry& types);

}  // namespace orbis
