#include "engine/render/import/model_data.h"

#include <tiny_gltf.h>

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

constexpr int kDeepestNode = 200;

Vector3 MirrorPoint(Vector4 point) { return {-point.x, point.y, point.z}; }
Vector4 MirrorRotation(Vector4 rotation) { return {rotation.x, -rotation.y, -rotation.z, rotation.w}; }

Matrix4 MirrorMatrix(const Matrix4& matrix) {
  Matrix4 mirror;
  mirror[0][0] = -1;
  return mirror * matrix * mirror;
}

template <class T>
const T& At(const std::vector<T>& list, int index, std::string_view what) {
  if (index < 0 || static_cast<size_t>(index) >= list.size()) throw Error("there is no {} {}", what, index);
  return list[index];
}

template <class T>
int OptionalIndex(const std::vector<T>& list, int index, std::string_view what) {
  if (index != -1) At(list, index, what);
  return index;
}

template <class T>
double ReadAs(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof(T));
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
  const int stride = accessor.ByteStride(view);
  // In floating point, where no sum of a file's numbers can wrap around.
  const double end =
      1.0 * view.byteOffset + accessor.byteOffset + (accessor.count - 1.0) * stride + numbers * numberSize;
  if (numbers <= 0 || numberSize <= 0 || stride <= 0 || accessor.count == 0 || end > buffer.size()) {
    throw Error("accessor {} does not fit its buffer", index);
  }

  std::vector<Vector4> vectors;
  for (size_t element = 0; element < accessor.count; ++element) {
    const unsigned char* bytes = &buffer[view.byteOffset + accessor.byteOffset + element * stride];
    for (int i = 0; i < numbers; ++i) {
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
  if (values.size() != count) throw Error("{} has {} values for {} vertices", name, values.size(), count);
  return values;
}

std::vector<uint32_t> ReadTriangles(const Gltf& file, const tinygltf::Primitive& primitive, size_t first,
                                    size_t count) {
  std::vector<uint32_t> indices;
  if (primitive.indices < 0) {
    indices.resize(count);
    std::iota(indices.begin(), indices.end(), first);
  } else {
    for (const Vector4& index : ReadVectors(file, primitive.indices)) {
      if (!(index.x >= 0 && index.x < count)) throw Error("there is no vertex {}", index.x);
      indices.push_back(first + static_cast<uint32_t>(index.x));
    }
  }
  std::reverse(indices.begin(), indices.end());
  indices.resize(indices.size() / 3 * 3);
  return indices;
}

void AddPrimitive(const Gltf& file, const tinygltf::Primitive& primitive, bool skinned, MeshData& mesh) {
  if (primitive.mode != TINYGLTF_MODE_TRIANGLES || !primitive.attributes.contains("POSITION")) {
    throw Error("only triangles with positions are supported");
  }
  const std::vector<Vector4> positions = ReadVectors(file, primitive.attributes.at("POSITION"));
  const size_t count = positions.size();
  const auto read = [&](const char* name, Vector4 filler = {}) {
    return ReadAttribute(file, primitive, name, count, filler);
  };
  mesh.subMeshes.push_back(ReadTriangles(file, primitive, mesh.vertices.size(), count));
  for (const Vector4& position : positions) mesh.vertices.push_back(MirrorPoint(position));
  for (const Vector4& normal : read("NORMAL")) mesh.normals.push_back(MirrorPoint(normal));
  for (const Vector4& c : read("COLOR_0", Vector4(1))) mesh.colors.push_back(Color32::From({c.r, c.g, c.b, c.a}));
  for (const Vector4& uv : read("TEXCOORD_0")) mesh.uv.emplace_back(uv.x, 1 - uv.y);
  for (const Vector4& uv : read("TEXCOORD_1")) mesh.uv2.emplace_back(uv.x, 1 - uv.y);
  if (!skinned) return;
  const std::vector<Vector4> bones = read("JOINTS_0");
  const std::vector<Vector4> weights = read("WEIGHTS_0");
  for (size_t vertex = 0; vertex < count; ++vertex) {
    BoneWeight& weight = mesh.boneWeights.emplace_back();
    for (int i = 0; i < 4; ++i) {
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
    AddPrimitive(file, primitive, anyHas("JOINTS_0"), mesh.data);
    mesh.materials.push_back(OptionalIndex(file.materials, primitive.material, "material"));
  }
  if (!anyHas("NORMAL")) mesh.data.RecalculateNormals();
  return mesh;
}

Vector4 ToVector(const std::vector<double>& numbers, Vector4 vector, size_t first = 0) {
  for (size_t i = 0; i < 4 && first + i < numbers.size(); ++i) vector[i] = static_cast<float>(numbers[first + i]);
  return vector;
}

ModelData::Material ReadMaterial(const Gltf& file, const tinygltf::Material& source) {
  const Vector4 color = ToVector(source.pbrMetallicRoughness.baseColorFactor, Vector4(1));
  const int texture = source.pbrMetallicRoughness.baseColorTexture.index;
  return {source.name,
          {color.r, color.g, color.b, color.a},
          texture < 0 ? -1 : OptionalIndex(file.images, At(file.textures, texture, "texture").source, "image"),
          source.alphaMode == "BLEND",
          source.extensions.contains("KHR_materials_unlit")};
}

void ReadPose(const tinygltf::Node& source, ModelData::Node& node) {
  const Vector4 rotation = MirrorRotation(ToVector(source.rotation, {0, 0, 0, 1}));
  node.position = MirrorPoint(ToVector(source.translation, {}));
  node.rotation = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
  node.scale = ToVector(source.scale, Vector4(1));
  if (source.matrix.size() != 16) return;
  Matrix4 matrix;
  for (int column = 0; column < 4; ++column) matrix[column] = ToVector(source.matrix, {}, column * 4);
  matrix = MirrorMatrix(matrix);
  node.position = matrix[3];
  node.rotation = LookRotation(matrix[2], matrix[1]);
  node.scale = {std::copysign(glm::length(matrix[0]), glm::determinant(matrix)), glm::length(matrix[1]),
                glm::length(matrix[2])};
}

void ReadSkin(const Gltf& file, const tinygltf::Skin& skin, ModelData::Node& node, MeshData& mesh) {
  for (const int bone : skin.joints) At(file.nodes, bone, "node");
  for (const BoneWeight& weight : mesh.boneWeights) {
    for (const int bone : weight.bones) At(skin.joints, bone, "joint");
  }
  node.bones = skin.joints;
  mesh.bindposes.assign(skin.joints.size(), Matrix4());
  if (skin.inverseBindMatrices < 0) return;
  const std::vector<Vector4> columns = ReadVectors(file, skin.inverseBindMatrices);
  if (columns.size() < skin.joints.size() * 4) throw Error("the skin '{}' lacks bind matrices", skin.name);
  for (size_t i = 0; i < skin.joints.size(); ++i) {
    mesh.bindposes[i] = MirrorMatrix({columns[i * 4], columns[i * 4 + 1], columns[i * 4 + 2], columns[i * 4 + 3]});
  }
}

void ReadNodes(const Gltf& file, ModelData& model) {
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
      if (At(model.nodes, child, "node").parent != -1) throw Error("node {} has two parents", child);
      model.nodes[child].parent = index;
    }
  }
  for (const ModelData::Node& node : model.nodes) {
    int depth = 0;
    for (int above = node.parent; above != -1; above = model.nodes[above].parent) {
      if (++depth > kDeepestNode) throw Error("the node '{}' contains itself, or lies too deep", node.name);
    }
  }
}

