/*
 * Declares the call that adds the text widgets' types to a registry.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterTextWidgetTypes(TypeRegistry& types);

}  // namespace orbis
