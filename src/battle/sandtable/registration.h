/*
 * Lets callers register the sand table's types without including their headers.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterSandTableTypes(TypeRegistry& types);

}  // namespace orbis
