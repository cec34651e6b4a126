#pragma once

#include "engine/script/lua_value.h"
#include "net/http/http_request.h"

// The kinds of request that send. Those that take a table set its "success", "code", "error" and, on success, "result".
// One whose Lua state has closed meanwhile is abandoned.
namespace orbis {

class HttpCallRequest : public HttpRequest {
 public:
  using TextFunction = std::function<void(const std::string&)>;

  static void Describe(TypeBuilder<HttpCallRequest>& type);

  using HttpRequest::HttpRequest;

  void Call(const LuaTableRef& luaTable) { Start(CoCall(luaTable)); }
  Routine CoCall(const LuaTableRef& luaTable);
  /// `callBack` gets the answer's text, and is not called on failure.
  void CallBack(TextFunction callBack);

 private:
  Routine CoFetchText(std::function<void(const HttpResponse&)> onAnswer);
};

class HttpJsonCallRequest : public HttpRequest {
 public:
  static void Describe(TypeBuilder<HttpJsonCallRequest>& type);

  using HttpRequest::HttpRequest;

  void Call(const LuaTableRef& luaTable) { Start(CoCall(luaTable)); }
  /// "result" is a table that `LuaController::FromJson` has filled. An answer that is no JSON is a failure.
  Routine CoCall(const LuaTableRef& luaTable);
};

class HttpDownloadRequest : public HttpRequest {
 public:
  static void Describe(TypeBuilder<HttpDownloadRequest>& type);

  using HttpRequest::HttpRequest;

  void Download(const LuaFunctionRef& luaCall) { Start(CoDownload(luaCall)); }
  /// `luaCall`, if any, gets the status code and the error text, which is nil once the file has been written.
  Routine CoDownload(const LuaFunctionRef& luaCall);

  /// The file to write.
  std::string opath;
};

}  // namespace orbis
