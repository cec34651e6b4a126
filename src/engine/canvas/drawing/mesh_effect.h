#pragma once

#include "engine/canvas/mesh_builder.h"
#include "engine/canvas/ui_behaviour.h"

namespace orbis {

/// Changes the mesh of the graphic on its object whenever that is rebuilt; several apply in their order.
class MeshEffect : public UIBehaviour {
 public:
  virtual void ModifyMesh(MeshBuilder& mesh) = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void SetVerticesDirty();
};

/// Lays copies of the graphic in one colour behind it, all round.
class Outline : public MeshEffect {
 public:
  static void Describe(TypeBuilder<Outline>& type);

  /// Its alpha is multiplied by the graphic's.
  Color effectColor() const { return m_EffectColor; }
  void SetEffectColor(Color color);
  Vector2 effectDistance() const { return m_EffectDistance; }
  void SetEffectDistance(Vector2 distance);

  void ModifyMesh(MeshBuilder& mesh) override;

 private:
  Color m_EffectColor{0, 0, 0, 0.5f};
  Vector2 m_EffectDistance{1, 1};
};

}  // namespace orbis
