#include "net/http/http_call_requests.h"

#include <nlohmann/json.hpp>

#include "core/log/gated_console.h"
#include "core/lua/lua_controller.h"
#include "engine/base/console.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/frame_clock.h"
#include "engine/script/lua_vm.h"

namespace orbis {
namespace {

bool Always() { return true; }

void LogFailure(const HttpResponse& response) {
  Console::Info(fmt::format("code({}) : {}\n", response.status, response.error));
}

void StoreOutcome(const LuaTableRef& table, int code, const std::optional<std::string>& error) {
  table.Set("success", !error);
  table.Set("code", code);
  table.Set("error", error);
}

/// Answers the error, if there is one.
std::optional<std::string> StoreJson(const LuaTableRef& table, const std::string& text) {
  const LuaTableRef result = table.vm().NewTable();
  try {
    if (!text.empty() && ToLower(text) != "null") LuaController::FromJson(result, nlohmann::json::parse(text));
  } catch (const std::exception& error) {
    return error.what();
  }
  table.Set("result", result);
  return std::nullopt;
}

}  // namespace

void HttpCallRequest::Describe(TypeBuilder<HttpCallRequest>& type) {
  type.Constructor<Ref<Component>>()
      .Constructor<Ref<Component>, std::string>()
      .Method("Call", &HttpCallRequest::Call)
      .Method("Call", &HttpCallRequest::CallBack)
      .Method("CoCall", &HttpCallRequest::CoCall);
}

Routine HttpCallRequest::CoCall(const LuaTableRef& luaTable) {
  return CoFetchText([this, luaTable](const HttpResponse& response) {
    if (!luaTable) return;
    StoreOutcome(luaTable, response.status, error());
    if (response.succeeded()) luaTable.Set("result", response.body);
  });
}

void HttpCallRequest::CallBack(TextFunction callBack) {
  Start(CoFetchText([callBack = std::move(callBack)](const HttpResponse& response) {
    if (response.succeeded() && callBack) callBack(response.body);
  }));
}

Routine HttpCallRequest::CoFetchText(std::function<void(const HttpResponse&)> onAnswer) {
  return CoSend(Always, [onAnswer = std::move(onAnswer), startedAt = Time().time()](const HttpResponse& response) {
    if (response.succeeded()) {
      GatedConsole::Info(fmt::format("{:g}  {}", Time().time() - startedAt, response.body));
    } else {
      LogFailure(response);
    }
    onAnswer(response);
  });
}

void HttpJsonCallRequest::Describe(TypeBuilder<HttpJsonCallRequest>& type) {
  type.Constructor<Ref<Component>>()
      .Constructor<Ref<Component>, std::string>()
      .Method("Call", &HttpJsonCallRequest::Call)
      .Method("CoCall", &HttpJsonCallRequest::CoCall);
}

Routine HttpJsonCallRequest::CoCall(const LuaTableRef& luaTable) {
  const auto isWanted = [luaTable] { return static_cast<bool>(luaTable); };
  return CoSend(isWanted, [this, luaTable](const HttpResponse& response) {
    if (response.succeeded()) {
      GatedConsole::Info(response.body);
    } else {
      LogFailure(response);
    }
    if (!luaTable) return;
    StoreOutcome(luaTable, response.status, response.succeeded() ? StoreJson(luaTable, response.body) : error());
  });
}

void HttpDownloadRequest::Describe(TypeBuilder<HttpDownloadRequest>& type) {
  type.Constructor<Ref<Component>>()
      .Property("opath", &HttpDownloadRequest::opath)
      .Method("Download", &HttpDownloadRequest::Download)
      .Method("CoDownload", &HttpDownloadRequest::CoDownload);
}

Routine HttpDownloadRequest::CoDownload(const LuaFunctionRef& luaCall) {
  return CoSend(Always, [this, luaCall](const HttpResponse& response) {
    std::optional<std::string> problem = error();
    try {
      if (response.succeeded()) SafeWrite(opath, response.body);
    } catch (const std::exception& failure) {
      problem = failure.what();
    }
    if (luaCall) luaCall.Call(response.status, problem);
  });
}

}  // namespace orbis
