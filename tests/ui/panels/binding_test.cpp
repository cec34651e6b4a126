/*
 * Pins down how an object's name and component together decide what BindControls writes into a Lua
 * table, and in what order naming checkers are called for a tree. Named makes the JSON of one
 * node, Bound builds a tree from such nodes, binds it and spells the table as text. One string
 * comparison thus covers keys, kinds and nesting at once.
 */
#include "ui/binding/naming_checks.h"
#include "ui/panels/wiring.h"

namespace orbis {
namespace {

class BindingTest : public PanelTest {
 protected:
  /// Binds the children of a tree into a table that holds `before`, and spells what it then holds.
  std::string Bound(std::string_view children, std::string_view before = "") {
    // The doubled braces are fmt's escape for single ones. The root's own name ends in Obj, a
    // suffix that binds a child, but it is absent from the results: binding starts below the root.
    const Ref<SceneObject> tree = Template(fmt::format(R"({{"name": "RootObj", "children": [{}]}})", children));
    lua().globals().Set("tree", tree);
    // Only the short first piece goes through fmt, so the Lua code after it can use braces freely.
    // Spell takes the type from the end of an object's text, as Button from "BuyBtn
    // (Engine.Button)", and sorts the entries because pairs has no fixed order. A plain string
    // left in the table has no such ending and would raise an error instead of being spelled.
    return Lua<std::string>(fmt::format("local bound = {{{}}}", before) + R"(
      local function Spell(value)
        if type(value) ~= "table" then return tostring(value):match("([%w]+)%)$") end
        local entries = {}
        for key, entry in pairs(value) do table.insert(entries, key .. "=" .. Spell(entry)) end
        table.sort(entries)
        return "{" .. table.concat(entries, " ") .. "}"
      end
      Game.GameTools.BindControls(bound, tree)
      return Spell(bound))");
  }

  // Nodes are inactive, so each expected entry also shows that binding reaches objects that are
  // switched off.
  static std::string Named(std::string_view name, std::string_view type, std::string_view children = "") {
    return fmt::format(R"({{"name": "{}", "active": false, "components": [{{"type": "{}"}}], "children": [{}]}})", name,
                       type, children);
  }
};

TEST_F(BindingTest, ANameAndAComponentDecideWhatIsStoredAndWhereTheChildrenGo) {
  Boot();
  struct Case {
    const char* name;
    const char* type;
    const char* bound;
  };
  // Every row has a zTxt child that shows where children land. After AObj it stands beside the
  // parent's entry; after layerTop it goes into the parent's own table, next to component. A row
  // that stores nothing, such as AList on an Image, still passes its child up. Case counts, as
  // Abtn against layerBtn shows, and so does the prefix, since groupBtn is not stored.
  for (const Case& each : std::initializer_list<Case>{
           {"AObj", "Image", "{AObj=SceneObject zTxt=Text}"},
           {"groupPanel", "Toggle", "{groupPanel=SceneObject zTxt=Text}"},
           {"ANode", "Image", "{ANode=RectTransform zTxt=Text}"},
           {"ATxt", "EmojiText", "{ATxt=EmojiText zTxt=Text}"},
           {"AHypertext", "EmojiText", "{AHypertext=EmojiText zTxt=Text}"},
           {"AHypertext", "Text", "{zTxt=Text}"},
           {"ATxt", "TextMesh", "{ATxt=TextMesh zTxt=Text}"},
           {"layerBtn", "Button", "{layerBtn=Button zTxt=Text}"},
           {"groupBtn", "Button", "{zTxt=Text}"},
           {"Abtn", "Button", "{zTxt=Text}"},
           {"AImg", "LImage", "{AImg=LImage zTxt=Text}"},
           {"ADropdown", "Dropdown", "{ADropdown=Dropdown zTxt=Text}"},
           {"ASlider", "Slider", "{ASlider=Slider zTxt=Text}"},
           {"ACamera", "Camera", "{ACamera=Camera zTxt=Text}"},
           {"ARawimg", "RawImage", "{ARawimg=RawImage zTxt=Text}"},
           {"AWebView", "WebViewController", "{AWebView=WebViewController zTxt=Text}"},
           {"layerTop", "Image", "{layerTop={component=RectTransform zTxt=Text}}"},
           {"groupTabToggle", "Toggle", "{groupTabToggle={component=Toggle zTxt=Text}}"},
           {"AInputField", "InputField", "{AInputField={component=InputField zTxt=Text}}"},
           {"AListItem", "ListItem", "{AListItem={component=ListItem zTxt=Text}}"},
           {"Item", "ListItem", "{zTxt=Text}"},
           {"AList", "ListController", "{AList={component=ListController items={} zTxt=Text}}"},
           {"AList", "Image", "{zTxt=Text}"},
           {"AScrollItem", "ScrollItem", "{AScrollItem={component=ScrollItem zTxt=Text}}"},
           {"APageItem", "PageviewItem", "{APageItem={component=PageviewItem zTxt=Text}}"},
           {"RewardLoopScrollItem", "LoopScrollItem", "{RewardLoopScrollItem={component=LoopScrollItem zTxt=Text}}"},
           {"RankLoopScroll", "LoopScrollController",
            "{RankLoopScroll={component=LoopScrollController items={} scrollrect=LoopScrollController zTxt=Text}}"},
           {"RankLoopScroll", "ScrollRectController",
            "{RankLoopScroll={component=ScrollRectController items={} zTxt=Text}}"},
           {"RankScroll", "ScrollRectController", "{RankScroll={component=ScrollRectController items={} zTxt=Text}}"},
           {"NewsPageview", "PageviewController", "{NewsPageview={component=PageviewController items={} zTxt=Text}}"},
       }) {
    // The name is printed on failure because all rows share this one line.
    EXPECT_EQ(Bound(Named(each.name, each.type, Named("zTxt", "Text"))), each.bound) << each.name;
  }
}

TEST_F(BindingTest, TheLaterOfANameWinsAndGroupsOfANameShareATable) {
  Boot();
  EXPECT_EQ(Bound(Named("AImg", "Image") + "," + Named("AImg", "LImage")), "{AImg=LImage}");
  // The string already under layerA is replaced by a table. The second layerA then adds bTxt to
  // that table and keeps aTxt, unlike the plain entries above, where the later one replaces the
  // earlier.
  EXPECT_EQ(
      Bound(Named("layerA", "Image", Named("aTxt", "Text")) + "," + Named("layerA", "Image", Named("bTxt", "Text")),
            "layerA = 'no table'"),
      "{layerA={aTxt=Text bTxt=Text component=RectTransform}}");
}

TEST_F(BindingTest, EveryNamingCheckSeesEveryObjectInOrder) {
  ObjectCheckerSet checks;
  std::string heard;
  for (const std::string suffix : {"Btn", "Txt"}) {
    const auto checker = std::make_shared<NameSuffixChecker>(suffix);
    checker->onPass.Subscribe([&](SceneObject& object) { heard += object.name(); });
    // A dash marks a refusal, so a call that is left out would shorten the text.
    checker->onNotPass.Subscribe([&](SceneObject&) { heard += "-"; });
    checks.AddChecker(checker);
  }
  checks.Check(Template(Named("OkBtn", "Button", Named("OkTxt", "Text")))->transform());
  // Two objects and two checkers make four calls: Btn passes the parent and refuses the child, Txt
  // does the reverse. The parent has to come before its child and Btn before Txt to give this
  // text.
  EXPECT_EQ(heard, "OkBtn--OkTxt");
}

}  // namespace
}  // namespace orbis
