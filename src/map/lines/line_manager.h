#pragma once

#include <map>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/maths.h"
#include "engine/scene/singleton.h"

namespace orbis {

/// Draws marches as straight lines whose texture flows. A line's mesh has its colour in every vertex, and in `uv2` how
/// often the texture repeats and the speed. Points are local to the manager; a handle that is not in use is ignored.
class LineManager : public MonoSingleton<LineManager> {
 public:
  static void Describe(TypeBuilder<LineManager>& type);

  /// Answers a handle that was never given before, from 1.
  int DrawLine(Vector3 start, Vector3 end, Color color, float speed);
  void ModifyLine(int id, Vector3 start, Vector3 end, Color color, float speed);
  void ModifyLineColor(int id, Color color);
  void ModifyLineSpeed(int id, float speed);
  /// Moves the line's object away, where it waits for the next line.
  void BackLine(int id);

  Ref<SceneObject> GetLineObject(int id) const;
  /// -1 for an object that is no line in use.
  int GetLineId(const Ref<SceneObject>& line) const;

  /// The length of one repeat of the texture.
  float YScale = 1;
  /// Its first child's first child has the mesh, one unit long, whose y runs along the template's z.
  Ref<SceneObject> LinePrefab;

 private:
  Ref<SceneObject> TakeLineObject();
  void SetUp(const SceneObject& line, Vector3 start, Vector3 end, Color color, float speed) const;
  void SetFlow(const SceneObject& line, float speed) const;

  std::vector<Ref<SceneObject>> m_LinePool;
  std::map<int, Ref<SceneObject>> m_DrawLines;
  int m_Index = 0;
};

}  // namespace orbis
