/*
 * Declares the one function that registers the animation module's types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterAnimationTypes(TypeRegistry& types);

}  // namespace orbis
