#pragma once

#include "engine/assets/importer.h"
#include "engine/render/import/model_data.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace orbis {

class SceneObject;

/// A model whose objects are made, but which is not yet a template.
struct ModelImport {
  const ModelData& model;
  /// Named after the file; the model's top nodes are its children.
  SceneObject& root;
  /// Each in the order of the model's list.
  std::vector<SceneObject*> nodes;
  std::vector<Ref<Mesh>> meshes;
  /// For each mesh, one for each sub-mesh.
  std::vector<std::vector<Ref<Material>>> meshMaterials;
  ImportedAsset result;
};

/// Lets a later layer of the engine add to every model, as with bones and animations. A node with a mesh that it gives
/// no renderer gets a plain one. To be called while types are registered.
void SetModelExtension(std::function<void(ModelImport&)> extension);

/// A glTF file becomes a template, with its meshes and materials as parts.
DecodedAsset ImportModel(AssetFile file);
/// The files of its source that a model's buffers and images lie in. Throws, naming the URI, for one that leaves the
/// source's folder or names no file of it.
std::vector<std::string> FilesOfModel(const AssetFile& file);

}  // namespace orbis
