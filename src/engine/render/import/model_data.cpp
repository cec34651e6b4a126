/*
 * Decodes a glTF 2.0 file, as text or .glb, into ModelData in the engine's own space. Decode first
 * has Parse check the JSON and run the tinygltf reader on files held in memory, then converts
 * pictures, materials, meshes, nodes and animations in that order. Lists keep the file's order, so
 * indices between them stay valid, and an index from the file is checked before it is followed.
 * Damage to the geometry or the node tree throws, while an animation channel that cannot be played
 * is left out with a warning. Nodes need the meshes already read, because skins write bind poses
 * into them, and animations need the nodes for their warnings.
 */
#include "engine/render/import/model_data.h"

#include <tiny_gltf.h>

#include <charconv>
#include <cstring>
#include <nlohmann/json.hpp>
#include <numeric>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/reflect/json.h"

// glTF's space is right-handed and its textures hang from the top. Mirroring x gives ours, and turns its
// anticlockwise triangles into ones that need only their order reversed.
namespace orbis {
namespace {

using Gltf = tinygltf::Model;

// The limit also ends the walk up a chain of parents that forms a circle.
constexpr int kDeepestNode = 200;

/// The extensions whose meaning is read and drawn; a file may require them. Every other one is named in the model's
/// warning, and one that a file requires makes it unreadable.
constexpr std::string_view kDrawnExtensions[] = {"KHR_materials_unlit", "KHR_mesh_quantization",
                                                 "KHR_texture_transform"};

bool IsDrawn(std::string_view extension) {
  return std::find(std::begin(kDrawnExtensions), std::end(kDrawnExtensions), extension) != std::end(kDrawnExtensions);
}

Vector3 MirrorPoint(Vector4 point) { return {-point.x, point.y, point.z}; }
// Mirroring x keeps turns about x and reverses those about y and z: a quarter turn about y, (0,
// 0.707, 0, 0.707), becomes (0, -0.707, 0, 0.707).
Vector4 MirrorRotation(Vector4 rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

// The mirror is its own inverse, so the product takes a point into glTF's space, applies the
// matrix there and brings the result back. A shift by (3, 0, 0) becomes one by (-3, 0, 0).
Matrix4 MirrorMatrix(const Matrix4& matrix) {
  Matrix4 mirror;
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
  // The sign is tested first, since a negative index cast to size_t would become a huge one.
  if (index < 0 || static_cast<size_t>(index) >= list.size()) throw Error("there is no {} {}", what, index);
  return list[index];
}

template <class T>
int OptionalIndex(const std::vector<T>& list, int index, std::string_view what) {
  // The reader uses -1 for a reference that the file leaves out; any other index must exist.
  if (index != -1) At(list, index, what);
  return index;
}

template <class T>
double ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  // Copied rather than cast, because the bytes in a buffer need not be aligned for T.
  std::memcpy(&value, bytes, sizeof(T));
  // A normalized byte of 255 gives 1. Signed types reach one step further down than up, so -128 /
  // 127 = -1.008 is raised to -1.
  return normalized ? std::max(-1.0, static_cast<double>(value) / std::numeric_limits<T>::max()) : value;
}

double ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadAs<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadAs<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadAs<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadAs<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadAs<uint32_t>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadAs<float>(bytes, false);
    default:
      throw Error("an accessor has the unknown component type {}", accessor.componentType);
  }
}

