/*
 * Declares the call that enters the image widgets' types.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterImageWidgetTypes(TypeRegistry& types);

}  // namespace orbis
