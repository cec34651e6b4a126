/*
 * Declares the call that adds the input types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterInputTypes(TypeRegistry& types);

}  // namespace orbis
