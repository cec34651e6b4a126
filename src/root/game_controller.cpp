#include "root/game_controller.h"

#include "core/audio/audio_controller.h"
#include "core/clock/game_time.h"
#include "core/clock/time_watcher.h"
#include "core/config/game_config.h"
#include "core/content/asset_bundle_manager.h"
#include "core/content/resource_controller.h"
#include "core/content/resource_manager.h"
#include "core/helpers/game_editor_setting.h"
#include "core/input/input_lock.h"
#include "core/log/gated_console.h"
#include "core/lua/lua_host.h"
#include "core/lua/script_watch.h"
#include "core/objects/root_objects.h"
#include "engine/assets/build_settings.h"
#include "engine/assets/resources.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/scene/engine.h"
#include "net/http/http_creator.h"
#include "net/sockets/socket_manager.h"
#include "platform/device_info.h"
#include "platform/push/notification_tool.h"
#include "platform/support/customer_service_tool.h"
#include "platform/vantor_sdk_tool.h"
#include "root/game_controller_update.h"
#include "ui/panels/game_panels.h"

namespace orbis {
namespace {

/// What other threads read of the root.
struct RootIdentity {
  std::atomic<GameController*> instance = nullptr;
};

RootIdentity* FindIdentity() { return Engine::isRunning() ? CurrentServices().Find<RootIdentity>() : nullptr; }

void FixToPortrait(Screen& screen) {
  screen.orientation = ScreenOrientation::Portrait;
  screen.autorotateToPortrait = screen.autorotateToPortraitUpsideDown = true;
  screen.autorotateToLandscapeLeft = screen.autorotateToLandscapeRight = false;
}

std::set<std::string> ReadDaemonBundles(const LuaController& lua) {
  const LuaTableRef table = lua.GetTable("LogicMain.DaemonBundles");
  if (!table) throw Error("the scripts must define the table LogicMain.DaemonBundles");
  std::set<std::string> names;
  table.ForEach([&](const LuaValue&, const LuaValue& name) { names.insert(name.As<std::string>()); });
  return names;
}

}  // namespace

GameController::GameController() : m_SocketManager(std::make_shared<SocketManager>()) {
  GameController* none = nullptr;
  m_IsRoot = Engine::isRunning() && Service<RootIdentity>().instance.compare_exchange_strong(none, this);
  if (!m_IsRoot) return;
  // The managers that live for the whole run, which the layers below reach as services of the engine.
  Services& services = CurrentServices();
  services.Provide<GameTime>(std::make_shared<GameTime>());
  services.Provide<GamePanels>(std::make_shared<GamePanels>());
}

GameController::~GameController() { ForgetInstance(); }

Ref<GameController> GameController::instance() {
  const RootIdentity* identity = FindIdentity();
  return identity ? identity->instance.load() : nullptr;
}

bool GameController::IsMainThread() { return LuaHost::IsMainThread(); }

void GameController::ForgetInstance() {
  GameController* self = this;
  if (RootIdentity* identity = FindIdentity()) identity->instance.compare_exchange_strong(self, nullptr);
}

void GameController::Awake() {
  // A second root, which a scene may bring along, would tear down the game that the first one runs.
  if (!m_IsRoot) return;
  TieServices();
  try {
    // Most services read the build's settings as they start, so a malformed file is found before any of them is made.
    BuildSettings::table();
    TimeWatcher::instance().Start();
    VantorSDKTool().InitSdk();
    m_HttpCreator = std::make_shared<HttpCreator>(this);
    FixToPortrait(Engine::current().screen());
    if (GameConfig::Bool("IsEnablePoco")) {
      Console::Warning("IsEnablePoco is set, but no automation server is included in this build");
    }
  } catch (const std::exception& error) {
    FailStart(error);
  }
}

void GameController::TieServices() {
  RootObjects& objects = RootObjects::instance();
  objects.root = &object();
  objects.mainCamera = mMainCamera;
  objects.uiCamera = mUICamera;
  objects.objectCamera = m_ObjectCamera;
  objects.mainCanvas = mMainCanvas;
  InputLock::instance().panelHitsSwitched.Subscribe(*this, [this](bool enabled) { EnablePanelHits(enabled); });
}

void GameController::Start() {
  if (m_Failed || !m_IsRoot) return;
  try {
    DontDestroyOnLoad(object());
    Guarded(DeviceInfo::RequestGoogleAdID);
    m_SocketManager->Init(*m_HttpCreator);
    StartCoroutine(CoFirstStart());
  } catch (const std::exception& error) {
    FailStart(error);
  }
}

void GameController::FailStart(const std::exception& error) {
  m_Failed = true;
  m_Starting = true;
  Destroy(object().GetComponent<GameControllerUpdate>());
  // What a half-run start made of the scripts must not hear of pauses, quitting or events.
  CoCallRunner::instance().ClearQueues();
  Guarded([this] { ReleaseLua(); });
  Console::SetEnabled(true);
  Console::Error(fmt::format("the game cannot start: {}", error.what()));
  Engine::current().RequestQuit(1);
}

Routine GameController::CoFirstStart() {
  co_await StartGame(false);
  if (!m_Starting) LuaCoCall("LogicMain.FirstEnterGame");
}

void GameController::LoadNewGame() {
  if (m_Starting || m_Failed) return;
  ResourceManager::Required().SetToUnchecked();
  StartCoroutine(StartGame(true));
}

Routine GameController::StartGame(bool loading) {
  m_Starting = true;
  try {
    co_await CoStartSteps(loading);
    m_Starting = false;
  } catch (const std::exception& error) {
    FailStart(error);
  }
}

Routine GameController::CoStartSteps(bool loading) {
  Destroy(object().GetComponent<GameControllerUpdate>());
  // The old run's panels and map stay until the teardown, and a touch on them now would run its handlers: a change of
  // scene started there would replace the "Loading" scene and outlive the bundle registry that it was loaded from.
  LockInput();
  // This also lets a script that asked for the restart return before its state is closed.
  co_await NextFrame();
  if (loading) {
    SceneManager::LoadScene("Loading");
    co_await NextFrame();
  }
  TearDown();
  co_await Resources::UnloadUnusedAssets();
  co_await InitBundleManager();
  BuildDirtyWords(ResourceController::LoadText("localization", "dirtywords").value_or(""));
  InitLua();
  object().GetOrAddComponent<GameControllerUpdate>();
  InputLock::instance().Reset();
}

void GameController::TearDown() {
  NotificationTool::CancelAllPush();
  if (const Ref<AudioController> audio = AudioController::instance()) audio->StopAll();
  m_MailFileSystem = m_PlayerSetting = m_BattleReports = nullptr;
  gameTime()->ClearTimers();
  ReleaseLua();
  m_SocketManager->Clear();
  ClearPanels();
  AssetBundleManager::Reset();
  AssetBundle::UnloadAllAssetBundles(false);
}

Routine GameController::InitBundleManager() {
  const auto manifest = AssetBundleManager::InitializeFromFile();
  // The manifest takes effect at the manager's next step, even if it has been read already.
  co_await NextFrame();
  co_await manifest;
  AssetBundleManager::InitAutoManage();
}

void GameController::InitLua() {
  const auto lua = std::make_shared<LuaController>(DeviceInfo::Is64Bit());
  LuaHost::instance().Open(lua);
  ScriptWatch::Attach(lua->lua().state());
  CoCallRunner& coCalls = CoCallRunner::instance();
  coCalls.Reset(nullptr);
  coCalls.ClearQueues();

  // The scripts start before the first tick, and must not find the clock at 1970.
  gameTime()->UpdateTime();
  {
    const ScriptWatch::Running running("GameEngineInit.lua");
    lua->DoFile("GameEngineInit.lua");
  }
  coCalls.Reset(lua->GetRawFunction("CoController.Start"));
  m_LogicMain = {.update = lua->GetRawFunction("LogicMain.Update"),
                 .lateUpdate = lua->GetRawFunction("LogicMain.LateUpdate"),
                 .fixedUpdate = lua->GetRawFunction("LogicMain.FixedUpdate"),
                 .onPause = lua->GetRawFunction("LogicMain.OnPause"),
                 .onResume = lua->GetRawFunction("LogicMain.OnResume"),
                 .onApplicationQuit = lua->GetRawFunction("LogicMain.OnApplicationQuit")};
  AssetBundleManager::SetDaemonBundleSet(ReadDaemonBundles(*lua));
  if (!GameEditorSetting::IsEditorMode()) LuaCoCall("LogicMain.StartGame");
}

void GameController::ReleaseLua() {
  GatedConsole::Info("ReleaseLua()");
  m_LogicMain = {};
  LuaHost::instance().Release();
}

void GameController::OnApplicationPause(bool paused) {
  if (!m_IsRoot) return;
  if (paused) {
    Console::Info("paused");
    CallIfSet(m_LogicMain.onPause, "LogicMain.OnPause");
  } else {
    CallIfSet(m_LogicMain.onResume, "LogicMain.OnResume");
    Console::Info("resume");
  }
}

void GameController::OnApplicationQuit() {
  if (!m_IsRoot) return;
  GatedConsole::Info("GameController.OnApplicationQuit()");
  // Whatever the script does, the services are still shut down.
  Guarded([this] { CallIfSet(m_LogicMain.onApplicationQuit, "LogicMain.OnApplicationQuit"); });
  Guarded(CustomerServiceTool::onAppExit);
  VantorSDKTool::Shutdown();
  m_SocketManager->Clear();
}

void GameController::OnDestroy() {
  if (!m_IsRoot) return;
  GatedConsole::Info("GameController.OnDestroy()");
  ReleaseLua();
  ForgetInstance();
}

}  // namespace orbis
