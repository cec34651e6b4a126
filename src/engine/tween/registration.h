/*
 * Declares the one call that adds the tween types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterTweenTypes(TypeRegistry& types);

}  // namespace orbis