/// An accessor's elements as vectors, filled up from (0, 0, 0, 1); a matrix gives its four columns.
std::vector<Vector4> ReadVectors(const Gltf& file, int index) {
  const tinygltf::Accessor& accessor = At(file.accessors, index, "accessor");
  if (accessor.sparse.isSparse) throw Error("accessor {} is sparse, which is not supported", index);
  const tinygltf::BufferView& view = At(file.bufferViews, accessor.bufferView, "buffer view");
  const std::vector<unsigned char>& buffer = At(file.buffers, view.buffer, "buffer").data;
  const int numbers = tinygltf::GetNumComponentsInType(accessor.type);
  const int numberSize = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  // The reader gives the packed size of an element when the view sets no stride, and -1 when the
  // stride does not suit the component type.
  const int stride = accessor.ByteStride(view);
  // In floating point, where no sum of a file's numbers can wrap around.
  const double end =
      1.0 * view.byteOffset + accessor.byteOffset + (accessor.count - 1.0) * stride + numbers * numberSize;
  // The last element needs only its own bytes, not a full stride: 3 elements of 12 bytes, 24 apart
  // from offset 12, end at 12 + 48 + 12 = 72. A count of 0 is refused by itself, as it would make
  // the end come out too small.
  if (numbers <= 0 || numberSize <= 0 || stride <= 0 || accessor.count == 0 || end > buffer.size()) {
    throw Error("accessor {} does not fit its buffer", index);
  }

  std::vector<Vector4> vectors;
  for (size_t element = 0; element < accessor.count; ++element) {
    const unsigned char* bytes = &buffer[view.byteOffset + accessor.byteOffset + element * stride];
    for (int i = 0; i < numbers; ++i) {
      // A 4x4 matrix opens a new vector at numbers 0, 4, 8 and 12, so an accessor of matrices
      // gives four vectors for each, which ReadSkin relies on.
      if (i % 4 == 0) vectors.emplace_back(0, 0, 0, 1);
      vectors.back()[i % 4] = static_cast<float>(ReadNumber(bytes + i * numberSize, accessor));
    }
  }
  return vectors;
}

/// An attribute that is missing reads as `filler` for every vertex.
std::vector<Vector4> ReadAttribute(const Gltf& file, const tinygltf::Primitive& primitive, const std::string& name,
                                   size_t count, Vector4 filler) {
  const auto found = primitive.attributes.find(name);
  std::vector<Vector4> values =
      found == primitive.attributes.end() ? std::vector(count, filler) : ReadVectors(file, found->second);
  // The mesh's arrays are matched by position, so a shorter or longer attribute would shift the
  // values of every primitive added after it.
  if (values.size() != count) throw Error("{} has {} values for {} vertices", name, values.size(), count);
  return values;
}

bool IsDrawnMode(int mode) {
  return mode == TINYGLTF_MODE_TRIANGLES || mode == TINYGLTF_MODE_TRIANGLE_STRIP || mode == TINYGLTF_MODE_TRIANGLE_FAN;
}

/// Strips and fans become plain triangles, each wound as glTF has it.
std::vector<uint32_t> ReadTriangles(const Gltf& file, const tinygltf::Primitive& primitive, size_t first,
                                    size_t count) {
  std::vector<uint32_t> corners;
  // Without indices, the vertices are used in the order they are stored.
  if (primitive.indices < 0) {
    corners.resize(count);
    std::iota(corners.begin(), corners.end(), 0);
  } else {
    for (const Vector4& index : ReadVectors(file, primitive.indices)) {
      // Written as a negation so that a NaN, for which both comparisons are false, is refused as
      // well.
      if (!(index.x >= 0 && index.x < count)) throw Error("there is no vertex {}", index.x);
      corners.push_back(static_cast<uint32_t>(index.x));
    }
  }
  std::vector<uint32_t> indices;
  // Corners that make no full triangle are dropped: of 8, the first 6 are kept.
  if (primitive.mode == TINYGLTF_MODE_TRIANGLES) indices.assign(corners.begin(), corners.end() - corners.size() % 3);
  for (size_t i = 0; primitive.mode != TINYGLTF_MODE_TRIANGLES && i + 2 < corners.size(); ++i) {
    const bool strip = primitive.mode == TINYGLTF_MODE_TRIANGLE_STRIP;
    // In a strip every second triangle swaps its last two corners to keep the winding: corners 0 1
    // 2 3 give (0, 1, 2) and (1, 3, 2). In a fan they give (1, 2, 0) and (2, 3, 0), all sharing
    // corner 0.
    const uint32_t triangle[] = {corners[strip ? i : i + 1], corners[strip ? i + 1 + i % 2 : i + 2],
                                 corners[strip ? i + 2 - i % 2 : 0]};
    indices.insert(indices.end(), std::begin(triangle), std::end(triangle));
  }
  // All primitives share one vertex list, so their indices move up by the number of vertices
  // already there.
  for (uint32_t& index : indices) index += first;
  // Reversing the whole list turns the winding of each triangle, which the mirrored x calls for: 0
  // 1 2, 1 3 2 becomes 2 3 1, 2 1 0. The triangles also change their order.
  std::reverse(indices.begin(), indices.end());
  return indices;
}

