/*
 * Opens the stores for mail, settings and battle reports on first use, finds and caches the UI
 * root, and fits its scaler to the screen. It also has a worker build the word search that
 * HasDirtyWord later waits for, and passes small switches on to engine services.
 */
#include "core/content/resource_controller.h"
#include "core/helpers/engine_extend.h"
#include "core/helpers/math_ex.h"
#include "core/helpers/word_search.h"
#include "core/root/game_controller.h"
#include "core/stores/lua_file_system.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

// `store` is the caller's own member slot: the first call fills it, later calls return the same
// object, and the returned reference points into that slot.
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
  // The scene is searched only while the cached node is empty. A failed search leaves it empty, so
  // the next call tries again.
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
  const Ref<CanvasScaler> scaler = OrbisEngineExtend::FindChildByName<CanvasScaler>(transform(), "UIRoot");
  const Vector2 screen(Engine::current().screen().size);
  // With a 16:9 design (about 1.78), a 20:9 screen (about 2.22) gives 1 and a 4:3 screen (about
  // 1.33) gives 0. Equal ratios also give 0.
  scaler->matchWidthOrHeight = screen.x / screen.y > DesignResolution.x / DesignResolution.y ? 1 : 0;
}

void GameController::BuildDirtyWords(std::string text) {
  // A packaged_task cannot be copied, so a shared pointer holds it. The closure can then be
  // copied, and the task lives until the worker has run it.
  const auto build = std::make_shared<std::packaged_task<std::shared_ptr<const WordSearch>()>>(
      [words = std::move(text)] { return std::make_shared<WordSearch>(words); });
  m_SearchWords = build->get_future();
  Engine::current().workers().Run([build] { (*build)(); });
}

bool GameController::HasDirtyWord(std::string_view text) const {
  // Without a list the answer is false. Once a build has been queued, `get` blocks until it is
  // done and rethrows whatever the build threw.
  return m_SearchWords.valid() && m_SearchWords.get()->ContainsAny(text);
}

void GameController::SetScreenSleep(bool sleep) { Engine::current().screen().neverSleep = !sleep; }

void GameController::SetLog(bool isSHow) { Console::SetEnabled(isSHow); }

void GameController::UnloadUnusedAssets() { Resources::UnloadUnusedAssets(); }

void GameController::CollectUnloadAsset() { ResourceController::CollectUnloadAsset(false); }

bool GameController::RandomHit(int range) { return MathEx::RandomHit(range, 10000); }

}  // namespace orbis
