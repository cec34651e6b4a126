/*
 * Turns a sprite's own triangles into a mesh, either stretched evenly or in nine cells. The sliced
 * build first cuts the polygon along the border lines, so that no triangle spans two cells, and
 * then places each point by the cell it lies in. Both number vertices from 0 and so need a mesh
 * that starts empty.
 */
#include "ui/image/polygon_mesh.h"

namespace orbis {
namespace {

float Remap(float value, float from, float to, float newFrom, float newTo) {
  // A span of no width would divide by zero, so it maps to the start of the new one.
  return from == to ? newFrom : LerpUnclamped(newFrom, newTo, (value - from) / (to - from));
}

/// The column (axis 0) or row (axis 1) of a texture coordinate.
int CellOf(const SliceGrid& grid, Vector2 uv, int axis) {
  for (int cell = 0; cell < 2; ++cell) {
    // Cells without width are passed over, and a point on a line belongs to the lower cell. With
    // lines at 0, 0.25, 0.75 and 1, 0.25 is in cell 0 and 0.5 in cell 1.
    if (grid.uvs[cell][axis] < grid.uvs[cell + 1][axis] && uv[axis] <= grid.uvs[cell + 1][axis]) return cell;
  }
  return 2;
}

}  // namespace

void BuildSimplePolygon(const ImageGeometry& image, const SpritePolygon& polygon, bool preserveAspect,
                        MeshBuilder& mesh) {
  const Vector4 drawn = GetDrawingDimensions(image, preserveAspect);
  const Vector4 outer = image.outerUv;
  for (const Vector2& uv : polygon.uvs) {
    mesh.AddVertex({Remap(uv.x, outer.x, outer.z, drawn.x, drawn.z), Remap(uv.y, outer.y, outer.w, drawn.y, drawn.w)},
                   image.color, uv);
  }
  mesh.indices = polygon.triangles;
}

void BuildSlicedPolygon(const ImageGeometry& image, SpritePolygon& polygon, bool fillCenter, MeshBuilder& mesh) {
  if (!image.hasBorder()) return BuildSimplePolygon(image, polygon, false, mesh);

  const SliceGrid grid = GetSliceGrid(image);
  for (int axis = 0; axis < 2; ++axis) {
    for (const Vector2& corner : {grid.uvs[1], grid.uvs[2]}) {
      // An upright line for the columns, a level one for the rows. Each cut works on the pieces
      // left by the one before.
      if (corner[axis] != 0) MathUtility::NewLineCut(polygon.uvs, polygon.triangles, corner, axis == 0 ? kPi / 2 : 0);
    }
  }

  for (const Vector2& uv : polygon.uvs) {
    Vector2 position;
    for (int axis = 0; axis < 2; ++axis) {
      // Neighbouring cells share their grid line, so a point on it lands in the same place
      // whichever cell is chosen.
      const int cell = CellOf(grid, uv, axis);
      position[axis] = Remap(uv[axis], grid.uvs[cell][axis], grid.uvs[cell + 1][axis], grid.positions[cell][axis],
                             grid.positions[cell + 1][axis]);
    }
    mesh.AddVertex(position, image.color, uv);
  }

  for (auto corner = polygon.triangles.begin(); corner != polygon.triangles.end(); corner += 3) {
    // A triangle's corners lie on the lines between cells, so only its centre tells which cell it is in.
    const Vector2 centre = (polygon.uvs[corner[0]] + polygon.uvs[corner[1]] + polygon.uvs[corner[2]]) / 3.0f;
    if (fillCenter || CellOf(grid, centre, 0) != 1 || CellOf(grid, centre, 1) != 1) {
      mesh.AddTriangle(corner[0], corner[1], corner[2]);
    }
  }
}

}  // namespace orbis
