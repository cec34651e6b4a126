#pragma once

#include "engine/http/http_message.h"
#include "engine/script/lua_value.h"

namespace orbis {

class TranslatorBase;

/// Reads a service's answer and gives the translator's text in flight, with its translation, to the script function
/// "TranslateHelper.FinishTranslate". An answer without a translation delivers nothing.
class TranslateResponse {
 public:
  explicit TranslateResponse(TranslatorBase& translator);
  virtual ~TranslateResponse() = default;

  virtual void TryParse([[maybe_unused]] const HttpResponse& request) {}

 protected:
  std::string source() const;
  void Deliver(const std::string& translation);

 private:
  Ref<TranslatorBase> m_Translator;
  /// Turns empty at a restart, and is then looked up again.
  LuaFunctionRef m_FinishTranslate;
};

class TranslateResponseBaidu final : public TranslateResponse {
 public:
  using TranslateResponse::TranslateResponse;
  void TryParse(const HttpResponse& request) override;
};

class TranslateResponseGoogle final : public TranslateResponse {
 public:
  using TranslateResponse::TranslateResponse;
  void TryParse(const HttpResponse& request) override;
};

}  // namespace orbis
