/*
 * Declares the call that enters the reward types in a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterRewardTypes(TypeRegistry& types);

}  // namespace orbis
