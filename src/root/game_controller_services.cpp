/*
 * Gathers the root's smaller services: file stores opened on first use, the canvas and its
 * scaling, and short forwards to the clock, word filter, screen, log and assets. The stores and
 * the canvas node are cached in the root, while the design resolution is kept in `RootObjects` and
 * the clock is looked up in the current services at each call.
 */
#include "core/clock/game_time.h"
#include "core/content/resource_controller.h"
#include "core/helpers/math_ex.h"
#include "core/objects/root_objects.h"
#include "core/scene/name_search.h"
#include "core/stores/lua_file_system.h"
#include "core/text/forbidden_words.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/engine.h"
#include "root/game_controller.h"

namespace orbis {
namespace {

// Fills the caller's own slot, so each store is created once and later calls return the same one.
// The returned reference is to that slot and lasts as long as the root.
const std::shared_ptr<LuaFileSystem>& OpenStore(std::shared_ptr<LuaFileSystem>& store, std::string_view folder) {
  if (!store) store = std::make_shared<LuaFileSystem>(Engine::current().settings().persistentFolder / folder);
  return store;
}

}  // namespace

const std::shared_ptr<LuaFileSystem>& GameController::mailFileSystem() { return OpenStore(m_MailFileSystem, "Mails"); }

const std::shared_ptr<LuaFileSystem>& GameController::playerSetting() {
  return OpenStore(m_PlayerSetting, "PlayerSetting");
}

const std::shared_ptr<LuaFileSystem>& GameController::lfsBattleReports() {
  return OpenStore(m_BattleReports, "report");
}

Ref<RectTransform> GameController::UIRoot() {
  // The scene is searched only while the cached node is empty. With a cached node the condition
  // yields null and the body is skipped.
  if (const SceneObject* found = m_NodeUIRoot ? nullptr : SceneObject::Find("UIRoot")) {
    m_NodeUIRoot = RectTransform::Of(&found->transform());
  }
  return m_NodeUIRoot;
}

CanvasScaler* GameController::canvasScaler() {
  const Ref<RectTransform> node = UIRoot();
  return node ? node->object().GetComponent<CanvasScaler>() : nullptr;
}

void GameController::ScreenAdptation() {
  const Ref<CanvasScaler> scaler = FindChildByName<CanvasScaler>(transform(), "UIRoot");
  const Vector2 screen(Engine::current().screen().size);
  const Vector2 design = DesignResolution();
  // Compares aspect ratios. With a design of 1080 by 1920 (0.5625), a screen of 1536 by 2048
  // (0.75) is wider and gives 1, while 1080 by 2400 (0.45) gives 0. Equal ratios give 0 as well.
  scaler->matchWidthOrHeight = screen.x / screen.y > design.x / design.y ? 1 : 0;
}

std::shared_ptr<GameTime> GameController::gameTime() const { return CurrentServices().Shared<GameTime>(); }

Vector2 GameController::DesignResolution() const { return RootObjects::instance().designResolution; }

void GameController::SetDesignResolution(Vector2 resolution) { RootObjects::instance().designResolution = resolution; }

void GameController::BuildDirtyWords(std::string text) { ForbiddenWords::instance().Build(std::move(text)); }

bool GameController::HasDirtyWord(std::string_view text) const { return ForbiddenWords::instance().HasDirtyWord(text); }

// The screen setting has the opposite sense, so allowing sleep clears `neverSleep`.
void GameController::SetScreenSleep(bool sleep) { Engine::current().screen().neverSleep = !sleep; }

void GameController::SetLog(bool isSHow) { Console::SetEnabled(isSHow); }

void GameController::UnloadUnusedAssets() { Resources::UnloadUnusedAssets(); }

void GameController::CollectUnloadAsset() { ResourceController::CollectUnloadAsset(false); }

bool GameController::RandomHit(int range) { return MathEx::RandomHit(range, 10000); }

}  // namespace orbis
