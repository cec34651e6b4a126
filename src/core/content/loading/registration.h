/*
 * Declares the function that adds the loading components to a `TypeRegistry`.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterLoadingTypes(TypeRegistry& types);

}  // namespace orbis
