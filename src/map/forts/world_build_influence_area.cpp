/*
 * Builds a flat square ring as a mesh of four separate quads and hangs it on a new child of the
 * given object. The size comes from grid cells, the thickness from `lineWidth`, and the colour
 * goes into the material, not the vertices.
 */
#include "map/forts/world_build_influence_area.h"

#include "engine/reflect/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

MeshData BuildOutline(float reach, float lineWidth) {
  const Vector3 corners[] = {{reach, 0, reach}, {reach, 0, -reach}, {-reach, 0, -reach}, {-reach, 0, reach}};
  MeshData mesh;
  for (uint32_t side = 0; side < 4; ++side) {
    // Adding 3 modulo 4 gives the previous corner, so side 0 runs from corner 3 to corner 0.
    const Vector3& from = corners[(side + 3) % 4];
    const Vector3& to = corners[side];
    // Points outward at right angles to the side. With a reach of 50 and a width of 0.5, side 0
    // covers z from 49.5 to 50.5.
    const Vector3 across = Normalized(Vector3(from.z - to.z, 0, to.x - from.x)) * lineWidth;
    mesh.vertices.insert(mesh.vertices.end(), {from + across, from - across, to - across, to + across});
    for (const uint32_t corner : {2, 1, 0, 0, 3, 2}) mesh.triangles().push_back(4 * side + corner);
  }
  mesh.RecalculateNormals();
  return mesh;
}

}  // namespace

void WorldBuildInfluenceArea::Describe(TypeBuilder<WorldBuildInfluenceArea>& type) {
  type.Field("gridSideLength", &WorldBuildInfluenceArea::gridSideLength)
      .Field("lineWidth", &WorldBuildInfluenceArea::lineWidth)
      .Method("CreateExpandRectangle", &WorldBuildInfluenceArea::CreateExpandRectangle);
}

void WorldBuildInfluenceArea::CreateExpandRectangle(int selfSize, int radiusGridCount, SceneObject& go,
                                                    Color color) const {
  SceneObject& outline = SceneObject::Create("PrivatePolygon");
  outline.transform().SetParent(&go.transform());
  outline.transform().SetPosition(go.transform().position() + kUp);
  // A building 4 wide with a radius of 3 and cells of 10 gives 10 * (3 + 2) = 50 from the centre.
  // The sum is made in 64 bits so that a large radius can't overflow.
  const float reach = gridSideLength * static_cast<float>(int64_t{radiusGridCount} + selfSize / 2);
  outline.AddComponent<MeshFilter>().SetMesh(Mesh::Create(BuildOutline(reach, lineWidth)));
  outline.AddComponent<MeshRenderer>().material()->SetMainColor(color);
}

}  // namespace orbis
