#pragma once

namespace orbis {

class TypeRegistry;

void RegisterEventClipTypes(TypeRegistry& types);

}  // namespace orbis
