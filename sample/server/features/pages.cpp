#include <cctype>
#include <nlohmann/json.hpp>

#include "server/features/features.h"

namespace orbis {
namespace {

constexpr char kNewsPage[] = R"(<!doctype html>
<html><head><meta charset="utf-8"><meta name="viewport" content="width=device-width">
<style>body{background:transparent;color:#f7eed8;font-family:sans-serif;margin:24px}h1{color:#ffd979}</style></head>
<body><h1>News of the realm</h1>
<p>The harvest festival has begun: gather food in the villages for a share of its gifts.</p>
<p>The walls of every castle have been raised a step.</p></body></html>
)";

/// No service translates here: the answer is the text itself, marked with the language asked for, so that a player
/// sees that it went through the service.
ServedAnswer Translate(const ServedRequest& request) {
  // A missing parameter reads as an empty one, so a request with "key=" is refused just like one
  // without a key.
  const auto parameter = [&](const char* name) {
    const auto found = request.parameters.find(name);
    return found == request.parameters.end() ? std::string() : found->second;
  };
  if (parameter("key").empty()) return {.body = R"({"error":{"code":403,"message":"no key"}})", .status = 403};
  std::string language = parameter("target");
  // std::toupper is undefined for negative values other than EOF, which a plain char may hold;
  // hence the cast.
  for (char& letter : language) letter = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
  const std::string translation = fmt::format("{}: {}", language, parameter("q"));
  // The innermost braces make an array of one object. For target "de" and q "Hello" the answer is
  // {"data":{"translations":[{"translatedText":"DE: Hello"}]}}.
  const nlohmann::json answer = {{"data", {{"translations", {{{"translatedText", translation}}}}}}};
  return {.body = answer.dump(), .contentType = "application/json"};
}

}  // namespace

void ServePages(SampleServer& server) {
  server.http.Route("/language/translate/v2", Translate);
  server.http.Route("/news", [](const ServedRequest&) {
    return ServedAnswer{.body = kNewsPage, .contentType = "text/html; charset=utf-8"};
  });
}

}  // namespace orbis
