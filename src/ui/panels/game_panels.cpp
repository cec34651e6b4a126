/*
 * Makes the two panel controllers and the billboards together, when the service that holds them is
 * constructed.
 */
#include "ui/panels/game_panels.h"

#include "engine/scene/services.h"
#include "ui/billboards/billboard_controller.h"
#include "ui/panels/ui_controller.h"

namespace orbis {

GamePanels& GamePanels::instance() { return Service<GamePanels>(); }

GamePanels::GamePanels()
    : main(std::make_shared<UIController>()),
      billboard(std::make_shared<UIController>()),
      billboards(BillboardController::Create()) {}

}  // namespace orbis
