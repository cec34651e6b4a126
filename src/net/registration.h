#pragma once

namespace orbis {

class TypeRegistry;

void RegisterNetTypes(TypeRegistry& types);

}  // namespace orbis
