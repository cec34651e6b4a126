#include "platform/support/web_view.h"

#include "engine/reflect/type_builder.h"
#include "platform/platform.h"

namespace orbis {

void WebView::Describe(TypeBuilder<WebView>& type) {
  type.Method("SetMargins", &WebView::SetMargins)
      .Method("GetVisibility", &WebView::GetVisibility)
      .Method("SetVisibility", &WebView::SetVisibility)
      .Method("LoadURL", &WebView::LoadURL)
      .Method("EvaluateJS", &WebView::EvaluateJS);
}

void WebView::Init(NativeWebView::Options options) {
  if (!m_Native) m_Native = Host().webViews->CreateWebView();
  m_Native->Init(std::move(options));
}

void WebView::SetMargins(int left, int top, int right, int bottom) {
  if (m_Native) m_Native->SetMargins(left, top, right, bottom);
}

void WebView::SetVisibility(bool visible) {
  if (!m_Native) return;
  m_Visible = visible;
  m_Native->SetVisibility(visible);
}

void WebView::LoadURL(const std::string& url) {
  if (m_Native) m_Native->LoadURL(url);
}

void WebView::EvaluateJS(const std::string& script) {
  if (m_Native) m_Native->EvaluateJS(script);
}

}  // namespace orbis
