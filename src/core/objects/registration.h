/*
 * Declares the call that registers the components of this directory.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterObjectKeepingTypes(TypeRegistry& types);

}  // namespace orbis
