#pragma once

#include <memory>
#include <vector>

#include "engine/scene/singleton.h"
#include "map/forts/fort.h"

namespace orbis {

class FortArea;
class LuaTableRef;

/// Works out the borders of the map's forts, one fort a frame, and then refreshes the areas that show them.
class FortManager : public MonoSingleton<FortManager> {
 public:
  using Forts = std::vector<std::shared_ptr<Fort>>;

  static void Describe(TypeBuilder<FortManager>& type);

  /// Replaces the forts by a list of tables with "RID", "LID", "Index", "x", "y" and "z", and starts a new pass.
  void UpdateFort(const LuaTableRef& forts);
  /// The meshes that are shown stay.
  void ClearFort() { AllForts.clear(); }
  std::shared_ptr<Fort> FindFort(std::string_view rid) const;
  /// Those that take precedence over `fort`.
  Forts GetAlreadyExistForts(const Fort& fort) const;

  /// A pass over the forts as they are when it begins.
  Routine UpdateDomain();
  bool isUpdating() const { return m_IsUpdating; }
  /// Adds four forts that overlap and runs a whole pass at once.
  void Test();

  /// Refreshes an area that is new, or any with `force`; during a pass, that is left to the pass.
  void AddListen(FortArea& fortArea, bool force);
  void RemoveListen(FortArea& fortArea);

  Forts AllForts;
  /// Half the side of a territory, in tiles.
  int Radius = 10;
  int TileLength = 10;

 private:
  void OnDisable() override { StopAllCoroutines(); }
  void Refresh(const Ref<FortArea>& area) const;

  std::vector<Ref<FortArea>> m_ListenFortAreas;
  bool m_IsUpdating = false;
};

}  // namespace orbis
