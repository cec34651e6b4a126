/*
 * Builds the HTTP queries of the Baidu and Google translators from the text that the base class
 * hands over and from the build settings. An empty address gives no query, and the base class then
 * drops the text. Both encode the text and the language for the URL, but one proves itself with an
 * MD5 signature and the other with a key.
 */
#include "platform/translation/translators.h"

#include "core/crypto/digest.h"
#include "core/log/gated_console.h"
#include "core/objects/root_objects.h"
#include "engine/assets/build_settings.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

constexpr const char* kBrowserAgent =
    "Mozilla/5.0 (Windows NT 10.0; WOW64) AppleWebKit/537.36 (KHTML, like Gecko) Chrome/72.0.3626.119 Safari/537.36";

struct GoogleRegistration {
  Ref<TranslatorGoogle> instance;
};

std::string HostName(std::string_view address) {
  if (const size_t scheme = address.find("://"); scheme != std::string_view::npos) address.remove_prefix(scheme + 3);
  return std::string(address.substr(0, address.find_first_of(":/")));
}

}  // namespace

void TranslatorBaidu::Describe(TypeBuilder<TranslatorBaidu>& type) {
  type.StaticProperty("Instance", &Instance).Method("InitToken", &TranslatorBaidu::InitToken);
}

TranslatorBaidu& TranslatorBaidu::Instance() { return RootObjects::Root().GetOrAddComponent<TranslatorBaidu>(); }

std::optional<HttpQuery> TranslatorBaidu::MakeQuery(const std::string& text) const {
  const std::string address = BuildSettings::Text("BaiduTranslateAddress");
  if (address.empty()) return std::nullopt;
  const std::string appId = BuildSettings::Text("BaiduAppId");
  const auto now = Engine::current().systemClock().UtcNow().time_since_epoch();
  // The milliseconds within the current second, 0 to 999 and unpadded: 1,700,000,000,042 gives
  // "42".
  const std::string salt = std::to_string(now / std::chrono::milliseconds(1) % 1000);
  // The service computes the same hash from the decoded values, so the raw text goes in here, in
  // exactly this order, and the salt must be the one in the URL.
  const std::string sign = ToHex(Md5(appId + text + salt + BuildSettings::Text("BaiduSecretKey")));

  HttpQuery query;
  query.url = fmt::format("{}/api/trans/vip/translate?q={}&from=en&to={}&appid={}&salt={}&sign={}", address,
                          PercentEncode(text), PercentEncode(targetLanguage()), PercentEncode(appId), salt, sign);
  return query;
}

void TranslatorGoogle::Describe(TypeBuilder<TranslatorGoogle>& type) { type.StaticProperty("Instance", &Instance); }

TranslatorGoogle& TranslatorGoogle::Instance() {
  Ref<TranslatorGoogle>& instance = Service<GoogleRegistration>().instance;
  if (!instance) {
    instance = SceneObject::Create("TranslatorGoogle").AddComponent<TranslatorGoogle>();
    // Loading a scene, as a restart does, would otherwise destroy the translator together with its
    // pool.
    DontDestroyOnLoad(instance->object());
  }
  return *instance;
}

std::string TranslatorGoogle::apiKey() { return BuildSettings::Text("GoogleTranslateKey"); }

std::optional<HttpQuery> TranslatorGoogle::MakeQuery(const std::string& text) const {
  const std::string address = BuildSettings::Text("GoogleTranslateAddress");
  if (address.empty()) return std::nullopt;
  const std::string service = address + "/language/translate/v2?";
  // The API takes text as HTML by default and would answer with escaped characters, such as
  // entities for apostrophes.
  const std::string question =
      fmt::format("q={}&target={}&format=text", PercentEncode(text), PercentEncode(targetLanguage()));
  // Logged before the key is joined in, which is why the URL is put together in two parts.
  GatedConsole::Info(service + question);

  HttpQuery query;
  query.url = fmt::format("{}key={}&{}", service, PercentEncode(apiKey()), question);
  query.headers = {{"authority", HostName(address)},
                   {"scheme", "https"},
                   {"accept-language", "zh-CN,zh;q=0.9"},
                   {"user-agent", kBrowserAgent}};
  return query;
}

}  // namespace orbis
