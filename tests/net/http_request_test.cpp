/*
 * Runs HTTP requests made in Lua against a local test server, and checks a storage signature
 * against a known one. Call and Download start a request and step the engine until it reports
 * back, through an answer table or a callback. Both leave their results in Lua globals, where the
 * tests' asserts look for them.
 */
#include "engine/scene/scene_object.h"
#include "net/http/http_creator.h"
#include "support/engine_test.h"
#include "support/test_http_server.h"

namespace orbis {
namespace {

using testing::HasSubstr;

class HttpRequestThreadTest : public EngineTest {
 protected:
  HttpRequestThreadTest() {
    lua().globals().Set("creator", std::make_shared<HttpCreator>(&Spawn(R"({"name": "Host"})").transform()));
    lua().globals().Set("site", server.Url());
    lua().globals().Set("folder", folder.path().string());
  }

  /// Leaves the request in `request` and what came of it in `answer`.
  void Call(std::string_view kind, std::string_view path, std::string_view setUp = "") {
    // setUp runs after the url is set, so it can replace it, and before the call, since a request
    // serves just once.
    Lua(fmt::format("request, answer = creator:{}(), {{}} request.url = site .. '{}' {} request:Call(answer)", kind,
                    path, setUp));
    StepUntil([&] { return Lua<bool>("return answer.success ~= nil"); });
  }

  void Download(std::string_view path, std::string_view file) {
    // `code` is cleared first, or the value of an earlier download would end the wait below at
    // once.
    Lua(fmt::format(R"(
      request, code = creator:NewDownloadRequest(), nil
      request.url, request.opath = site .. '{}', folder .. '/{}'
      request:Download(function(...) code, problem = ... end))",
                    path, file));
    StepUntil([&] { return Lua<bool>("return code ~= nil"); });
  }

  TestHttpServer server;
};

TEST_F(HttpRequestThreadTest, ATextRequestFillsItsTableAndServesOnce) {
  server.Answer("/text", {.body = "fine"});
  // The server gets "b": header names that differ in case are one header, and the later value
  // replaces the earlier.
  Call("NewHttpCallRequest", "/text",
       "request.method = 'POST' request:SetRequestHeader('K', 'a') request:SetRequestHeader('k', 'b')");
  Lua("assert(answer.success and answer.code == 200 and answer.result == 'fine' and answer.error == nil)");
  EXPECT_EQ(server.requests().at(0).method, "POST");
  EXPECT_EQ(FindHeader(server.requests().at(0).headers, "k"), "b");
  EXPECT_THAT(LuaError("request:Call({})"), HasSubstr("only once"));
  // The raw string leaves the escapes to Lua, so the value holds a real line break, which would
  // begin another header.
  EXPECT_THAT(LuaError(R"(request:SetRequestHeader("k", "a\r\nHost: b"))"), HasSubstr("line break"));

  Call("NewHttpCallRequest", "/missing");
  Lua("assert(not answer.success and answer.code == 404 and answer.error and answer.result == nil)");
  Lua("assert(request.isHttpError and not request.isNetworkError and request.responseCode == 404)");
  EXPECT_EQ(console.Count("code(404) : HTTP/1.1 404 Not Found"), 1);

  // Nothing answers here, so there is no status: the code is 0 and the failure is a network error,
  // unlike the 404 above.
  Call("NewHttpCallRequest", "", "request.url = 'http://127.0.0.1:1'");
  Lua("assert(not answer.success and answer.code == 0 and request.isNetworkError and request.error == answer.error)");
}

TEST_F(HttpRequestThreadTest, AJsonRequestSucceedsOnlyWithJson) {
  // Numbers come out as strings. NULL and an empty body succeed with an empty table, while HTML
  // fails despite its code 200.
  const std::pair<const char*, const char*> cases[] = {
      {R"({"a": 1})", "answer.success and answer.result.a == '1'"},
      {"NULL", "answer.success and next(answer.result) == nil"},
      {"", "answer.success and next(answer.result) == nil"},
      {"<html>", "not answer.success and answer.code == 200 and answer.error and not answer.result"},
  };
  for (const auto& [body, check] : cases) {
    server.Answer("/json", {.body = body});
    Call("NewJsonCallRequest", "/json");
    EXPECT_TRUE(Lua<bool>(fmt::format("return not not ({})", check))) << body;
  }
}

TEST_F(HttpRequestThreadTest, ADownloadAlwaysCallsItsFunction) {
  server.Answer("/file", {.body = "bytes"});
  Download("/file", "a/b/file");
  Lua("assert(code == 200 and problem == nil)");
  EXPECT_EQ(ReadFile(folder / "a/b/file"), "bytes");

  Download("/missing", "a/b/file");
  Lua("assert(code == 404 and problem)");
  EXPECT_EQ(ReadFile(folder / "a/b/file"), "bytes");

  // "a/b/file" is a plain file, so nothing can be opened below it; the callback still runs, with
  // the problem.
  Download("/file", "a/b/file/below");
  EXPECT_THAT(Lua<std::string>("return problem"), HasSubstr("cannot open"));
}

TEST_F(HttpRequestThreadTest, ARequestOutlivesItsHandleAndIsAbandonedWithItsLuaState) {
  server.Answer("/text", {.body = "{}"});
  auto closing = std::make_unique<LuaVM>();
  closing->globals().Set("creator", lua().globals().Get<std::shared_ptr<HttpCreator>>("creator"));
  closing->globals().Set("site", server.Url());
  // No handle is kept and the collector runs, so requests under way must not depend on their Lua
  // handles.
  const std::string_view script = R"(
    local function Aimed(request) request.url = site .. "/text" return request end
    Aimed(creator:NewHttpCallRequest()):Call(function(text) heard = text end)
    Aimed(creator:NewHttpCallRequest()):Call({})
    Aimed(creator:NewJsonCallRequest()):Call({})
    collectgarbage()
  )";
  closing->DoString(script);
  // Three requests are under way when this state closes. They too have to end, or the wait for
  // zero routines would not.
  closing = nullptr;
  Lua(script);
  StepUntil([&] { return engine().routines().count() == 0; });
  EXPECT_EQ(Lua<std::string>("return heard"), "{}");
}

using S3Test = EngineTest;

// printf 'PUT\nmd5\nimage/png\n\nx-amz-date:...\n/photos/a/é.png' | openssl dgst -sha1 -hmac sample-secret -binary |
// base64
TEST_F(S3Test, TheSignatureAgreesWithOpenssl) {
  // UseDefaultDate takes its time from this clock and has to come before Compute, since the date
  // is part of the signed text.
  clock->SetUtc(1175030145);
  EXPECT_EQ(Lua<std::string>(R"(
    s3 = AmazonS3Authorization()
    s3.accessKey, s3.secretKey, s3.bucket, s3.objname = "sample-id", "sample-secret", "photos", "a/é.png"
    s3.httpVerb, s3.contentMD5, s3.contentType = "PUT", "md5", "image/png"
    s3:UseDefaultDate()
    s3:Compute()
    return s3.authorization
  )"),
            "AWS sample-id:xtk9UZhp3n81395ypkIV/sK/uJ4=");
  EXPECT_EQ(Lua<std::string>("return s3.date"), "Tue, 27 Mar 2007 21:15:45 GMT");
}

}  // namespace
}  // namespace orbis
