#pragma once

#include "platform/translation/translator_base.h"

namespace orbis {

/// Translates from English with the Baidu translation API.
class TranslatorBaidu : public TranslatorBase {
 public:
  static void Describe(TypeBuilder<TranslatorBaidu>& type);
  /// Added to the root's object on first use.
  static TranslatorBaidu& Instance();

  /// Does nothing: requests are signed, and need no token.
  void InitToken() {}

 private:
  std::optional<HttpQuery> MakeQuery(const std::string& text) const override;
  std::shared_ptr<TranslateResponse> MakeResponse() override { return std::make_shared<TranslateResponseBaidu>(*this); }
};

/// Translates with the Google Cloud Translation API, version 2.
class TranslatorGoogle : public TranslatorBase {
 public:
  static void Describe(TypeBuilder<TranslatorGoogle>& type);
  /// Made on first use, on a lasting object of its own.
  static TranslatorGoogle& Instance();
  static std::string apiKey();

 private:
  std::optional<HttpQuery> MakeQuery(const std::string& text) const override;
  std::shared_ptr<TranslateResponse> MakeResponse() override {
    return std::make_shared<TranslateResponseGoogle>(*this);
  }
};

}  // namespace orbis