ModelData::Channel ReadChannel(const Gltf& file, const tinygltf::AnimationChannel& source,
                               const tinygltf::AnimationSampler& sampler) {
  using Target = ModelData::Channel::Target;
  At(file.nodes, source.target_node, "node");
  ModelData::Channel channel{source.target_node, Target::Position, sampler.interpolation == "STEP"};
  if (source.target_path == "rotation") channel.target = Target::Rotation;
  if (source.target_path == "scale") channel.target = Target::Scale;
  for (const Vector4& time : ReadVectors(file, sampler.input)) channel.times.push_back(time.x);

  // A spline's keys stand between their two tangents, which are passed over.
  const size_t step = sampler.interpolation == "CUBICSPLINE" ? 3 : 1;
  const std::vector<Vector4> values = ReadVectors(file, sampler.output);
  if (values.size() != channel.times.size() * step) throw Error("an animation's times and values differ in number");
  for (size_t i = step / 2; i < values.size(); i += step) {
    Vector4 value = values[i];
    if (channel.target == Target::Position) value = Vector4(MirrorPoint(value), 0);
    channel.values.push_back(channel.target == Target::Rotation ? MirrorRotation(value) : value);
  }
  return channel;
}

/// Images are kept as they are in the file, for our own decoder and its limits.
bool KeepImageBytes(tinygltf::Image* image, int, std::string*, std::string*, int, int, const unsigned char* bytes,
                    int size, void*) {
  image->uri.clear();
  if (image->bufferView < 0) image->image.assign(bytes, bytes + size);
  return true;
}

