/*
 * Drives the skill editor as a designer would, with clicks, key strokes and typed text, and checks
 * the screen, the editor's model and the Lua files on disk. Work follows a chain: a hero brings
 * skills, a skill its triggers, a trigger its actions, an action its parameters, and a level can
 * be used once the one above it is chosen. The fixture's helpers either click through this chain
 * or go straight to the controller, after which the forms have to be refreshed. Choosing a hero
 * again reads the files anew, so references into the earlier model must not be used after it.
 */
#include "editors/common/hero_name.h"
#include "editors/skill/forms/action_param_item.h"
#include "editors/skill/model/param_kinds.h"
#include "editors/skill/panels/skill_editor_panels.h"
#include "editors/skill/skill_editor_controller.h"
#include "engine/animation/animator.h"
#include "engine/assets/scene_manager.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/controls/toggle.h"
#include "engine/canvas/events/event_system.h"
#include "engine/canvas/rect_transform_utility.h"
#include "engine/canvas/text/text.h"
#include "engine/render/camera.h"
#include "engine/scene/frame_clock.h"
#include "support/content_test.h"
#include "support/player.h"
#include "support/sample_copy.h"

namespace orbis {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

/// The sample's skill editor in a landscape window, with its hero Knight.
class SkillEditorTest : public ContentTest {
 protected:
  SkillEditorTest() {
    OpenSampleScene("SkillEditor", {1600, 900});
    // The first frames let the scene's objects start before a test looks for them. Tests that load
    // the scene again repeat this wait.
    Step(3);
  }

  // The instance is looked up at each call, so the helper stays right after a test has loaded the
  // scene again or restarted the engine. A reference kept from an earlier call does not.
  SkillEditorContorller& editor() { return *SkillEditorContorller::Instance(); }
  Path heroFile() const { return folder / "Assets/Bundles/hero/Knight_battle.json"; }
  Path skillFile(int id) const { return SkillEditorConfig::GetLuaConfigPath(id); }

  /// The screen point at the middle of a shown element.
  static Vector2 PointOf(const Transform& element) {
    // The middle goes from the element's own coordinates to the world and then through the camera
    // of its canvas. For a canvas without a camera the world point is used as the screen point.
    const RectTransform& rect = *RectTransform::Of(const_cast<Transform*>(&element));
    const Vector3 point = rect.TransformPoint({rect.rect().center(), 0});
    const Camera* camera = Canvas::Above(const_cast<Transform*>(&element))->eventCamera();
    return camera ? camera->WorldToScreenPoint(point) : point;
  }

  /// The shown object of that name, or at that path below `root`.
  static Transform& Shown(std::string_view name, const Transform* root = nullptr) {
    // A path below root may lead to a hidden object, so being active is checked afterwards.
    // Callers use the result unchecked, which is why a missing element throws with its name
    // instead of giving null.
    Transform* found = root ? root->Find(name) : &Ref(SceneObject::Find(name))->transform();
    if (!found || !found->object().activeInHierarchy()) throw Error("{} is not shown", name);
    return *found;
  }

  /// The shown entry whose text reads `text`, in the panel of that name.
  static Transform& EntryReading(std::string_view text, std::string_view panel = "UIConfigSkill") {
    // The text must match in full, and the first match wins. The result is the parent of the Text,
    // because the entry carries the colour that ColorOf reads, while its label is a child.
    for (Text* words : Ref(SceneObject::Find(panel))->GetComponentsInChildren<Text>()) {
      if (words->text() == text) return *words->transform().parent();
    }
    throw Error("nothing shown reads {}", text);
  }

  /// As a mouse does, it comes to the element before it presses.
  void Click(const Transform& element) {
    // The frame comes before the point is worked out: the previous action may have added or moved
    // elements, and a point taken earlier could lie on a neighbour. The element must outlive that
    // frame.
    Step();
    const Vector2 at = PointOf(element);
    Input::current().MovePointer(MousePointerId(PointerButton::Left), at);
    player.Click(at);
  }
  void Click(std::string_view name, const Transform* root = nullptr) { Click(Shown(name, root)); }
  /// Focuses the field, chooses all its text and types over it.
  void TypeInto(std::string_view name, const Transform* root, const std::string& text) {
    Click(name, root);
    // With all the text selected, typing replaces it. The editing stays open, so a test that wants
    // it ended strikes Return or clicks elsewhere.
    player.Strike(KeyCode::A, KeyCode::LeftControl);
    player.Type(text);
  }
  void TypeInto(std::string_view name, const Transform& form, const std::string& text) { TypeInto(name, &form, text); }

  /// Opens the menu over the stage, and chooses from it.
  void Menu(std::string_view button, std::string_view entry = "") {
    player.Click({800, 300}, PointerButton::Right);
    Click(button);
    // The search is limited to UIMouseMenu, since a trigger or action that was already added shows
    // the same text in the panel.
    if (!entry.empty()) Click(EntryReading(entry, "UIMouseMenu"));
  }

  void ChooseHero() {
    Click("SelectHeroButton");
    // The path is typed into the file dialog and opened with Return. Choosing the same hero a
    // second time reads its skill files again, which several tests use as their reload.
    TypeInto("Path", nullptr, heroFile().string());
    player.Strike(KeyCode::Return);
    Step(2);
  }

  /// Chooses a skill of the hero with a trigger of its own, ready for actions.
  void ChooseTrigger() {
    // Goes through the controller without a click, so a hero must have been chosen before. The
    // added trigger is then chosen by a call of its own.
    editor().ChangeSkill(100103);
    editor().AddTrigger(103, "const.TRI_SKILL_EFFECT_NEW", "技能生效");
    editor().ChangeTrigger(103);
  }
  /// A new parameter of a new action of the chosen trigger.
  SkillActionParam& AddParam(const std::string& actionKey) {
    // The order matters: a parameter goes to the current action, so the action has to exist and be
    // chosen first. The model owns the parameter; fields set through the returned reference need
    // RefreshActionParamsUI before the forms show them.
    editor().AddAction(actionKey, "");
    editor().ChangeAction(actionKey);
    editor().AddActionParam();
    return *editor().model().currentAction()->SkillActionParamList.back();
  }
  template <class Kind>
  Kind& AddParam() {
    return dynamic_cast<Kind&>(AddParam(std::string(Kind::kActionKey)));
  }

