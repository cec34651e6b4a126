/*
 * Checks where a native web view is placed and when it loads, with an orthographic camera of known
 * size so that the margins can be worked out by hand.
 */
#include "engine/canvas/rect_transform.h"
#include "engine/render/camera.h"
#include "platform/platform_fixture.h"
#include "platform/support/web_view_controller.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using WebViewTest = PlatformTest;

TEST_F(WebViewTest, CoversItsRectangleAsLaidOutAtTheEndOfTheFrame) {
  WriteAsset("Scenes/Init.json", R"({"objects": [{"name": "GameController", "components": [
    {"type": "GameController", "mUICamera": "#Eye"}, {"type": "ResourceManager"}],
    "children": [{"name": "Eye", "components": [{"type": "Camera", "orthographic": true, "orthographicSize": 960}]}]}]})");
  Launch();
  const Ref<Camera> camera = root().UICamera();
  SceneObject& page = SceneObject::Create("NewsWebView", &camera->transform());
  auto& rectangle = page.AddComponent<RectTransform>();
  lua().globals().Set("page", page.AddComponent<WebViewController>());

  EXPECT_THAT(CallsOf("page:LoadUrlAyns('first'); page:LoadUrl('second')"),
              ElementsAre("web.Init(true, '')", "web.SetMargins(0, 0, 0, 0)", "web.SetVisibility(true)",
                          "web.LoadURL('first')"));
  // The camera shows 1920 units from top to bottom, -960 to 960. The page reaches from -960 to
  // 860, which leaves 100 above and 0 below; it spans x from -540 to 0, the left half of 1080.
  // Though set after LoadUrl, these values count for its load.
  rectangle.SetSizeDelta({540, 1820});
  rectangle.SetLocalPosition({-270, -50, 10});
  Step();
  EXPECT_THAT(phone->TakeCalls(), ElementsAre("web.Init(true, '')", "web.SetMargins(0, 100, 540, 0)",
                                              "web.SetVisibility(true)", "web.LoadURL('second')"));

  // Being loaded also makes the controller run a script in the page, the first call in the list
  // below.
  phone->webView.onLoaded("second");
  EXPECT_EQ(console.Count("CallOnLoaded[second]"), 1);
  Lua("page.webView:SetVisibility(false)");
  DestroyImmediate(page);
  EXPECT_THAT(phone->TakeCalls(),
              ElementsAre(HasSubstr("navigator.userAgent"), "web.SetVisibility(false)", "web.Close()"));
}

}  // namespace
}  // namespace orbis
