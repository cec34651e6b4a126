#pragma once

#include "core/content/resource_manager.h"
#include "support/engine_test.h"
#include "support/test_http_server.h"

namespace orbis {

/// An engine with a resource manager, which scripts know as `manager`, and a web server, which they know as `site`.
class UpdateFixture : public EngineTest {
 protected:
  UpdateFixture() { Launch(); }

  void Launch() {
    RestartEngine();
    Spawn(R"({"name": "Root"})").AddComponent<ResourceManager>();
    lua().globals().Set("site", server.Url());
    Lua("manager = Game.GameUpdate.ResourceManager.Instance");
  }

  /// Starts an operation with the table `request`, which has these fields.
  void Begin(std::string_view operation, std::string_view fields) {
    Lua(fmt::format("request = {{ {} }} manager:{}(request)", fields, operation));
  }

  bool Holds(std::string_view condition) { return Lua<bool>(fmt::format("return not not ({})", condition)); }

  /// Answers whether the request ended without an error.
  bool Await() {
    StepUntil([&] { return Holds("request.finished"); });
    return !Holds("request.error");
  }

  bool Run(std::string_view operation, std::string_view fields) {
    Begin(operation, fields);
    return Await();
  }

  const Path patches = folder / "Persistent/update/patches";
  const Path installed = folder / "Persistent/update/bundles";
  TestHttpServer server;
};

}  // namespace orbis
