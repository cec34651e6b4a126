/*
 * Declares the call that adds the fitting types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterFittingTypes(TypeRegistry& types);

}  // namespace orbis