// Appends one primitive as a sub-mesh, with exactly one entry per vertex in each array it fills.
// `skinned` speaks for the whole mesh, so a primitive without joints still adds zero weights and
// boneWeights stays in step with vertices.
void AddPrimitive(const Gltf& file, const tinygltf::Primitive& primitive, bool skinned, MeshData& mesh) {
  if (!primitive.attributes.contains("POSITION")) throw Error("a mesh has triangles without positions");
  const std::vector<Vector4> positions = ReadVectors(file, primitive.attributes.at("POSITION"));
  const size_t count = positions.size();
  const auto read = [&](const char* name, Vector4 filler = {}) {
    return ReadAttribute(file, primitive, name, count, filler);
  };
  // Must come before the positions are added, since the size of mesh.vertices is still the index
  // of this primitive's first vertex.
  mesh.subMeshes.push_back(ReadTriangles(file, primitive, mesh.vertices.size(), count));
  for (const Vector4& position : positions) mesh.vertices.push_back(MirrorPoint(position));
  for (const Vector4& normal : read("NORMAL")) mesh.normals.push_back(MirrorPoint(normal));
  // Without colors the vertices are white. Colors of three numbers get an alpha of 1 from
  // ReadVectors.
  for (const Vector4& c : read("COLOR_0", Vector4(1))) mesh.colors.push_back(Color32::From({c.r, c.g, c.b, c.a}));
  // The height is turned over, because glTF counts it from the top: 0.25 becomes 0.75.
  for (const Vector4& uv : read("TEXCOORD_0")) mesh.uv.emplace_back(uv.x, 1 - uv.y);
  for (const Vector4& uv : read("TEXCOORD_1")) mesh.uv2.emplace_back(uv.x, 1 - uv.y);
  if (!skinned) return;
  const std::vector<Vector4> bones = read("JOINTS_0");
  const std::vector<Vector4> weights = read("WEIGHTS_0");
  for (size_t vertex = 0; vertex < count; ++vertex) {
    BoneWeight& weight = mesh.boneWeights.emplace_back();
    for (int i = 0; i < 4; ++i) {
      // These number the joints of a skin, which the mesh does not know; ReadSkin checks them once
      // a node brings the two together.
      weight.bones[i] = TruncateToInt(bones[vertex][i]);
      weight.weights[i] = weights[vertex][i];
    }
  }
}

ModelData::Mesh ReadMesh(const Gltf& file, const tinygltf::Mesh& source) {
  const auto anyHas = [&source](const char* attribute) {
    return std::any_of(source.primitives.begin(), source.primitives.end(),
                       [attribute](const auto& primitive) { return primitive.attributes.contains(attribute); });
  };
  ModelData::Mesh mesh{source.name};
  for (const tinygltf::Primitive& primitive : source.primitives) {
    // A skipped primitive adds neither a sub-mesh nor a material, so the two lists stay parallel.
    if (!IsDrawnMode(primitive.mode)) continue;
    AddPrimitive(file, primitive, anyHas("JOINTS_0"), mesh.data);
    mesh.materials.push_back(OptionalIndex(file.materials, primitive.material, "material"));
  }
  // Only when no primitive has normals; if some do, the others keep the zero normals that
  // AddPrimitive filled in.
  if (!anyHas("NORMAL")) mesh.data.RecalculateNormals();
  return mesh;
}

// Numbers that the list lacks keep the value given in `vector`, so an empty list, which is how the
// reader leaves an absent property, yields the default. `first` picks a column out of a matrix.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 vector, size_t first = 0) {
  for (size_t i = 0; i < 4 && first + i < numbers.size(); ++i) vector[i] = static_cast<float>(numbers[first + i]);
  return vector;
}

double NumberIn(const tinygltf::Value& object, const char* key, int index, double otherwise) {
  const tinygltf::Value& value = object.Get(key);
  return value.IsArray() && index < static_cast<int>(value.ArrayLen()) && value.Get(index).IsNumber()
             ? value.Get(index).GetNumberAsDouble()
             : otherwise;
}

