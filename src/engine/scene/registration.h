#pragma once

namespace orbis {

class TypeRegistry;

void RegisterSceneTypes(TypeRegistry& types);

}  // namespace orbis
