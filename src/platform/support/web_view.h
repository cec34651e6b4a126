#pragma once

#include "engine/scene/component.h"
#include "platform/host/native_web_view.h"

namespace orbis {

/// The host's browser, for as long as this component lives. Before `Init` its operations do nothing.
class WebView : public Component {
 public:
  static void Describe(TypeBuilder<WebView>& type);

  void Init(NativeWebView::Options options);
  void SetMargins(int left, int top, int right, int bottom);
  bool GetVisibility() const { return m_Visible; }
  void SetVisibility(bool visible);
  void LoadURL(const std::string& url);
  void EvaluateJS(const std::string& script);

 private:
  void OnDestroy() override { m_Native.reset(); }

  std::unique_ptr<NativeWebView> m_Native;
  bool m_Visible = false;
};

}  // namespace orbis
