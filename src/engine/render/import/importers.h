#pragma once

namespace orbis {

class TypeRegistry;

/// Teaches content about pictures, shaders, models and the engine's own meshes, shaders and materials.
void RegisterRenderImporters(TypeRegistry& types);

}  // namespace orbis
