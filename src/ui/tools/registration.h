#pragma once

namespace orbis {

class TypeRegistry;

/// The scripts' scene and interface tools.
void RegisterToolTypes(TypeRegistry& types);

}  // namespace orbis
