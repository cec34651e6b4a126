#pragma once

namespace orbis {

class SceneObject;

/// Joins the meshes of the mesh renderers at and below `root` into one, so that those of one material are drawn
/// together. Each is still culled and hidden by itself, but from now on moves only with `root`.
void CombineStaticMeshes(SceneObject& root);

}  // namespace orbis
