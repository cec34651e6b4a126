#pragma once

#include "platform/support/web_view.h"

namespace orbis {

/// Shows a web page exactly over its own rectangle in a panel.
class WebViewController : public Component {
 public:
  static void Describe(TypeBuilder<WebViewController>& type);

  /// The one on the same object, unless a script has set another.
  Ref<WebView> webView;

  /// Measures the rectangle at the end of the frame, when the layout is final, and then loads.
  void LoadUrl(std::string url) { StartCoroutine(CoLoadUrl(std::move(url))); }
  /// Loads at once, with the margins measured last; before any `LoadUrl` that is the whole screen.
  void LoadUrlAyns(const std::string& url);

 private:
  void Start() override { TakeWebView(); }
  WebView& TakeWebView();
  Routine CoLoadUrl(std::string url);

  // Pixels from the screen's edges.
  double m_Left = 0;
  double m_Top = 0;
  double m_Right = 0;
  double m_Bottom = 0;
};

}  // namespace orbis
