/*
 * Declares the call that registers asset types and their importers.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterAssetTypes(TypeRegistry& types);

}  // namespace orbis
