#pragma once

namespace orbis {

class TypeRegistry;

/// Objects, events and the value types of engine/base.
void RegisterBaseTypes(TypeRegistry& types);

}  // namespace orbis
