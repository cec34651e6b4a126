/*
 * Declares the single call that registers the particle types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterParticleTypes(TypeRegistry& types);

}  // namespace orbis
