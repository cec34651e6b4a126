#pragma once

namespace orbis {

class TypeRegistry;

/// The root, the Lua host, the clock, the log, the stores and the helpers.
void RegisterCoreTypes(TypeRegistry& types);

}  // namespace orbis
