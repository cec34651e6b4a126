#include "platform/support/web_view_controller.h"

#include "core/log/gated_console.h"
#include "core/objects/root_objects.h"
#include "engine/canvas/rect_transform.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/camera.h"
#include "engine/scene/engine.h"
#include "engine/scene/scene_object.h"

namespace orbis {
namespace {

NativeWebView::Callback LogAs(const char* name) {
  return [name](const std::string& text) { GatedConsole::Info(fmt::format("{}[{}]", name, text)); };
}

/// Margins are truncated, so the rounding of a projection must not turn 540 into 539.
double WithoutRoundingError(double pixels) { return std::round(pixels * 100) / 100; }

}  // namespace

void WebViewController::Describe(TypeBuilder<WebViewController>& type) {
  type.Requires<WebView>()
      .Property("webView", &WebViewController::webView)
      .Method("LoadUrl", &WebViewController::LoadUrl)
      .Method("LoadUrlAyns", &WebViewController::LoadUrlAyns);
}

void WebViewController::LoadUrlAyns(const std::string& url) {
  WebView& view = TakeWebView();
  const auto onLoaded = [loaded = webView](const std::string& address) {
    LogAs("CallOnLoaded")(address);
    if (loaded) loaded->EvaluateJS("Orbis.call('ua=' + navigator.userAgent)");
  };
  view.Init({.transparent = true,
             .userAgent = "",
             .onMessage = LogAs("CallFromJS"),
             .onError = LogAs("CallOnError"),
             .onStarted = LogAs("CallOnStarted"),
             .onLoaded = onLoaded});
  view.SetMargins(TruncateToInt(m_Left), TruncateToInt(m_Top), TruncateToInt(m_Right), TruncateToInt(m_Bottom));
  view.SetVisibility(true);
  view.LoadURL(url);
}

WebView& WebViewController::TakeWebView() {
  // A panel may load a page in the very frame in which it is made, before `Start`.
  if (!webView) webView = object().GetOrAddComponent<WebView>();
  return *webView;
}

Routine WebViewController::CoLoadUrl(std::string url) {
  co_await EndOfFrame();
  const auto* rectangle = object().GetComponent<RectTransform>();
  if (!rectangle) throw Error("the web view {} has no rectangle", name());
  const auto corners = rectangle->GetWorldCorners();
  const Ref<Camera> camera = RootObjects::instance().uiCamera;
  const Vector3 bottomLeft = camera->WorldToScreenPoint(corners[0]);
  const Vector3 topRight = camera->WorldToScreenPoint(corners[2]);
  const Vector2 screen = Engine::current().screen().size;

  m_Left = WithoutRoundingError(bottomLeft.x);
  m_Bottom = WithoutRoundingError(bottomLeft.y);
  m_Top = WithoutRoundingError(screen.y - topRight.y);
  m_Right = WithoutRoundingError(screen.x - topRight.x);
  LoadUrlAyns(url);
}

}  // namespace orbis
