#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/lua/co_call_runner.h"
#include "core/lua/lua_controller.h"
#include "engine/base/maths.h"
#include "engine/scene/component.h"

namespace orbis {

class AudioClip;
class BillboardController;
class Camera;
class Canvas;
class CanvasScaler;
class GameTime;
class HttpCreator;
class LuaFileSystem;
class RectTransform;
class SocketManager;
class TouchableController;
class TouchManager;
class UIBase;
class UIController;

// Those below the root reach the services that it ties together themselves, in core and in their own layers; what it
// offers of them here is for the scripts.
/// The application root: it owns the long-lived services and the Lua state, starts and restarts the game, runs the
/// frame in its fixed order, and is where scripts find everything else. Main thread only, unless said otherwise.
class GameController : public Component {
 public:
  static void Describe(TypeBuilder<GameController>& type);

  GameController();
  ~GameController() override;

  /// From any thread; null while there is no root.
  static Ref<GameController> instance();
  /// From any thread. No thread is the main one before the first Lua state.
  static bool IsMainThread();

  // Starting (game_controller.cpp).
  /// Tears down what a former run left and starts the scripts anew. A failure here, or in waking or starting the root,
  /// drops what the start had made of the scripts and asks the engine to quit with 1; the root then does nothing more.
  Routine StartGame(bool loading);
  /// Restarts behind the scene "Loading", from the next frame on. Ignored while a start is under way.
  void LoadNewGame();
  void Restart() { LoadNewGame(); }
  bool isStarting() const { return m_Starting; }
  Routine InitBundleManager();
  void InitLua();
  void ReleaseLua();

  // The frame and script calls (game_controller_frame.cpp). A step that is called from inside itself does nothing.
  void Tick();
  void CallLogicUpdate();
  void CallLogicLateUpdate();
  void CallLogicFixedUpdate();

  /// Null while there is no Lua state.
  LuaController* logicController() const;
  /// Empty when there is no such function, or no Lua state.
  LuaFunctionRef GetRawLuaFunction(std::string_view path) const;

  /// Runs a handler in a Lua coroutine that is resumed once a frame: at once on the main thread, and from the main loop
  /// for any other. A call without a function or without a Lua state is dropped with a warning.
  template <class... Arguments>
  void LuaCoCall(const LuaFunctionRef& function, const Arguments&... arguments) {
    CoCallRunner::instance().LuaCoCall(function, arguments...);
  }
  template <class... Arguments>
  void LuaCoCall(std::string_view path, const Arguments&... arguments) {
    CoCallRunner::instance().LuaCoCall(path, arguments...);
  }
  size_t liveCoCallCount() const { return CoCallRunner::instance().liveCoCallCount(); }

  /// A plain call, which cannot wait.
  template <class... Arguments>
  void LuaCall(std::string_view path, const Arguments&... arguments) {
    RequireLua().Call(path, arguments...);
  }

  /// From any thread.
  void PushIapOperation(std::shared_ptr<IAPOperation> op) { CoCallRunner::instance().PushIapOperation(std::move(op)); }

  void DoNextFrame(std::function<void()> action);
  void DoLuaFrames(LuaFunctionRef function, int frames);
  void SetCoroutineComplete(const Routine& routine, std::function<void()> onComplete);
  Routine WaitCoroutineComplete(const Routine& routine, std::function<void()> onComplete);

  // Services (game_controller_services.cpp).
  std::shared_ptr<GameTime> gameTime() const;
  const std::shared_ptr<SocketManager>& socketManager() const { return m_SocketManager; }
  /// Null until the root has woken.
  const std::shared_ptr<HttpCreator>& httpCreator() const { return m_HttpCreator; }
  const std::shared_ptr<LuaFileSystem>& mailFileSystem();
  const std::shared_ptr<LuaFileSystem>& playerSetting();
  const std::shared_ptr<LuaFileSystem>& lfsBattleReports();

  Ref<Camera> MainCamera() const { return mMainCamera; }
  Ref<Camera> UICamera() const { return mUICamera; }
  Ref<Camera> objectCamera() const { return m_ObjectCamera; }
  Ref<Canvas> mainCanvas() const { return mMainCanvas; }
  Vector2 DesignResolution() const;
  void SetDesignResolution(Vector2 resolution);
  /// The object "UIRoot", wherever it is in the scenes.
  Ref<RectTransform> UIRoot();
  CanvasScaler* canvasScaler();
  /// Has the main canvas keep the design's height on a screen that is wider than the design, and its width otherwise.
  void ScreenAdptation();

