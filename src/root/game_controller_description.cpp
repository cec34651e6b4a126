/*
 * Registers the root's members with the reflection system, under the names by which scripts find
 * them. Those names are separate from the C++ ones, so renaming a member here leaves scripts
 * working, while changing a string breaks them without a compile error. Some entries bind a member
 * directly, and others use a lambda to reach the Lua host or to pick an overload.
 */
#include "core/clock/game_time.h"
#include "core/lua/lua_host.h"
#include "core/stores/lua_file_system.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_scaler.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "net/http/http_creator.h"
#include "net/sockets/socket_manager.h"
#include "root/game_controller.h"

namespace orbis {

void GameController::Describe(TypeBuilder<GameController>& type) {
  // IsMainThread is registered as a property, so it is read like a value and not called. The
  // memory flag lives in the Lua host, hence the pair of lambdas instead of a field.
  type.StaticProperty("instance", &instance)
      .StaticProperty("IsMainThread", &IsMainThread)
      .Field("LuaFromBundle", &GameController::LuaFromBundle)
      .Property(
          "isLuaMemoryAutoUnload", [](const GameController&) { return LuaHost::instance().isLuaMemoryAutoUnload; },
          [](GameController&, bool on) { LuaHost::instance().isLuaMemoryAutoUnload = on; })
      .Property("DesignResolution", &GameController::DesignResolution, &GameController::SetDesignResolution)
      .ReadOnly("isBaseInited", &GameController::isBaseInited)
      .ReadOnly("layerInterface", &GameController::layerInterface)
      .ReadOnly("layerEffect", &GameController::layerEffect)
      .ReadOnly("layerTutorial", &GameController::layerTutorial)
      .Method("LoadNewGame", &GameController::LoadNewGame)
      .Method("Restart", &GameController::Restart);

  // The cameras and the canvas appear twice: as stored entries bound to the private fields, and as
  // properties that use the public getters. TieServices passes the fields on in Awake, so they
  // must be filled by then.
  type.Stored("mMainCamera", &GameController::mMainCamera)
      .Stored("mUICamera", &GameController::mUICamera)
      .Stored("_objectCamera", &GameController::m_ObjectCamera)
      .Stored("mMainCanvas", &GameController::mMainCanvas)
      .Property("mainCanvas", &GameController::mainCanvas)
      .Property("UIRoot", &GameController::UIRoot)
      .Property("canvasScaler", &GameController::canvasScaler)
      .Property("MainCamera", &GameController::MainCamera)
      .Property("UICamera", &GameController::UICamera)
      .Property("objectCamera", &GameController::objectCamera);

  // LuaCoCall is an overloaded template with no single address to bind, so a lambda picks the form
  // that takes a function and passes no arguments.
  type.Method("Tick", &GameController::Tick)
      .Method("CallLogicUpdate", &GameController::CallLogicUpdate)
      .Method("CallLogicLateUpdate", &GameController::CallLogicLateUpdate)
      .Method("CallLogicFixedUpdate", &GameController::CallLogicFixedUpdate)
      .ReadOnly("logicController", [](const GameController&) { return LuaHost::instance().shared(); })
      .Method("GetRawLuaFunction", &GameController::GetRawLuaFunction)
      .Method("LuaCoCall", [](GameController& self, const LuaFunctionRef& function) { self.LuaCoCall(function); })
      .Method("DoNextFrame", &GameController::DoNextFrame)
      .Method("DoLuaFrames", &GameController::DoLuaFrames)
      .Method("SetCoroutineComplete", &GameController::SetCoroutineComplete)
      .Method("WaitCoroutineComplete", &GameController::WaitCoroutineComplete);

  // RandomHit needs no root, hence the static entry. A range of 499 hits 500 times in 10,000, or 5
  // percent.
  type.Property("gameTime", &GameController::gameTime)
      .Property("SocketManager", &GameController::socketManager)
      .Property("httpCreator", &GameController::httpCreator)
      .Property("mailFileSystem", &GameController::mailFileSystem)
      .Property("playerSetting", &GameController::playerSetting)
      .Property("lfsBattleReports", &GameController::lfsBattleReports)
      .Method("HasDirtyWord", &GameController::HasDirtyWord)
      .Method("SetScreenSleep", &GameController::SetScreenSleep)
      .Method("SetLog", &GameController::SetLog)
      .Static("RandomHit", &RandomHit);

  // These add to the same builder, so their entries belong to the same type as those above.
  DescribeInput(type);
  DescribePanels(type);
  DescribeAudio(type);
}

}  // namespace orbis
