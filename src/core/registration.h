#pragma once

namespace orbis {

class TypeRegistry;

/// The Lua host, the clock, the log, the stores and the helpers.
void RegisterCoreTypes(TypeRegistry& types);

}  // namespace orbis
