/*
 * Declares the function that adds the content types to a `TypeRegistry`.
 */
#pragma once

namespace orbis {

class TypeRegistry;

void RegisterContentTypes(TypeRegistry& types);

}  // namespace orbis
