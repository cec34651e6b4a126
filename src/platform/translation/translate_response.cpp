#include "platform/translation/translate_response.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "core/log/gated_console.h"
#include "core/lua/lua_host.h"
#include "engine/base/text.h"
#include "platform/translation/translators.h"

namespace orbis {
namespace {

/// Far more than either service uses. Printing JSON recurses, so a deeper answer must not get that far.
constexpr int kMaxDepth = 16;

nlohmann::json ParseAnswer(const std::string& body) {
  const auto isShallow = [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) { return depth <= kMaxDepth; };
  return nlohmann::json::parse(body, isShallow, false);
}

/// Empty when a step of the path is missing or it leads to no text.
std::string TextAt(const nlohmann::json& json, const char* path) {
  const nlohmann::json::json_pointer pointer(path);
  return json.contains(pointer) && json[pointer].is_string() ? json[pointer].get<std::string>() : "";
}

}  // namespace

TranslateResponse::TranslateResponse(TranslatorBase& translator) : m_Translator(translator) {}

std::string TranslateResponse::source() const { return m_Translator->TranslatingContent; }

void TranslateResponse::Deliver(const std::string& translation) {
  if (source().empty() || translation.empty()) return;
  if (!m_FinishTranslate) {
    m_FinishTranslate = LuaHost::GetRawFunction("TranslateHelper.FinishTranslate");
  }
  if (m_FinishTranslate) m_FinishTranslate.Call(source(), translation);
}

void TranslateResponseBaidu::TryParse(const HttpResponse& request) {
  if (!request.succeeded()) return;
  const nlohmann::json answer = ParseAnswer(request.body);
  if (!answer.contains("trans_result")) return;
  GatedConsole::Info("翻译结果 " + answer["trans_result"].dump());
  Deliver(TextAt(answer, "/trans_result/0/dst"));
}

void TranslateResponseGoogle::TryParse(const HttpResponse& request) {
  // A refusal may quote the key that it refuses.
  const std::string key = TranslatorGoogle::apiKey();
  for (const std::string& text : {request.error, request.body}) {
    GatedConsole::Info(key.empty() ? text : ReplaceAll(text, key, "***"));
  }
  if (!request.succeeded()) return;
  const std::string translation = TextAt(ParseAnswer(request.body), "/data/translations/0/translatedText");
  if (translation.empty()) return;
  GatedConsole::Info(fmt::format("解析翻译{}   {}", source(), translation));
  Deliver(translation);
}

}  // namespace orbis
