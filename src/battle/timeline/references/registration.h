/*
 * Declares the call that adds the reference data types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterReferenceDataTypes(TypeRegistry& types);

}  // namespace orbis
