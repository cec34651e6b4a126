#pragma once

namespace orbis {

class TypeRegistry;

void RegisterPlatformTypes(TypeRegistry& types);

}  // namespace orbis