/// glTF's transform works on coordinates from the top, which ours count from the bottom.
Vector4 PictureTransform(const tinygltf::TextureInfo& texture) {
  const auto found = texture.extensions.find("KHR_texture_transform");
  if (found == texture.extensions.end()) return {1, 1, 0, 0};
  const tinygltf::Value& transform = found->second;
  const auto scale = Vector2(NumberIn(transform, "scale", 0, 1), NumberIn(transform, "scale", 1, 1));
  const auto offset = Vector2(NumberIn(transform, "offset", 0, 0), NumberIn(transform, "offset", 1, 0));
  // With y = 1 - v, glTF's v * scale + offset becomes y * scale + 1 - offset - scale. For a scale
  // of 0.5 and an offset of 0.25, the bottom edge y = 0 lands at 0.25 and the top edge at 0.75.
  return {scale.x, scale.y, offset.x, 1 - offset.y - scale.y};
}

int PictureOf(const Gltf& file, int texture) {
  // A material names a texture, and the texture names an image. -1 means no picture, whether the
  // texture or its source is absent.
  return texture < 0 ? -1 : OptionalIndex(file.images, At(file.textures, texture, "texture").source, "image");
}

ModelData::Material ReadMaterial(const Gltf& file, const tinygltf::Material& source) {
  const Vector4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vector4(1));
  const Vector4 emission = ToVector(source.emissiveFactor, {0, 0, 0, 1});
  ModelData::Material material{.name = source.name,
                               .color = {color.r, color.g, color.b, color.a},
                               .picture = PictureOf(file, source.pbrMetallicRoughness.baseColorTexture.index),
                               .transparent = source.alphaMode == "BLEND",
                               .unlit = source.extensions.contains("KHR_materials_unlit")};
  material.pictureTransform = PictureTransform(source.pbrMetallicRoughness.baseColorTexture);
  // The reader has a cutoff for every material, but it applies only in MASK mode; otherwise the
  // field keeps its own default.
  if (source.alphaMode == "MASK") material.alphaCutoff = static_cast<float>(source.alphaCutoff);
  material.doubleSided = source.doubleSided;
  material.emission = {emission.r, emission.g, emission.b, 1};
  material.emissionPicture = PictureOf(file, source.emissiveTexture.index);
  return material;
}

/// One sentence that names all that the file holds and the renderer does not draw.
std::optional<std::string> DroppedFeatures(const Gltf& file) {
  std::vector<std::string> dropped;
  const auto note = [&dropped](bool present, std::string what) {
    // Each feature is named once, however many meshes or materials have it, in the order first
    // met.
    if (present && std::find(dropped.begin(), dropped.end(), what) == dropped.end()) dropped.push_back(std::move(what));
  };
  for (const tinygltf::Mesh& mesh : file.meshes) {
    for (const tinygltf::Primitive& primitive : mesh.primitives) {
      note(!primitive.targets.empty(), "morph targets");
      note(!IsDrawnMode(primitive.mode), "points and lines");
    }
  }
  for (const tinygltf::Material& material : file.materials) {
    const auto transform = material.pbrMetallicRoughness.baseColorTexture.extensions.find("KHR_texture_transform");
    // The extension itself counts as drawn, so the loop over extensionsUsed would not mention a
    // rotation, which PictureTransform does not read.
    note(transform != material.pbrMetallicRoughness.baseColorTexture.extensions.end() &&
             transform->second.Has("rotation"),
         "turned pictures");
    note(material.normalTexture.index >= 0, "normal maps");
    note(material.pbrMetallicRoughness.metallicRoughnessTexture.index >= 0, "metallic-roughness maps");
    note(material.occlusionTexture.index >= 0, "occlusion maps");
  }
  for (const std::string& extension : file.extensionsUsed) {
    note(!IsDrawn(extension), "the extension " + extension);
  }
  if (dropped.empty()) return std::nullopt;
  return fmt::format("drawn without what the renderer lacks: {}", fmt::join(dropped, ", "));
}