  // There is a form for each parameter of the chosen trigger, across its actions and not just for
  // the chosen one: with an animation and a shake in one trigger, Forms()[1] is the shake's.
  std::vector<Transform*> Forms() { return Shown("ActionParams").children(); }
  std::string Tip() {
    // Reached by path from the root, because a hidden tip has to give an empty text here and not
    // the exception that Shown throws.
    const Transform& tip = *SceneObject::Find("UI")->transform().Find("Canvas/UITips/TipsText");
    return tip.object().activeInHierarchy() ? tip.object().GetComponent<Text>()->text() : "";
  }
  Color ColorOf(const Transform& entry) { return entry.object().GetComponent<Graphic>()->color(); }

  Player player{[this] { Step(); }};
};

// The colours of an entry in the lists: white for listed, green for the current choice, red for a
// skill without a file. A save writes the files and so turns red to white.
constexpr Color kListed{1, 1, 1, 1};
constexpr Color kChosen{0, 1, 0, 1};
constexpr Color kNoFile{1, 0, 0, 1};

TEST(HeroNameOfModel, CutsFoldersExtensionsAndEveryBattleMark) {
  const std::vector<std::pair<std::string, std::string>> cases{
      {"Assets/Bundles/hero/Knight_battle.json", "Knight"},
      {"C:\\game\\Assets\\hero\\Knight_battle.json", "Knight"},
      {"Assets/odd\\name/Archer_battle.v2.json", "Archer"},
      {"Mage_battle_battle.json", "Mage"},
      {"hero.x/Orc", "Orc"},
      {"", ""},
  };
  // The folders have to go before the extension: cutting hero.x/Orc at its first dot would leave
  // hero. Both kinds of slash separate folders, even mixed in one path.
  for (const auto& [path, name] : cases) EXPECT_EQ(HeroNameOfModel(path), name) << path;
}

TEST_F(SkillEditorTest, TheDesignersRoadFromAHeroToASavedSkillThatReadsBackTheSame) {
  ChooseHero();
  ASSERT_TRUE(editor().model().hero() && editor().model().hero()->HeroObject &&
              editor().model().hero()->RelatedHeroObject);
  EXPECT_EQ(editor().model().hero()->HeroName, "Knight");
  // Listed by id; only the first has a file.
  EXPECT_EQ(ColorOf(EntryReading("100101 - 斩击")), kListed);
  EXPECT_EQ(ColorOf(EntryReading("100102 - 旋风斩")), kNoFile);
  // Screen y grows upwards, so the smaller id stands higher.
  EXPECT_GT(PointOf(EntryReading("100102 - 旋风斩")).y, PointOf(EntryReading("100103 - 盾击")).y);

  Click(EntryReading("100102 - 旋风斩"));
  Menu("AddTriggerBtn", "主动者行动开始");
  Menu("AddTriggerBtn", "主动者行动开始");
  console.ExpectError("已经存在相同类型的触发器，不能多次创建！！");
  EXPECT_EQ(Tip(), "已经存在相同类型的触发器，不能多次创建！！");
  Click(EntryReading("主动者行动开始"));
  EXPECT_EQ(ColorOf(EntryReading("主动者行动开始")), kChosen);

  Menu("AddActionButton", "播放特效");
  Menu("AddActionButton", "暂停");
  Click(EntryReading("播放特效"));
  Menu("AddActionParamButton");
  ASSERT_EQ(Forms().size(), 1u);
  Transform& effect = *Forms()[0];
  EXPECT_EQ(effect.GetChild(0).name(), "CommonDelete");
  EXPECT_EQ(effect.GetChild(effect.childCount() - 1).name(), "CommonDuration");

  // Each keystroke is stored at once; a refused text leaves the value.
  TypeInto("CommonStart/StartTimeInput", effect, "-");
  console.ExpectError("请输入数字");
  TypeInto("CommonStart/StartTimeInput", effect, "250");
  // The blanks around the path are typed on purpose; the saved line checked further down has none.
  TypeInto("AssetPath/AssetPathInPut", effect, "  effects/Spark ");
  TypeInto("EffectParent/EffectParentInput", effect, "ActionHero|fire");
  auto& spark = dynamic_cast<SkillActionParamEffects&>(*editor().model().currentAction()->SkillActionParamList.at(0));
  EXPECT_EQ(spark.StartTime, 250);
  EXPECT_FALSE(effect.Find("JumpToPos")->object().activeSelf());
  Click("EffectMoveType/EffectMoveTypeDropdown", &effect);
  Click(EntryReading("跳跃", "UI"));
  // In the form the three kinds of flight exclude each other, although a parameter can hold
  // several of these flags at once.
  EXPECT_TRUE(spark.JumpAble && !spark.MoveAble && !spark.BezierAble);
  EXPECT_TRUE(effect.Find("JumpToPos")->object().activeSelf() && effect.Find("FlyTimes")->object().activeSelf());
  EXPECT_FALSE(effect.Find("MoveToPos")->object().activeSelf());
  TypeInto("FlyTimes/FlyTimeInput", effect, "300");
  TypeInto("JumpPower/JumpPowerInput", effect, "2.5");

  // Marked as copied, the effect pastes into its own kind of action only.
  Click("CommonDelete/CopyToggle", &effect);
  // The mark refers to the parameter itself; the copy is made when it is pasted.
  ASSERT_EQ(editor().model().copied().get(), &spark);
  Click(EntryReading("暂停"));
  player.Strike(KeyCode::D, KeyCode::LeftControl);
  console.ExpectError("粘贴失败");
  EXPECT_TRUE(editor().model().currentAction()->SkillActionParamList.empty());
  Click(EntryReading("播放特效"));
  player.Strike(KeyCode::D, KeyCode::LeftControl);
  ASSERT_EQ(Forms().size(), 2u);
  const auto pasted = editor().model().currentAction()->SkillActionParamList.at(1);
  // The pasted parameter starts without the copy mark and belongs to the action it was pasted
  // into, not to the one its source came from.
  EXPECT_FALSE(pasted->IsCopyied);
  EXPECT_EQ(pasted->SkillActionParent.lock(), editor().model().currentAction());

  // The preview shows the effect at the hero's node after its start, and takes it away again.
  Click("PreviewButton");
  // The start is 250 ms, so 300 ms into the preview the effect is there. With its flight of 300 ms
  // it is done at 550 ms, well within the further 1.5 s.
  StepFor(0.3);
  const auto sparks = editor().model().hero()->HeroObject->GetComponentsInChildren<Transform>();
  EXPECT_TRUE(std::any_of(sparks.begin(), sparks.end(), [](Transform* t) { return t->name() == "Spark"; }));
  StepFor(1.5);
  const auto after = editor().model().hero()->HeroObject->GetComponentsInChildren<Transform>();
  EXPECT_FALSE(std::any_of(after.begin(), after.end(), [](Transform* t) { return t->name() == "Spark"; }));

  Click("SaveButton");
  ASSERT_TRUE(std::filesystem::exists(skillFile(100102)));
  EXPECT_EQ(ColorOf(EntryReading("100102 - 旋风斩")), kChosen);
  // A save writes the loaded skills and not just the chosen one, so 100103 is no longer red.
  EXPECT_EQ(ColorOf(EntryReading("100103 - 盾击")), kListed);
  // Kept as text, because choosing the hero again below replaces the model that these come from.
  const std::string saved = editor().model().currentSkill()->ToString();
  const std::string effects = editor().model().currentAction()->ToString();
  EXPECT_EQ(ReadFile(skillFile(100102)), saved);
  EXPECT_THAT(saved, HasSubstr("                assetBundlePath = 'effects/Spark',\n"));
  EXPECT_THAT(saved,
              HasSubstr("                jumpArgs = {\n                    jumpTarget = 'RelatedHeroTeam|center_3',\n"
                        "                    jumpPower = 2.5,\n                    jumpTimes = 1,\n"
                        "                    flyTime = 300,\n                },\n"));

  // Loading the hero again reads the file back into the same skill, its actions in the order they were saved.
  ChooseHero();
  Click(EntryReading("100102 - 旋风斩"));
  Click(EntryReading("主动者行动开始"));
  std::vector<std::string> actions;
  for (const auto& action : editor().model().currentTrigger()->SkillActionList) actions.push_back(action->ToString());
  // Order counts here. The pause is still empty, since the paste into it was refused.
  EXPECT_THAT(actions, ElementsAre(effects, "        playPauseAction={\n        },\n"));
}

TEST_F(SkillEditorTest, SavingAnUnchangedSkillGivesTheSameBytesAndAnEditChangesOnlyItsOwnLine) {
  // Triggers and actions in an order that neither their ids, their keys nor a Lua table would give.
  const auto block = [](std::string_view key, std::string_view body = "") {
    return fmt::format("        {}={{\n{}        }},\n", key, body);
  };
  const std::string pause =
      "            {\n                startTime = 0,\n                duration = 1000,\n            },\n";
  const std::string file = "local const        = _G.Database.const\nlocal skill = {\n    [const.TRI_HURT_NEW]={\n" +
                           block("playShakeAction") + block("playPauseAction", pause) + block("playAudioAction") +
                           block("playEffectsAction") +
                           "    },\n    --主动者行动开始\n    [const.TRI_ACTION_BEGIN_NEW]={\n" +
                           block("playTimeLineAction") + block("playActiveAction") + block("playAnimationAction") +
                           block("playOutLineAction") + block("playDmageTipsAction") +
                           "    },\n    [const.TRI_SKILL_EFFECT_NEW]={\n    },\n}\nreturn skill\n";
  SafeWrite(skillFile(100101), file);
  // Each visit reads what the previous one saved, so a change that creeps in slowly, or an order
  // that varies from load to load, has three chances to show.
  for (int visit = 0; visit < 3; ++visit) {
    ChooseHero();
    Click(EntryReading("100101 - 斩击"));
    Click("SaveButton");
    ASSERT_EQ(ReadFile(skillFile(100101)), file) << "visit " << visit;
  }

  Click(EntryReading("受到伤害"));
  // The shake that leads this trigger has no parameters, so the first form is the pause's. It also
  // holds the file's single startTime, which is why the replacement below touches one line.
  TypeInto("CommonStart/StartTimeInput", *Forms()[0], "120");
  Click("SaveButton");
  EXPECT_EQ(ReadFile(skillFile(100101)), ReplaceAll(file, "startTime = 0,", "startTime = 120,"));
}

TEST_F(SkillEditorTest, AFieldShowsWhatWillBeSavedOnceItsEditingEnds) {
  ChooseHero();
  Click(EntryReading("100101 - 斩击"));
  Click(EntryReading("主动者行动开始"));
  // In the order of the file: the animation, then the shake.
  Transform& animation = *Forms()[0];
  const auto& param = dynamic_cast<SkillActionParamAnimation&>(
      *animation.object().GetComponent<UIConfigSkill_ActionParamItem>()->skillActionParam());
  const auto shown = [&](std::string_view field) {
    return Shown(field, &animation).object().GetComponent<InputField>()->text();
  };
  // Refused, whether the editing ends with Return or with a click elsewhere.
  TypeInto("SetNormal/NormalInput", animation, "abc");
  console.ExpectError("请输入整数");
  // The refused text stays on view until the editing ends; then the field goes back to the stored
  // 1.
  EXPECT_EQ(shown("SetNormal/NormalInput"), "abc");
  player.Strike(KeyCode::Return);
  EXPECT_EQ(shown("SetNormal/NormalInput"), "1");
  TypeInto("CommonDuration/DurationInput", animation, "12x");
  console.ExpectError("请输入数字");
  Click("Strength/StrengthInPut", Forms()[1]);
  // 12x is refused as a whole: the 12 in front of the letter is not taken, and leaving the field
  // brings 500 back.
  EXPECT_EQ(param.Duration, 500);
  EXPECT_EQ(shown("CommonDuration/DurationInput"), "500");

  // A number on its way stands while it is typed.
  TypeInto("SetNormal/NormalInput", animation, "-");
  console.ExpectError("请输入整数");
  // Putting the stored value back at this point would make a negative number impossible to type:
  // the minus sign alone is no number yet, -5 is.
  EXPECT_EQ(shown("SetNormal/NormalInput"), "-");
  player.Type("5");
  player.Strike(KeyCode::Return);
  EXPECT_EQ(param.NormalValue, -5);
  EXPECT_EQ(shown("SetNormal/NormalInput"), "-5");
}

TEST_F(SkillEditorTest, AnAddedActionIsChosenAndTheTipSaysHowItGetsItsForm) {
  ChooseHero();
  Click(EntryReading("100103 - 盾击"));
  Menu("AddTriggerBtn", "技能生效");
  Click(EntryReading("技能生效"));
  Menu("AddActionButton", "播放特效");
  // No entry was clicked since the menu added the action, so adding it must have chosen it. The
  // parameter added below depends on that.
  ASSERT_TRUE(editor().model().currentAction());
  EXPECT_EQ(editor().model().currentAction()->LuaKey, "playEffectsAction");
  EXPECT_EQ(ColorOf(EntryReading("播放特效")), kChosen);
  EXPECT_EQ(Tip(), "已添加“播放特效”：右键 → 添加参数，为它添加参数");
  Menu("AddActionParamButton");
  EXPECT_EQ(Forms().size(), 1u);

  // A second one of the same kind is refused, and the choice stays where it was.
  Menu("AddActionButton", "暂停");
  Menu("AddActionButton", "暂停");
  console.ExpectError("已经存在相同的action，不能同时存在多个");
  EXPECT_EQ(Tip(), "已经存在相同的action，不能同时存在多个");
  EXPECT_EQ(editor().model().currentAction()->LuaKey, "playPauseAction");
}

TEST_F(SkillEditorTest, TheFileDialogMarksOnOneClickOpensOnTwoAndStartsWhereTheLastChoiceWas) {
  // The return type is spelled out because a lambda would otherwise drop the reference and return
  // by value.
  const auto dialog = [](std::string_view path) -> Transform& { return Shown(path, &Shown("FileDialog")); };
  const auto entry = [&](std::string_view name) -> Transform& {
    return dialog(fmt::format("Window/List/View/Entries/{}", name));
  };
  const auto listed = [&](std::string_view name) {
    // Find and not Shown, because an absent entry is an answer here and not an error.
    const Transform* found = Shown("FileDialog").Find(fmt::format("Window/List/View/Entries/{}", name));
    return found && found->object().activeInHierarchy();
  };
  const auto typed = [&] { return dialog("Window/Path").object().GetComponent<InputField>()->text(); };

  Click("SelectHeroButton");
  EXPECT_EQ(dialog("Window/Title").object().GetComponent<Text>()->text(), "打开文件");
  // The empty last part gives the path its closing separator: the dialog writes the open folder
  // with one and a marked entry without.
  EXPECT_EQ(typed(), (folder / "Assets" / "").string());
  // One click, and a second one long after, mark the folder without entering it.
  Click(entry("Bundles"));
  EXPECT_EQ(typed(), (folder / "Assets/Bundles").string());
  StepFor(0.5);
  Click(entry("Bundles"));
  EXPECT_TRUE(listed("Bundles"));
  StepFor(0.5);
  // A double click goes one level down, and Return opens what is marked.
  Click(entry("Bundles"));
  Click(entry("Bundles"));
  EXPECT_TRUE(listed("hero") && !listed("Bundles") && !listed("Knight_battle.json"));
  Click(entry("hero"));
  player.Strike(KeyCode::Return);
  ASSERT_TRUE(listed("Knight_battle.json"));
  Click(entry("Knight_battle.json"));
  Click(entry("Knight_battle.json"));
  EXPECT_FALSE(SceneObject::Find("FileDialog"));
  ASSERT_TRUE(editor().model().hero());
  EXPECT_EQ(editor().model().hero()->HeroName, "Knight");

  // The next run opens the dialog in the hero's folder.
  RestartEngine();
  // The fixture's constructor does not run again, so the window size, the scene and the waiting
  // frames are set up here once more.
  engine().screen().size = {1600, 900};
  SceneManager::LoadScene("SkillEditor");
  Step(3);
  Click("SelectHeroButton");
  EXPECT_EQ(typed(), (folder / "Assets/Bundles/hero" / "").string());
}

/// Whether the ground plane lies under that point of the screen, seen through the camera.
bool GroundUnder(const Camera& camera, const Transform& ground, Vector2 point) {
  const Ray ray = camera.ScreenPointToRay(point);
  // A ray that is level or rises never meets the ground in front of a camera above it. Leaving
  // here also keeps the division below from a zero.
  if (ray.direction.y >= 0) return false;
  // The ground is taken to lie at y = 0 with its sides along the axes. From a height of 10 with
  // direction.y = -0.5, the ray travels 20 to reach it.
  const Vector3 hit = ray.GetPoint(-ray.origin.y / ray.direction.y);
  // The plane's mesh is ten units a side.
  const Vector3 half = ground.localScale() * 5.0f;
  return std::abs(hit.x - ground.position().x) <= half.x && std::abs(hit.z - ground.position().z) <= half.z;
}

TEST_F(SkillEditorTest, TheStageFillsTheWindowAndItsHeroesFaceEachOther) {
  ChooseHero();
  const Camera& camera = *SceneObject::Find("SceneCamera")->GetComponent<Camera>();
  const Transform& ground = SceneObject::Find("Ground")->transform();
  // Screen y counts from the bottom, so these points span the lowest third of the 900 pixel
  // window; 1599 is its last column.
  for (const Vector2& corner :
       {Vector2{0, 0}, Vector2{1599, 0}, Vector2{0, 300}, Vector2{1599, 300}, Vector2{800, 0}}) {
    EXPECT_TRUE(GroundUnder(camera, ground, corner)) << corner.x << ", " << corner.y;
  }
  const Transform& hero = editor().model().hero()->HeroObject->transform();
  const Transform& target = editor().model().hero()->RelatedHeroObject->transform();
  const Vector3 across = glm::normalize(target.position() - hero.position());
  // Both are unit vectors, so the dot product is the cosine of the angle between them: 0.99 allows
  // about 8 degrees.
  EXPECT_NEAR(glm::dot(hero.forward(), across), 1, 0.01);
  EXPECT_NEAR(glm::dot(target.forward(), -across), 1, 0.01);
  // The floor says so too, since the models are round: each wedge points from its hero to the other.
  for (const auto& [stand, toward] : {std::pair("1_center_3", across), std::pair("2_center_3", -across)}) {
    const Transform& wedge = *SceneObject::Find(stand)->transform().Find("Facing");
    EXPECT_NEAR(glm::dot(wedge.up(), toward), 1, 0.01) << stand;
  }
}

TEST_F(SkillEditorTest, ASecondCopyMarkOutlivesTheFirstTogglesGoingOff) {
  ChooseHero();
  Click(EntryReading("100101 - 斩击"));
  Click(EntryReading("主动者行动开始"));
  const std::vector<Transform*> forms = Forms();
  ASSERT_EQ(forms.size(), 2u);
  Click("CommonDelete/CopyToggle", forms[0]);
  // Marking the second form switches the first toggle off, and that is a change of its own. Were
  // it taken as the end of copying, the fresh mark would be lost.
  Click("CommonDelete/CopyToggle", forms[1]);
  const auto marked = forms[1]->object().GetComponent<UIConfigSkill_ActionParamItem>()->skillActionParam();
  EXPECT_EQ(editor().model().copied(), marked);
  EXPECT_FALSE(Shown("CommonDelete/CopyToggle", forms[0]).object().GetComponent<Toggle>()->isOn());
  EXPECT_TRUE(marked->IsCopyied);

  Click("CommonDelete/CopyToggle", forms[1]);
  EXPECT_EQ(editor().model().copied(), nullptr);
}

TEST_F(SkillEditorTest, MenusRefuseWhatHasNoPlaceAndTheKeysAndMouseDoTheirPart) {
  player.Click({800, 300}, PointerButton::Right);
  EXPECT_FALSE(SceneObject::Find("CopyActionParamButon"));
  Click("AddTriggerBtn");
  console.ExpectError("请先选择技能！！");
  EXPECT_FALSE(SceneObject::Find("MainMenuContainer"));

  ChooseHero();
  Click(EntryReading("100103 - 盾击"));
  // From here on a command is tried one level too early: an action without a trigger, a parameter
  // without an action, a paste without a copy.
  Menu("AddActionButton");
  console.ExpectError("请选择触发器！！");
  Menu("AddTriggerBtn", "受到伤害");
  Click(EntryReading("受到伤害"));
  Menu("AddActionParamButton");
  console.ExpectError("当前没有选中战斗类型");
  player.Strike(KeyCode::D, KeyCode::LeftControl);
  console.ExpectError("没有复制技能配置");

  // A trigger goes only when the question is answered yes.
  Click("DeleteBtn", &EntryReading("受到伤害"));
  Click("CancelButton");
  EXPECT_EQ(editor().model().currentSkill()->SkillTriggerList.size(), 1u);
  Click("DeleteBtn", &EntryReading("受到伤害"));
  Click("ConfirmButton");
  EXPECT_TRUE(editor().model().currentSkill()->SkillTriggerList.empty());

  // An action goes at once; the lists of actions and forms hide and show again.
  Menu("AddTriggerBtn", "受到伤害");
  Click(EntryReading("受到伤害"));
  Menu("AddActionButton", "震屏");
  Click("DeleteBtn", &EntryReading("震屏"));
  EXPECT_TRUE(editor().model().currentTrigger()->SkillActionList.empty());
  // The lists turn transparent but stay active, or Shown would throw. Alpha lies between 0 and 1,
  // so a sum of 0 means that both are hidden and 2 that both are full.
  const auto alpha = [](std::string_view list) { return Shown(list).object().GetComponent<CanvasGroup>()->alpha(); };
  Click("EnableListButton");
  EXPECT_EQ(alpha("ActionItems") + alpha("ActionParams"), 0);
  Click("EnableListButton");
  EXPECT_EQ(alpha("ActionItems") + alpha("ActionParams"), 2);

  // A drag with the middle button turns the hero a degree a pixel, from its second frame.
  Transform& hero = editor().model().hero()->HeroObject->transform();
  const float before = hero.localEulerAngles().y;
  const int middle = MousePointerId(PointerButton::Middle);
  player.Press({700, 400}, middle);
  // 30 pixels to the right, spread over three frames, make 30 degrees.
  player.Move({730, 400}, 3, middle);
  player.Release(middle);
  EXPECT_NEAR(hero.localEulerAngles().y - before, 30, 0.01);
}

TEST_F(SkillEditorTest, TheMenuListsTriggersAndActionsAsTheirFilesDoAtEveryStart) {
  // A Lua table's order of string keys changes from one state to the next; the files' order does not.
  const auto entries = [](const Transform& list) {
    std::vector<std::string> texts;
    for (const Transform* entry : list.children()) {
      // activeSelf looks at the entry alone, so it counts even while the menu above it is closed;
      // an entry that is itself switched off is passed over.
      if (entry->object().activeSelf()) texts.push_back(entry->object().GetComponentInChildren<Text>()->text());
    }
    return texts;
  };
  const UIMouseMenu& menu = *editor().UiMouseMenu;
  EXPECT_THAT(entries(*menu.TriggerMenuContainer),
              ElementsAre("主动者行动开始", "被动者开始生效", "技能生效", "受到伤害", "死亡"));
  EXPECT_THAT(entries(*menu.ActionMenuContainer),
              ElementsAre("转向", "播放动画", "播放特效", "播放音效", "伤害数字", "显隐节点", "暂停", "技能名",
                          "属性变化", "震屏", "屏幕时间轴", "描边"));
}

TEST_F(SkillEditorTest, TheMenuOpensAtTheMouseAndNearAnEdgeStaysWhole) {
  UIMouseMenu& menu = *editor().UiMouseMenu;
  const RectTransform& panel = *RectTransform::Of(&menu.transform());
  const auto local = [&](Vector2 at) {
    return *RectTransformUtility::ScreenPointToLocalPointInRectangle(panel, at, editor().UICamera());
  };
  player.Click({600, 700}, PointerButton::Right);
  EXPECT_NEAR(glm::distance(menu.MenuContainerTR->anchoredPosition(), local({600, 700})), 0, 0.01);
  // A click at the bottom right would put the menu, and its sub-menus below it, off the screen.
  player.Click({1590, 10}, PointerButton::Right);
  const Vector2 place = menu.MenuContainerTR->anchoredPosition();
  EXPECT_LT(place.x, local({1590, 10}).x);
  EXPECT_GT(place.y, local({1590, 10}).y);
  // The room from the menu's place to 400 units right and 460 below has to lie within the panel.
  // Here too y grows upwards, so below means less.
  EXPECT_LE(place.x + 400, panel.rect().max().x);
  EXPECT_GE(place.y - 460, panel.rect().min().y);
}

TEST_F(SkillEditorTest, ASecondTipShowsForTwoSecondsOfItsOwn) {
  editor().UiTips->ShowTips("一");
  StepFor(1.5);
  editor().UiTips->ShowTips("二");
  // This is 3.4 s after the first tip and 1.9 s after the second: a timer left over from the first
  // would have hidden the text at 2 s. The next 0.2 s end the second tip's own time.
  StepFor(1.9);
  EXPECT_EQ(Tip(), "二");
  StepFor(0.2);
  EXPECT_EQ(Tip(), "");
}

TEST_F(SkillEditorTest, TabWalksTheFieldsOfTheFormsRoundToTheFirst) {
  ChooseHero();
  Click(EntryReading("100101 - 斩击"));
  Click(EntryReading("主动者行动开始"));
  const auto focused = [] {
    const Ref<SceneObject>& selected = EventSystem::current().currentSelectedObject();
    return selected ? selected->name() : "";
  };
  player.Strike(KeyCode::Tab);
  const std::string second = focused();
  EXPECT_NE(second, "");
  int fields = 0;
  for (Transform* form : Forms())
    fields += static_cast<int>(form->object().GetComponentsInChildren<InputField>().size());
  // As many strikes as there are fields make one full round, so the focus must be back where the
  // count began.
  for (int step = 0; step < fields; ++step) player.Strike(KeyCode::Tab);
  EXPECT_EQ(focused(), second);
}

// A flight without a time of its own lasts as long as its item, in the preview as in the battle.
TEST_F(SkillEditorTest, AnEffectsPreviewFliesForTheItemsDurationWithoutAFlightTime) {
  ChooseHero();
  ChooseTrigger();
  auto& spark = AddParam<SkillActionParamEffects>();
  spark.AssetBundlePath = "effects/Spark";
  spark.EffectParent = "ActionHero|fire";
  spark.MoveAble = true;
  spark.MoveTo = "RelatedHeroTeam|center_3";
  spark.FlyTime = 0;
  spark.Duration = 400;
  // The fields were set in the model, past the forms, so the forms are refreshed before the
  // preview runs.
  editor().RefreshActionParamsUI();

  const Vector3 target = SceneObject::Find("2_center_3")->transform().position();
  const auto sparkPosition = [&] {
    for (Transform* t : editor().model().hero()->HeroObject->GetComponentsInChildren<Transform>()) {
      if (t->name() == "Spark") return t->position();
    }
    throw Error("no spark");
  };
  Click("PreviewButton");
  StepFor(0.1);
  // At 100 ms of 400 the effect is still under way. At 500 ms it has arrived and must still exist,
  // or the lookup would throw.
  EXPECT_GT(glm::distance(sparkPosition(), target), 0.1f);
  StepFor(0.4);
  EXPECT_LT(glm::distance(sparkPosition(), target), 0.01f);
}

TEST_F(SkillEditorTest, APausePreviewSlowsTheEditorAndAFormDestroyedMidwayGivesTheSpeedBack) {
  ChooseHero();
  Click(EntryReading("100103 - 盾击"));
  Menu("AddTriggerBtn", "技能生效");
  Click(EntryReading("技能生效"));
  Menu("AddActionButton", "暂停");
  Click(EntryReading("暂停"));
  Menu("AddActionParamButton");
  TypeInto("CommonStart/StartTimeInput", *Forms()[0], "200");

  Click("PreviewButton");
  StepFor(0.1);
  // The pause starts at 200 ms, so time still runs at its normal speed at 100 ms and at half speed
  // at 300 ms.
  EXPECT_EQ(Time().timeScale(), 1);
  StepFor(0.2);
  EXPECT_EQ(Time().timeScale(), 0.5);
  // With its default length of 1000 ms the pause would last until 1200 ms, so it cannot have ended
  // by itself when the form goes.
  Click("DeleteBtn", Forms()[0]->Find("CommonDelete"));
  EXPECT_EQ(Time().timeScale(), 1);
}

TEST_F(SkillEditorTest, EachKindPreviewsOnTheHeroAtItsTime) {
  ChooseHero();
  ChooseTrigger();
  // The references stay good while further parameters are added, because each parameter is an
  // object of its own that the lists hold by pointer.
  auto& turn = AddParam<SkillActionParamRotation>();
  turn.LookAtVector = true;
  turn.Y = 45;
  turn.Duration = 0;
  auto& pops = AddParam<SkillActionParamDmageTips>();
  pops.Times = 4;
  pops.StartTime = 100;
  auto& shield = AddParam<SkillActionParamActiveGameObj>();
  shield.ChildName = "Body/Shield";
  shield.IsActive = false;
  shield.StartTime = 100;
  shield.Duration = 200;
  AddParam<SkillActionParamAnimation>().AnimationName = "Skill";
  auto& shake = AddParam<SkillActionParamShakeCamera>();
  shake.Strength = 1;
  editor().RefreshActionParamsUI();

  Transform& hero = editor().model().hero()->HeroObject->transform();
  const SceneObject& target = *editor().model().hero()->RelatedHeroObject;
  const auto numbers = [&] {
    const auto all = target.GetComponentsInChildren<Transform>();
    return std::count_if(all.begin(), all.end(), [](Transform* t) { return t->name() == "Number"; });
  };
  const Vector3 camera = SceneObject::Find("SceneCamera")->transform().position();
  Click("PreviewButton");
  Step(3);
  // A rotation with a duration of 0 is done within the first frames, while the shield, due to go
  // at 100 ms, is still on.
  EXPECT_NEAR(hero.localEulerAngles().y, 45, 0.01);
  EXPECT_TRUE(hero.Find("Body/Shield")->object().activeSelf());
  EXPECT_EQ(hero.object().GetComponent<Animator>()->GetCurrentAnimatorStateInfo().name, "Skill");
  StepFor(0.08);
  // Just past 100 ms: the first number appears at the start time itself and the others follow over
  // the duration.
  EXPECT_EQ(numbers(), 1);
  EXPECT_FALSE(hero.Find("Body/Shield")->object().activeSelf());
  EXPECT_NE(SceneObject::Find("SceneCamera")->transform().position(), camera);
  StepFor(0.35);
  // The numbers' default 300 ms and the shield's 200 ms both count from 100 ms, so by now both are
  // over.
  EXPECT_EQ(numbers(), 4);
  EXPECT_TRUE(hero.Find("Body/Shield")->object().activeSelf());
  StepFor(1.5);
  EXPECT_EQ(numbers(), 0);
  // Compared exactly: the shake has to put the camera back where it was, not just near it.
  EXPECT_EQ(SceneObject::Find("SceneCamera")->transform().position(), camera);
}

TEST_F(SkillEditorTest, NodesAreFoundOnEitherHeroByTheirAliasAndOnTheStageByTheirSide) {
  ChooseHero();
  const auto& hero = editor().model().hero();
  // A node is written as owner|alias. For the teams and Global the alias plays no part; a hero
  // needs the alias of one of its nodes, hit standing for node_hit. What cannot be resolved gives
  // null and no exception.
  const std::vector<std::pair<std::string, const Transform*>> cases{
      {"ActionHeroTeam|anything", &SceneObject::Find("1_center_3")->transform()},
      {"RelatedHeroTeam", &SceneObject::Find("2_center_3")->transform()},
      {"Global|x", &SceneObject::Find("EffectLayer")->transform()},
      {"ActionHero|hit", hero->HeroObject->transform().Find("node_hit")},
      {"RelatedHero|head", hero->RelatedHeroObject->transform().Find("node_head")},
      {"ActionHero", nullptr},
      {"ActionHero|nothing", nullptr},
      {"Somebody|hit", nullptr},
  };
  for (const auto& [node, expected] : cases) EXPECT_EQ(editor().GetBindTr(node), expected) << node;
}

TEST_F(SkillEditorTest, TheColourButtonOpensThePickerBesideTheMouseAndStoresTheCodeThatIsPicked) {
  ChooseHero();
  Click(EntryReading("100103 - 盾击"));
  Menu("AddTriggerBtn", "技能生效");
  Click(EntryReading("技能生效"));
  Menu("AddActionButton", "技能名");
  Click(EntryReading("技能名"));
  Menu("AddActionParamButton");
  Transform& form = *Forms()[0];
  Click("TipsColor/SetTipsColorBtn", &form);
  ASSERT_TRUE(editor().ColorPickerActive());
  auto& picker = *RectTransform::Of(&editor().ColorPickerControl->transform());
  const auto mouse = RectTransformUtility::ScreenPointToLocalPointInRectangle(
      *RectTransform::Of(picker.parent()), PointOf(Shown("TipsColor/SetTipsColorBtn", &form)), editor().UICamera());
  // The picker opens 40 units to the right of the mouse and 30 below it, measured in its parent.
  EXPECT_NEAR(glm::distance(picker.anchoredPosition(), *mouse + Vector2(40, -30)), 0, 0.01);

  // Near the top right of the shades is a bright red.
  const Transform& shades = Shown("Shades");
  const Rect area = RectTransform::Of(const_cast<Transform*>(&shades))->rect();
  // One unit in from the corner keeps the click inside the area.
  const Vector3 corner = shades.TransformPoint({area.max() - Vector2(1, 1), 0});
  player.Click(Canvas::Above(const_cast<Transform*>(&shades))->eventCamera()->WorldToScreenPoint(corner));
  const auto& tip =
      dynamic_cast<SkillActionParamSkillNameTips&>(*editor().model().currentAction()->SkillActionParamList[0]);
  const Color picked = editor().ColorPickerControl->color();
  EXPECT_GT(picked.r, 0.98f);
  EXPECT_LT(picked.g, 0.02f);
  EXPECT_EQ(tip.TipsColor, ColorCode(picked));
  console.ExpectError(tip.TipsColor);
  EXPECT_EQ(Tip(), tip.TipsColor);
  EXPECT_EQ(ColorOf(Shown("TipsColor/SetTipsColorBtn", &form)), picked);

  Click("TipsColor/SetTipsColorBtn", &form);
  EXPECT_FALSE(editor().ColorPickerActive());
}

TEST_F(SkillEditorTest, APickerOpenedFromAFormThatGoesClosesAndGivesItNoMoreColours) {
  // A form goes with its parameter, or with the hero that held it.
  const std::vector<std::pair<std::string, std::function<void()>>> cases{
      {"playSkillNameTips", [&] { Click("DeleteBtn", Forms()[0]->Find("CommonDelete")); }},
      {"playValueChangeTipsAction", [&] { ChooseHero(); }},
  };
  for (const auto& [actionKey, removal] : cases) {
    ChooseHero();
    ChooseTrigger();
    AddParam(actionKey);
    editor().RefreshActionParamsUI();
    Click("TipsColor/SetTipsColorBtn", Forms()[0]);
    ASSERT_TRUE(editor().ColorPickerActive()) << actionKey;

    removal();
    // The removal ran with the picker still open on the form; this frame lets the editor settle
    // before the picker is checked.
    Step();
    EXPECT_FALSE(editor().ColorPickerActive()) << actionKey;
    // Had the gone form still listened, this would be written into its freed parameter and shown as a tip.
    editor().ColorPickerControl->onValueChanged.Invoke(Color{1, 0, 0, 1});
    EXPECT_EQ(Tip(), "") << actionKey;
  }
}

TEST_F(SkillEditorTest, TheColourButtonReadsNamesAndNumberFieldsRefuseWhatIsNoFiniteNumber) {
  ChooseHero();
  ChooseTrigger();
  auto& tip = AddParam<SkillActionParamSkillNameTips>();
  // A fourth pair of digits is the alpha: 80 is 128 of 255, about half. A code without its #, or a
  // word that merely begins with a colour's name, is not read and gives white.
  const std::vector<std::pair<std::string, Color>> colours{
      {"red", {1, 0, 0, 1}}, {"#00FF00", {0, 1, 0, 1}}, {"#0000FF80", {0, 0, 1, 128.0f / 255}},
      {"FF0000", kListed},   {"reddish", kListed},      {"", kListed}};
  for (const auto& [code, expected] : colours) {
    tip.TipsColor = code;
    editor().RefreshActionParamsUI();
    EXPECT_EQ(ColorOf(Shown("TipsColor/SetTipsColorBtn", Forms()[0])), expected) << code;
  }

  // The second action joins the same trigger, so the tip's form stays first and the shake's is
  // Forms()[1].
  editor().AddAction("playShakeAction", "");
  editor().ChangeAction("playShakeAction");
  editor().AddActionParam();
  editor().RefreshActionParamsUI();
  const auto& shake =
      dynamic_cast<SkillActionParamShakeCamera&>(*editor().model().currentAction()->SkillActionParamList[0]);
  InputField& strength = *Shown("Strength/StrengthInPut", Forms()[1]).object().GetComponent<InputField>();
  // 1e999 is written like a number but is too large for a float, so it is refused just as inf is,
  // and the default of 0.4 stays.
  for (const char* text : {"inf", "-inf", "nan", "1e999", "-1e999"}) {
    strength.SetText(text);
    console.ExpectError("请输入数字");
    EXPECT_EQ(shake.Strength, 0.4f) << text;
  }
  strength.SetText("1e3");
  EXPECT_EQ(shake.Strength, 1000);
}

TEST_F(SkillEditorTest, ASaveWithNoSkillChosenChoosesNoneEvenOfASkillListedWithoutAnId) {
  const Path heroList = folder / "Assets/Scripts/HeroBattle/SkillEditor/Config/HeroList.lua";
  const std::string listed = R"({ id = 100102, name = "旋风斩" },)";
  // The listed text has to occur in the sample's HeroList.lua exactly as it stands here; otherwise
  // nothing is added and the lookup of the new entry below throws.
  SafeWrite(heroList, ReplaceAll(ReadFile(heroList), listed, listed + R"({ name = "无号" },)"));
  SceneManager::LoadScene("SkillEditor");
  Step(3);
  ChooseHero();
  EXPECT_EQ(ColorOf(EntryReading("0 - 无号")), kNoFile);

  Click("SaveButton");
  // The skill without an id reads as 0. An editor that took 0 for its chosen skill when there is
  // none would colour this entry green; white means saved and not chosen.
  EXPECT_EQ(ColorOf(EntryReading("0 - 无号")), kListed);
  EXPECT_EQ(ColorOf(EntryReading("100102 - 旋风斩")), kListed);
}

TEST_F(SkillEditorTest, TheNextStartOpensWhereTheLastOneLeftOff) {
  ChooseHero();
  Click(EntryReading("100101 - 斩击"));
  Click(EntryReading("主动者行动开始"));
  Click(EntryReading("震屏"));
  // No hero is chosen after this load: hero, skill, trigger and action have to come back by
  // themselves.
  SceneManager::LoadScene("SkillEditor");
  Step(3);
  ASSERT_TRUE(editor().model().hero() && editor().model().currentAction());
  EXPECT_EQ(editor().model().currentSkill()->SkillID, 100101);
  EXPECT_EQ(editor().model().currentAction()->LuaKey, "playShakeAction");
  EXPECT_EQ(ColorOf(EntryReading("震屏")), kChosen);
}

TEST_F(SkillEditorTest, AKeyThatAFileLeavesOutShowsWhatTheBattleReportWouldPlay) {
  // The trigger is keyed by its number and not by a constant, and jumpArgs gives just its target.
  // What the file omits must show the values of a new parameter: a power of 1.5, 1 jump, and the
  // black screen ignored.
  SafeWrite(skillFile(100101),
            "return { [101] = { playEffectsAction = {\n"
            "  { assetBundlePath = 'effects/Spark', jumpArgs = { jumpTarget = 'RelatedHero|hit' } },\n"
            "} } }\n");
  ChooseHero();
  Click(EntryReading("100101 - 斩击"));
  Click(EntryReading("主动者行动开始"));
  ASSERT_EQ(Forms().size(), 1u);
  const Transform& effect = *Forms()[0];
  const auto shown = [&](std::string_view path) {
    return Shown(path, &effect).object().GetComponent<InputField>()->text();
  };
  EXPECT_EQ(shown("JumpPower/JumpPowerInput"), "1.5");
  EXPECT_EQ(shown("JumpTimes/JumpTimesInput"), "1");
  EXPECT_TRUE(Shown("IgnoreBlack/IgnoreBlackToggle", &effect).object().GetComponent<Toggle>()->isOn());
}

TEST_F(SkillEditorTest, ASkillWhoseFileCannotBeReadIsLeftOutNamedAndNeverOverwritten) {
  // This is valid Lua of the wrong shape: the trigger's value is a text where a table belongs.
  const std::string broken = "return { [101] = 'no table' }\n";
  SafeWrite(skillFile(100103), broken);
  ChooseHero();
  console.ExpectError("技能文件无法读取，未载入：100103 - 盾击");
  EXPECT_EQ(Tip(), "技能文件无法读取，未载入：100103 - 盾击");
  EXPECT_EQ(editor().model().hero()->HeroSkillList.size(), 2u);
  EXPECT_EQ(console.TakeErrors("the skill 100103"), 1);

  // A save writes the skills that were loaded. 100103 is not among them, so its file keeps its
  // text, while 100102 gets its first one.
  Click("SaveButton");
  EXPECT_EQ(ReadFile(skillFile(100103)), broken);
  EXPECT_TRUE(std::filesystem::exists(skillFile(100102)));
}

}  // namespace
}  // namespace orbis
