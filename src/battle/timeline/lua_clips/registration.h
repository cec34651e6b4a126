#pragma once

namespace orbis {

class TypeRegistry;

void RegisterLuaClipTypes(TypeRegistry& types);

}  // namespace orbis