// Fills the pose from translation, rotation and scale, then replaces all three if the node has a
// full matrix instead.
void ReadPose(const tinygltf::Node& source, ModelData::Node& node) {
  const Vector4 rotation = MirrorRotation(ToVector(source.rotation, {0, 0, 0, 1}));
  node.position = MirrorPoint(ToVector(source.translation, {}));
  // glTF stores x, y, z, w, while this constructor takes w first.
  node.rotation = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
  node.scale = ToVector(source.scale, Vector4(1));
  if (source.matrix.size() != 16) return;
  Matrix4 matrix;
  // glTF writes matrices column by column, so column 3 starts at number 12 and holds the
  // translation.
  for (int column = 0; column < 4; ++column) matrix[column] = ToVector(source.matrix, {}, column * 4);
  matrix = MirrorMatrix(matrix);
  node.position = matrix[3];
  node.rotation = LookRotation(matrix[2], matrix[1]);
  // The rotation is built from the z and y axes alone and cannot express a mirroring, so a
  // negative determinant goes into the sign of the x scale: a matrix with the diagonal (-2, 1, 1)
  // gives the scale (-2, 1, 1).
  node.scale = {std::copysign(glm::length(matrix[0]), glm::determinant(matrix)), glm::length(matrix[1]),
                glm::length(matrix[2])};
}

void ReadSkin(const Gltf& file, const tinygltf::Skin& skin, ModelData::Node& node, MeshData& mesh) {
  // Both levels are checked here: joints must be nodes of the file, and each vertex's bones must
  // be joints of this skin, even those with a weight of 0.
  for (const int bone : skin.joints) At(file.nodes, bone, "node");
  for (const BoneWeight& weight : mesh.boneWeights) {
    for (const int bone : weight.bones) At(skin.joints, bone, "joint");
  }
  node.bones = skin.joints;
  // Identity matrices stay in place when the skin gives no bind matrices of its own.
  mesh.bindposes.assign(skin.joints.size(), Matrix4());
  if (skin.inverseBindMatrices < 0) return;
  const std::vector<Vector4> columns = ReadVectors(file, skin.inverseBindMatrices);
  // Each matrix is four vectors, so a skin with 2 joints needs at least 8.
  if (columns.size() < skin.joints.size() * 4) throw Error("the skin '{}' lacks bind matrices", skin.name);
  for (size_t i = 0; i < skin.joints.size(); ++i) {
    mesh.bindposes[i] = MirrorMatrix({columns[i * 4], columns[i * 4 + 1], columns[i * 4 + 2], columns[i * 4 + 3]});
  }
}

void ReadNodes(const Gltf& file, ModelData& model) {
  // Sized in advance, because a child may stand later in the file than its parent and its `parent`
  // is set before its own turn comes.
  model.nodes.resize(file.nodes.size());
  for (int index = 0; index < std::ssize(file.nodes); ++index) {
    const tinygltf::Node& source = file.nodes[index];
    ModelData::Node& node = model.nodes[index];
    node.name = source.name.empty() ? fmt::format("Node{}", index) : source.name;
    node.mesh = OptionalIndex(file.meshes, source.mesh, "mesh");
    ReadPose(source, node);
    if (source.skin >= 0 && node.mesh >= 0) {
      ReadSkin(file, At(file.skins, source.skin, "skin"), node, model.meshes[node.mesh].data);
    }
    for (const int child : source.children) {
      // Each node may be claimed once, which leaves a single chain of parents to follow upwards.
      if (At(model.nodes, child, "node").parent != -1) throw Error("node {} has two parents", child);
      model.nodes[child].parent = index;
    }
  }
  for (const ModelData::Node& node : model.nodes) {
    int depth = 0;
    for (int above = node.parent; above != -1; above = model.nodes[above].parent) {
      // A node may have up to 200 ancestors. A circle never reaches -1, so its count passes the
      // limit and it throws too.
      if (++depth > kDeepestNode) throw Error("the node '{}' contains itself, or lies too deep", node.name);
    }
  }
}

