/*
 * Provides what all hypertexts share through one service: the parent for idle emotion objects and
 * a pool of vertex lists for mesh edits.
 */
#include "ui/text/hypertext_helper.h"

#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"
#include "ui/text/object_pool.h"

namespace orbis::HypertextHelper {
namespace {

struct Shared {
  Ref<Transform> emotionContainer;
  ObjectPool<TriangleStream> verticesPool{nullptr, nullptr, [](TriangleStream& stream) { stream.clear(); }};
};

}  // namespace

Transform& ObjectContainer::GetEmotionContainer() {
  Ref<Transform>& container = Service<Shared>().emotionContainer;
  // Made at the first request, and made anew if the object has been destroyed since.
  if (!container) {
    SceneObject& object = SceneObject::Create("EmotionContainer");
    object.SetActive(false);
    DontDestroyOnLoad(object);
    container = object.transform();
  }
  return *container;
}

void EditTriangleStream(MeshBuilder& mesh, const std::function<void(TriangleStream&)>& edit) {
  ObjectPool<TriangleStream>& pool = Service<Shared>().verticesPool;
  const auto stream = pool.Get();
  mesh.GetTriangleStream(*stream);
  // The mesh takes the changed stream only after the edit has returned.
  edit(*stream);
  mesh.SetTriangleStream(*stream);
  pool.Release(stream);
}

}  // namespace orbis::HypertextHelper
