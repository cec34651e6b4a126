#pragma once

#include <map>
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
    /// The picture's scale in x and y, then its offset, as `_MainTex_ST` holds them.
    Vector4 pictureTransform{1, 1, 0, 0};
    bool transparent = false;
    bool unlit = false;
    /// Pixels whose alpha is below it are not drawn; none for a material that is not cut out.
    std::optional<float> alphaCutoff;
    bool doubleSided = false;
    /// Light that the surface gives off by itself, which the emissive picture, if any, multiplies.
    Color emission = kBlack;
    int emissionPicture = -1;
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
  /// What of the file is not drawn or played, as sentences for the artist: each dropped channel, then the
  /// features that the renderer passes over.
  std::vector<std::string> warnings;

  /// The URIs of the files that a model's buffers and images lie in, as the file writes them, without embedded ones.
  static std::vector<std::string> ExternalUris(std::string_view bytes);
  /// Reads a .glb or a .gltf; `files` holds the bytes of each of its external URIs. Throws for a file that is wrong
  /// in any way but in its animations, whose unusable channels are dropped.
  static ModelData Decode(std::string_view bytes, const std::map<std::string, std::string>& files = {});
};

/// The text that a URI's percent escapes stand for; `plusIsSpace` reads '+' as a space too, as the glTF reader does.
std::string PercentDecoded(std::string_view uri, bool plusIsSpace = false);

}  // namespace orbis
