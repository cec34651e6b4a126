#include "map/camera/registration.h"

#include "engine/reflect/type_builder.h"
#include "map/camera/camera_copy.h"

namespace orbis {

void RegisterMapCameraTypes(TypeRegistry& types) { types.Add<CameraCopy, Component>("Game.GameCamera.CameraCopy"); }

}  // namespace orbis
