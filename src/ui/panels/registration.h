/*
 * Declares the call that registers the panel types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterPanelTypes(TypeRegistry& types);

}  // namespace orbis
