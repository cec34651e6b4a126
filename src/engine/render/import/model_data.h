#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/mesh_data.h"
#include "engine/render/picture.h"

namespace orbis {

/// What a glTF file holds, turned into the engine's space. Every index is within its list, or -1 for none.
struct ModelData {
  struct Material {
    std::string name;
    Color color = kWhite;
    int picture = -1;
    bool transparent = false;
    bool unlit = false;
  };

  struct Mesh {
    std::string name;
    MeshData data;
    /// One for each sub-mesh.
    std::vector<int> materials;
  };

  struct Node {
    std::string name;
    int parent = -1;
    Vector3 position;
    Quaternion rotation;
    Vector3 scale{1};
    int mesh = -1;
    /// The nodes that move a skinned mesh, in the order of the mesh's `bindposes`; empty for a rigid one.
    std::vector<int> bones;
  };

  /// The keys of one of a node's three properties. A rotation is held as x, y, z, w.
  struct Channel {
    enum class Target { Position, Rotation, Scale };

    int node = -1;
    Target target = Target::Position;
    bool stepped = false;
    std::vector<float> times;
    std::vector<Vector4> values;
  };

  struct Animation {
    std::string name;
    std::vector<Channel> channels;
  };

  std::vector<Picture> pictures;
  std::vector<Material> materials;
  std::vector<Mesh> meshes;
  /// No node is its own ancestor.
  std::vector<Node> nodes;
  std::vector<Animation> animations;

  /// Reads a .glb, or a .gltf whose buffers and images are embedded. Throws for a file that is wrong in any way.
  static ModelData Decode(std::string_view bytes);
};

}  // namespace orbis
