/*
 * Describes the name and fallback object of an exposed reference as fields of its type.
 */
#include "engine/timeline/exposed_reference.h"

#include "engine/reflect/type_builder.h"

namespace orbis {

void ExposedReference::Describe(TypeBuilder<ExposedReference>& type) {
  type.Field("exposedName", &ExposedReference::exposedName).Field("defaultValue", &ExposedReference::defaultValue);
}

}  // namespace orbis