/// Throws, with the reason, for a channel that cannot be played.
ModelData::Channel ReadChannel(const Gltf& file, const tinygltf::AnimationChannel& source,
                               const tinygltf::AnimationSampler& sampler) {
  using Target = ModelData::Channel::Target;
  At(file.nodes, source.target_node, "node");
  // Starts as Position and is corrected by the path below; what is still Position but not
  // "translation" is then refused.
  ModelData::Channel channel{source.target_node, Target::Position, sampler.interpolation == "STEP"};
  if (source.target_path == "rotation") channel.target = Target::Rotation;
  if (source.target_path == "scale") channel.target = Target::Scale;
  if (source.target_path == "weights") throw Error("it moves morph targets, which are not drawn");
  if (channel.target == Target::Position && source.target_path != "translation") {
    throw Error("it moves '{}', which is not a property of a node", source.target_path);
  }
  for (const Vector4& time : ReadVectors(file, sampler.input)) {
    // Comes before the order checks, because comparisons with a NaN are false and would let it
    // through. Equal times in a row are accepted.
    if (!std::isfinite(time.x)) throw Error("a key time is not a number");
    if (time.x < 0) throw Error("its key times start below zero, at {}", time.x);
    if (!channel.times.empty() && time.x < channel.times.back()) throw Error("its key times are not in order");
    channel.times.push_back(time.x);
  }

  // A spline's keys stand between their two tangents, which are passed over.
  const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  const std::vector<Vector4> values = ReadVectors(file, sampler.output);
  if (values.size() != channel.times.size() * step) throw Error("its times and values differ in number");
  // For a spline this takes values 1, 4, 7 and so on, the middle of each three; otherwise step / 2
  // is 0 and each value is taken.
  for (size_t i = step / 2; i < values.size(); i += step) {
    Vector4 value = values[i];
    if (channel.target == Target::Position) value = Vector4(MirrorPoint(value), 0);
    // A scale passes unchanged, since mirroring an axis does not alter the size along it.
    channel.values.push_back(channel.target == Target::Rotation ? MirrorRotation(value) : value);
  }
  return channel;
}

void ReadAnimations(const Gltf& file, ModelData& model) {
  for (const tinygltf::Animation& source : file.animations) {
    ModelData::Animation& animation = model.animations.emplace_back(ModelData::Animation{source.name});
    for (size_t index = 0; index < source.channels.size(); ++index) {
      const tinygltf::AnimationChannel& channel = source.channels[index];
      try {
        animation.channels.push_back(
            ReadChannel(file, channel, At(source.samplers, channel.sampler, "animation sampler")));
      } catch (const Error& error) {
        // The failure may be that the target node does not exist, so its index is tested before
        // its name is used.
        const bool known = channel.target_node >= 0 && channel.target_node < std::ssize(model.nodes);
        model.warnings.push_back(fmt::format("the channel {} of the animation '{}' ({} of '{}') is left out: {}", index,
                                             source.name, channel.target_path,
                                             known ? model.nodes[channel.target_node].name : "no node", error.what()));
      }
    }
  }
}

/// Images are kept as they are in the file, for our own decoder and its limits.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  // An empty uri marks the image as received. One that the reader could not find never gets here
  // and keeps its uri, which ReadPicture reports.
  image->uri.clear();
  // An image inside a buffer view is not copied, since ReadPicture can take it from the buffer
  // itself.
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

