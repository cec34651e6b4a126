#include "app/registration.h"

namespace orbis {

void RegisterAllTypes() {}

}  // namespace orbis
