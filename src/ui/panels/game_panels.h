#pragma once

#include <memory>

namespace orbis {

class BillboardController;
class UIController;

/// The game's panel controllers and its billboards, owned by the running engine: made on first use, given their
/// places below the root's "UIRoot" and "UIBillboard" at every start.
struct GamePanels {
  static GamePanels& instance();

  GamePanels();

  std::shared_ptr<UIController> main;
  std::shared_ptr<UIController> billboard;
  std::shared_ptr<BillboardController> billboards;
};

}  // namespace orbis