Picture ReadPicture(const Gltf& file, const tinygltf::Image& image) {
  const auto asText = [](const auto& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  if (!image.uri.empty()) throw Error("the image \"{}\" could not be read", image.uri);
  if (image.bufferView < 0) return Picture::Decode(asText(image.image));
  const tinygltf::BufferView& view = At(file.bufferViews, image.bufferView, "buffer view");
  const std::string_view buffer = asText(At(file.buffers, view.buffer, "buffer").data);
  // substr throws if it starts beyond the end, so the start is limited to the buffer's size; a
  // length that runs too far is cut by substr itself.
  return Picture::Decode(buffer.substr(std::min(view.byteOffset, buffer.size()), view.byteLength));
}

/// A .glb holds its JSON after a header whose last field but one is the length.
std::string_view JsonOf(std::string_view bytes) {
  constexpr size_t kLengthOffset = 12;
  constexpr size_t kHeaderSize = 20;
  // Anything without the magic word is taken to be JSON text already and returned whole.
  if (!bytes.starts_with("glTF") || bytes.size() < kHeaderSize) return bytes;
  uint32_t length = 0;
  std::memcpy(&length, bytes.data() + kLengthOffset, sizeof(length));
  return bytes.substr(kHeaderSize, length);
}

using Files = std::map<std::string, std::string>;

/// The reader only ever sees the files that the importer has found in the model's own bundle.
tinygltf::FsCallbacks FilesOf(const Files& files) {
  // The reader takes plain function pointers, so the lambdas capture nothing and get the map
  // through the user pointer. The map must therefore outlive the reading.
  return {[](const std::string& path, void* files) { return static_cast<const Files*>(files)->contains(path); },
          [](const std::string& path, void*) { return path; },
          [](std::vector<unsigned char>* out, std::string*, const std::string& path, void* files) {
            const std::string& bytes = static_cast<const Files*>(files)->at(path);
            out->assign(bytes.begin(), bytes.end());
            return true;
          },
          [](std::string*, const std::string&, const std::vector<unsigned char>&, void*) { return false; },
          const_cast<Files*>(&files)};
}

Gltf Parse(std::string_view bytes, const Files& external) {
  // The reader would follow any depth of nesting until the stack ran out.
  const Json json = ParseJson(JsonOf(bytes));
  if (!json.is_object() || !json.contains("asset") || !json["asset"].is_object()) {
    throw Error("this is not a glTF model: it has no \"asset\"");
  }
  const auto* version =
      json["asset"].contains("version") ? json["asset"]["version"].get_ptr<const std::string*>() : nullptr;
  if (!version || !version->starts_with("2.")) {
    throw Error("this is glTF \"{}\", and only glTF 2.0 can be read", version ? *version : "");
  }
  for (const Json& extension : json.value("extensionsRequired", Json::array())) {
    const auto* name = extension.get_ptr<const std::string*>();
    if (name && !IsDrawn(*name)) {
      throw Error("the model needs the extension {} to be read, which this engine lacks", *name);
    }
  }
  Files files;
  for (const auto& [uri, contents] : external) files[PercentDecoded(uri, true)] = contents;  // the reader's own lookup
  tinygltf::TinyGLTF reader;
  reader.SetImageLoader(KeepImageBytes, nullptr);
  reader.SetFsCallbacks(FilesOf(files));
  Gltf file;
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool read = bytes.starts_with("glTF")
                        ? reader.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())
                        : reader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), bytes.size(), "");
  // The reader's own words are of its code, not of the file; a file that passes the checks above and fails here
  // has a part of the wrong shape or a binary chunk that does not match its header.
  if (!read) throw Error("the model is damaged: a buffer, an image or a part of its JSON is not as glTF 2.0 has it");
  return file;
}

}  // namespace

std::string PercentDecoded(std::string_view uri, bool plusIsSpace) {
  std::string text;
  for (size_t i = 0; i < uri.size(); ++i) {
    int code = 0;
    if (uri[i] == '+' && plusIsSpace) {
      text += ' ';
    } else if (uri[i] == '%' && i + 2 < uri.size() &&
               std::from_chars(uri.data() + i + 1, uri.data() + i + 3, code, 16).ptr == uri.data() + i + 3) {
      // One byte at a time, so a UTF-8 character written as several escapes is put together again.
      text += static_cast<char>(code);
      i += 2;
    } else {
      text += uri[i];
    }
  }
  return text;
}

std::vector<std::string> ModelData::ExternalUris(std::string_view bytes) {
  const Json json = ParseJson(JsonOf(bytes));
  std::vector<std::string> uris;
  for (const char* list : {"buffers", "images"}) {
    // A list of the wrong shape is passed over here, because this only collects names; Decode
    // reports a damaged model.
    if (!json.is_object() || !json.contains(list) || !json[list].is_array()) continue;
    for (const Json& entry : json[list]) {
      const auto* uri =
          entry.is_object() && entry.contains("uri") ? entry["uri"].get_ptr<const std::string*>() : nullptr;
      // Data uris carry their contents themselves. The others are returned once each, still
      // percent-encoded as the file has them, and Parse decodes the keys it is given.
      if (uri && !uri->starts_with("data:") && std::find(uris.begin(), uris.end(), *uri) == uris.end()) {
        uris.push_back(*uri);
      }
    }
  }
  return uris;
}

ModelData ModelData::Decode(std::string_view bytes, const std::map<std::string, std::string>& files) {
  const Gltf file = Parse(bytes, files);
  ModelData model;
  for (const tinygltf::Image& image : file.images) model.pictures.push_back(ReadPicture(file, image));
  for (const tinygltf::Material& material : file.materials) model.materials.push_back(ReadMaterial(file, material));
  for (const tinygltf::Mesh& mesh : file.meshes) model.meshes.push_back(ReadMesh(file, mesh));
  ReadNodes(file, model);
  ReadAnimations(file, model);
  // Goes last, after any warnings about single animation channels.
  if (std::optional<std::string> dropped = DroppedFeatures(file)) model.warnings.push_back(std::move(*dropped));
  return model;
}

}  // namespace orbis
