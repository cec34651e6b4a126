#pragma once

#include <string_view>

#include "engine/render/mesh_data.h"

namespace orbis {

/// A quad is 1 by 1 and faces -z; a plane is 10 by 10 and faces up; a cube and a sphere are 1 across; a cylinder and a
/// cone are 1 across and 2 high. All are centred.
enum class PrimitiveType { Quad, Plane, Cube, Sphere, Cylinder, Cone };
inline constexpr std::string_view kPrimitiveNames[] = {"Quad", "Plane", "Cube", "Sphere", "Cylinder", "Cone"};

MeshData PrimitiveMeshData(PrimitiveType type);

}  // namespace orbis