Picture ReadPicture(const Gltf& file, const tinygltf::Image& image) {
  const auto asText = [](const auto& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  };
  if (!image.uri.empty()) throw Error("the image '{}' must be embedded", image.uri);
  if (image.bufferView < 0) return Picture::Decode(asText(image.image));
  const tinygltf::BufferView& view = At(file.bufferViews, image.bufferView, "buffer view");
  const std::string_view buffer = asText(At(file.buffers, view.buffer, "buffer").data);
  return Picture::Decode(buffer.substr(std::min(view.byteOffset, buffer.size()), view.byteLength));
}

/// A .glb holds its JSON after a header whose last field but one is the length.
std::string_view JsonOf(std::string_view bytes) {
  constexpr size_t kLengthOffset = 12;
  constexpr size_t kHeaderSize = 20;
  if (!bytes.starts_with("glTF") || bytes.size() < kHeaderSize) return bytes;
  uint32_t length = 0;
  std::memcpy(&length, bytes.data() + kLengthOffset, sizeof(length));
  return bytes.substr(kHeaderSize, length);
}

Gltf Parse(std::string_view bytes) {
  // The reader would follow any depth of nesting until the stack ran out.
  ParseJson(JsonOf(bytes));
  tinygltf::TinyGLTF reader;
  reader.SetImageLoader(KeepImageBytes, nullptr);
  // A model must not reach the files of the machine that loads it.
  reader.SetFsCallbacks({});
  Gltf file;
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool read = bytes.starts_with("glTF")
                        ? reader.LoadBinaryFromMemory(&file, &error, &warning, data, bytes.size())
                        : reader.LoadASCIIFromString(&file, &error, &warning, bytes.data(), bytes.size(), "");
  if (!read) throw Error("not a self-contained glTF model: {}", Trim(error));
  return file;
}

}  // namespace

ModelData ModelData::Decode(std::string_view bytes) {
  const Gltf file = Parse(bytes);
  ModelData model;
  for (const tinygltf::Image& image : file.images) model.pictures.push_back(ReadPicture(file, image));
  for (const tinygltf::Material& material : file.materials) model.materials.push_back(ReadMaterial(file, material));
  for (const tinygltf::Mesh& mesh : file.meshes) model.meshes.push_back(ReadMesh(file, mesh));
  ReadNodes(file, model);
  for (const tinygltf::Animation& source : file.animations) {
    model.animations.push_back({source.name});
    for (const tinygltf::AnimationChannel& channel : source.channels) {
      if (channel.target_path == "weights") continue;
      model.animations.back().channels.push_back(
          ReadChannel(file, channel, At(source.samplers, channel.sampler, "animation sampler")));
    }
  }
  return model;
}

}  // namespace orbis
