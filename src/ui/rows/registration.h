/*
 * Declares the call that enters the row types into a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterRowTypes(TypeRegistry& types);

}  // namespace orbis
