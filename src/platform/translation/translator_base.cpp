/*
 * Takes chat texts from a pool to a translation service one at a time. Update sends the first pool
 * entry with a query built by the subclass, polls the transfer and hands the answer to the
 * response object. A text in flight stays at the front of the pool, so ClearContent can end it by
 * dropping the request, the content and the first entry together.
 */
#include "platform/translation/translator_base.h"

#include "core/text/emoji_codes.h"
#include "engine/base/text.h"
#include "engine/http/http_service.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

constexpr int kCheckInterval = 30;
constexpr std::chrono::seconds kTimeout{20};

}  // namespace

void TranslatorBase::Describe(TypeBuilder<TranslatorBase>& type) {
  type.Property("TranslatingPool", &TranslatorBase::TranslatingPool)
      .Property("TranslatingContent", &TranslatorBase::TranslatingContent)
      .Property("TranslateResponse", &TranslatorBase::response)
      .Method("PushContent", &TranslatorBase::PushContent)
      .Method("ClearContent", &TranslatorBase::ClearContent)
      .Method("GetRequestTranslatingContent", &TranslatorBase::GetRequestTranslatingContent);
}

void TranslatorBase::PushContent(const std::string& content, const std::string& targetLan) {
  const bool pooled = std::find(TranslatingPool.begin(), TranslatingPool.end(), content) != TranslatingPool.end();
  if (pooled || !TranslatingContent.empty() || WithoutEmojiCodes(content).value_or("").empty()) return;
  TranslatingPool.push_back(content);
  // The language is read when a query is built, so a later push also changes it for texts still
  // waiting.
  TargetLan = targetLan;
}

void TranslatorBase::ClearContent() {
  m_Request.reset();
  TranslatingContent.clear();
  if (!TranslatingPool.empty()) TranslatingPool.erase(TranslatingPool.begin());
}

std::optional<std::string> TranslatorBase::GetRequestTranslatingContent() const {
  return WithoutEmojiCodes(TranslatingContent);
}

const std::shared_ptr<TranslateResponse>& TranslatorBase::response() {
  if (!m_Response) m_Response = MakeResponse();
  return m_Response;
}

std::string TranslatorBase::targetLanguage() const { return TargetLan.empty() ? "en" : ToLower(TargetLan); }

void TranslatorBase::Update() {
  if (m_Request && m_Request->Poll()) TakeAnswer();
  // An idle translator that gets a text on frame 31 sends it on frame 60. An answer taken above on
  // a due frame frees the slot in time for the next text.
  const bool due = Engine::current().clock().frameCount() % kCheckInterval == 0;
  if (due && TranslatingContent.empty() && !TranslatingPool.empty()) SendNext();
}

void TranslatorBase::SendNext() {
  // After this, a null request below can only mean that this send failed.
  m_Request.reset();
  m_RequestedContent = TranslatingContent = TranslatingPool.front();
  Guarded([this] {
    const std::optional<std::string> text = GetRequestTranslatingContent();
    std::optional<HttpQuery> query = text ? MakeQuery(*text) : std::nullopt;
    if (!query) return;
    query->timeout = kTimeout;
    m_Request = Http().Send(std::move(*query));
  });
  // A missing query or a failed send must not leave the text in flight, or it would block the
  // pool.
  if (!m_Request) ClearContent();
}

void TranslatorBase::TakeAnswer() {
  // Kept in a local, since the callback may call ClearContent, which destroys the transfer.
  const HttpResponse answer = m_Request->TakeResponse();
  // TranslatingContent is public, so an answer counts only while it still equals the text that was
  // sent.
  if (TranslatingContent == m_RequestedContent) Guarded([&] { response()->TryParse(answer); });
  // The script may have cleared the text from its callback, and clearing again would cost it the next.
  if (m_Request) ClearContent();
}

}  // namespace orbis
