#pragma once

#include <fmt/format.h>

#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "support/game_test.h"
#include "support/player.h"
#include "support/sample_copy.h"

namespace orbis {

/// A running game whose panels come from bundles, and a player in front of it.
class PanelTest : public GameTest {
 protected:
  /// Makes the game a copy of the sample that starts only its log-in, its HUD and these quoted features, with no
  /// server or world.
  void CopySampleWith(std::string_view features) {
    CopySampleGame(folder.path());
    WriteAsset("LuaScripts/GameEngineInit.lua", fmt::format(R"(
      CoController = require("CoController")
      LogicMain = require("LogicMain")
      LogicMain.AddFeatures({{ "Features.Splash", "Features.ContentUpdate", "Features.Profile", "Features.Title",
                              "Features.Login", "Features.Hud", {} }})
      notes = {{}}
    )",
                                                            features));
  }

  /// JSON for an object of 400 x 100 that pointers hit, `line` lines below the top of its parent.
  static std::string Box(std::string_view name, int line, std::string_view components, std::string_view children = "") {
    return fmt::format(
        R"({{"name": "{}", "children": [{}], "components": [{{"type": "Image"}}, {{"type": "RectTransform",
      "anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1], "sizeDelta": [400, 100], "anchoredPosition": [0, {}]}}{}{}]}})",
        name, children, -110 * line, components.empty() ? "" : ",", components);
  }

  /// Writes a panel that covers the screen and has the id "panel".
  void WritePanel(const std::string& name, const std::vector<std::string>& children = {}, int index = 0) {
    WriteAsset(fmt::format("Bundles/ui/{}/{}.json", ToLower(name), name),
               fmt::format(R"({{"id": "panel", "children": [{}], "components": [{{"type": "UIBase", "m_index": {}}},
                 {{"type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}}]}})",
                           fmt::join(children, ","), index));
  }

  /// Boots with `open(name)`, which makes a panel's tables, loads it and answers the table, with the component as its
  /// `view`; and with `noting(table, "A B")`, which gives a table handlers that note their name and arguments.
  void BootPanels(std::string_view script = "") {
    Boot(R"(
      UIController = { UIList = {} }
      function open(name, controller)
        local panel = { controls = {} }
        UIController.UIList[name] = panel
        panel.view = (controller or root.MainUIController):Load(name)
        return panel
      end
      function noting(owner, names)
        for name in names:gmatch("%S+") do
          owner[name] = function(first, ...) note(first == owner and name or name .. "@" .. first.label, ...) end
        end
      end)");
    Lua(script);
    Step(2);
  }

  /// The screen point at that share of the width of the active object with that name or path, halfway up.
  static Vector2 PointOf(std::string_view name, float share = 0.5f) {
    SceneObject& object = *Ref(SceneObject::Find(name));
    const RectTransform& rect = *RectTransform::Of(&object.transform());
    const Vector3 point = rect.TransformPoint({rect.rect().min() + rect.rect().size() * Vector2(share, 0.5f), 0});
    const Camera* camera = Canvas::Above(&object.transform())->eventCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
  }

  /// Answers what the scripts have noted.
  std::vector<std::string> Tap(std::string_view name, float share = 0.5f) {
    player.Tap(PointOf(name, share));
    return TakeNotes();
  }

  Player player{[this] { Step(); }};
};

}  // namespace orbis
