/*
 * Adds the node getter to the type registry as a component, not exported.
 */
#include "ui/binding/registration.h"

#include "engine/reflect/type_builder.h"
#include "ui/binding/node_getter.h"

namespace orbis {

void RegisterBindingTypes(TypeRegistry& types) { types.Add<NodeGetter, Component>("NodeGetter").NotExported(); }

}  // namespace orbis