  /// Builds the filter, one word a line, on a worker.
  void BuildDirtyWords(std::string text);
  /// Waits for the newest filter; false before the first.
  bool HasDirtyWord(std::string_view text) const;

  void SetScreenSleep(bool sleep);
  /// Switches the whole console.
  void SetLog(bool isSHow);
  /// True `range` + 1 times in 10,000.
  static bool RandomHit(int range);

  void UnloadUnusedAssets();
  void CollectUnloadAsset();

  // Input (game_controller_input.cpp).
  /// Above 0 while input is locked: panels get no pointer events, and nothing in the world can be picked.
  int inputLockCount() const;
  void LockInput();
  void UnlockInput();
  const std::shared_ptr<TouchableController>& touchableController();
  Ref<TouchManager> touchManager();

  // Panels (game_controller_panels.cpp).
  /// The controllers of the panels below "UIRoot" and below "UIBillboard".
  const std::shared_ptr<UIController>& MainUIController() const;
  const std::shared_ptr<UIController>& BillboardUIController() const;
  const std::shared_ptr<BillboardController>& billboardController() const;
  UIBase* GetUI(const std::string& name) const;
  UIBase& LoadUI(const std::string& name);
  void UnloadUI(const std::string& name);
  UIBase* GetBillboardUI(const std::string& name) const;
  UIBase& LoadBillboardUI(const std::string& name);

  // Sound (game_controller_audio.cpp). Scripts find more of `AudioController` here.
  void PlaySound(const std::string& filename, int loopCount);
  void PlaySound(const Ref<AudioClip>& clip);

  /// Kept for the scripts; the framework gives them no meaning.
  bool LuaFromBundle = false;
  bool isBaseInited = false;
  Ref<RectTransform> layerInterface;
  Ref<RectTransform> layerEffect;
  Ref<RectTransform> layerTutorial;

 private:
  /// The functions of "LogicMain"; a missing one is empty and skipped.
  struct LogicMain {
    LuaFunctionRef update;
    LuaFunctionRef lateUpdate;
    LuaFunctionRef fixedUpdate;
    LuaFunctionRef onPause;
    LuaFunctionRef onResume;
    LuaFunctionRef onApplicationQuit;
  };

  static void DescribeInput(TypeBuilder<GameController>& type);
  static void DescribePanels(TypeBuilder<GameController>& type);
  static void DescribeAudio(TypeBuilder<GameController>& type);

  void Awake() override;
  void Start() override;
  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;
  void OnDestroy() override;

  /// Hands the layers below the objects and cameras of the scene, and has the input lock reach the panels.
  void TieServices();
  Routine CoFirstStart();
  Routine CoStartSteps(bool loading);
  void FailStart(const std::exception& error);
  void TearDown();
  void ClearPanels();
  void ForgetInstance();
  void EnablePanelHits(bool enabled);

  /// By value, since the function may end the Lua state.
  static void CallIfSet(LuaFunctionRef function, std::string_view name);
  /// The host's beat and the scripts' function of a step of the frame, then `then`; nothing without a Lua state or
  /// inside the same step.
  void RunLogicStep(bool& running, void (LuaController::*beat)(), const LuaFunctionRef& function, std::string_view name,
                    const std::function<void()>& then = {});
  static LuaController& RequireLua();

  Ref<Camera> mMainCamera;
  Ref<Camera> mUICamera;
  Ref<Camera> m_ObjectCamera;
  Ref<Canvas> mMainCanvas;
  Ref<RectTransform> m_NodeUIRoot;

  std::shared_ptr<SocketManager> m_SocketManager;
  std::shared_ptr<HttpCreator> m_HttpCreator;
  std::shared_ptr<LuaFileSystem> m_MailFileSystem;
  std::shared_ptr<LuaFileSystem> m_PlayerSetting;
  std::shared_ptr<LuaFileSystem> m_BattleReports;
  Ref<TouchManager> m_TouchManager;

  LogicMain m_LogicMain;

  /// Whether this is the root that scripts find; any other does nothing.
  bool m_IsRoot = false;
  bool m_Starting = true;
  bool m_Failed = false;
  bool m_InTick = false;
  bool m_InUpdate = false;
  bool m_InLateUpdate = false;
  bool m_InFixedUpdate = false;
};

}  // namespace orbis
