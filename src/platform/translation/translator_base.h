#pragma once

#include "engine/http/http_transfer.h"
#include "engine/scene/component.h"
#include "platform/translation/translate_response.h"

namespace orbis {

/// Translates chat messages one at a time, and looks for the next on every 30th frame. A text whose request fails is
/// dropped.
class TranslatorBase : public Component {
 public:
  static void Describe(TypeBuilder<TranslatorBase>& type);

  /// The first entry is the text in flight, or the next one.
  std::vector<std::string> TranslatingPool;
  /// Empty when idle.
  std::string TranslatingContent;
  /// For the whole pool.
  std::string TargetLan;

  /// Ignored while a text is in flight, for a text already pooled, and for one with nothing but emoji markers.
  void PushContent(const std::string& content, const std::string& targetLan);
  /// Drops the text in flight with its request, and the first pool entry.
  void ClearContent();
  /// The text in flight as it is sent: without its emoji markers.
  std::optional<std::string> GetRequestTranslatingContent() const;
  const std::shared_ptr<TranslateResponse>& response();

 protected:
  /// In lower case; "en" when none is set.
  std::string targetLanguage() const;

 private:
  /// Nothing when the service has no address.
  virtual std::optional<HttpQuery> MakeQuery(const std::string& text) const = 0;
  virtual std::shared_ptr<TranslateResponse> MakeResponse() = 0;

  void Update() override;
  void SendNext();
  void TakeAnswer();

  std::shared_ptr<TranslateResponse> m_Response;
  std::unique_ptr<HttpTransfer> m_Request;
  std::string m_RequestedContent;
};

}  // namespace orbis
