/*
 * Checks that a skill written to its Lua file has exactly the expected text and comes back with
 * the same actions and parameters. A skill is built in memory, SkillEditorConfig::Save writes it
 * under its id, and constructing a second HeroSkill with that id reads the file, so the id links
 * the two halves. Most comparisons go through ToString, which turns a changed value into changed
 * text. One test fixes the bytes, one repeats the round trip with random values, and the last
 * covers input that must be refused without touching the disk.
 */
#include <random>

#include "editors/skill/model/hero_skill.h"
#include "editors/skill/model/param_kinds.h"
#include "editors/skill/model/skill_editor_config.h"
#include "support/content_test.h"

namespace orbis {
namespace {

using testing::HasSubstr;
using testing::UnorderedElementsAreArray;

// The keys stand exactly as a skill file spells them, because the random test hands them straight
// to AddAction. A new kind of action needs its key here too, or the random round trip never tries
// it.
constexpr std::string_view kKinds[] = {"playRotationAction", "playAnimationAction", "playEffectsAction",
                                       "playAudioAction",    "playDmageTipsAction", "playActiveAction",
                                       "playPauseAction",    "playSkillNameTips",   "playValueChangeTipsAction",
                                       "playShakeAction",    "playTimeLineAction",  "playOutLineAction"};

/// The editor's configuration, with three triggers, and skill files written and read where the editor keeps them.
class SkillFileTest : public ContentTest {
 protected:
  SkillFileTest() {
    // A toLuaKey text leads into the Database table: "const.TRI_HURT_NEW" is
    // Database.const.TRI_HURT_NEW, which is 3. The saved skill looks its constants up the same way
    // through its local const.
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/skillTrigger.lua", R"(
      Database = { const = { TRI_ACTION_BEGIN_NEW = 1, TRI_SKILL_BEFORE_EFFECT_NEW = 2, TRI_HURT_NEW = 3 } }
      return { [1] = { toLuaKey = "const.TRI_ACTION_BEGIN_NEW", textInEditor = "begin" },
               [2] = { toLuaKey = "const.TRI_SKILL_BEFORE_EFFECT_NEW", textInEditor = "before" },
               [3] = { toLuaKey = "const.TRI_HURT_NEW", textInEditor = "hurt" } })");
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/skillAction.lua", "return { playPauseAction = 'pause' }");
    // The other spelling of the hero list's name.
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/heroList.lua", "return { Knight = { heroType = 1001 } }");
    WriteAsset("Scripts/HeroBattle/SkillEditor/Config/BattleHeroNodeConfig.lua", "BattleHeroNodeConfig = {}");
    // Built last, once its Lua files are on disk. A plain member instead of a pointer would be
    // constructed before this body had written anything.
    config = std::make_unique<SkillEditorConfig>();
  }

  /// The skill as its file reads back.
  std::unique_ptr<HeroSkill> SavedAndRead(const HeroSkill& skill) {
    // Save has to run first, since the constructor on the next line reads whatever file stands
    // under that id.
    config->Save(skill);
    return std::make_unique<HeroSkill>(skill.SkillID, skill.SkillName, *config);
  }

  /// Each action's block, since a file gives its triggers and actions back in any order.
  static std::vector<std::string> Blocks(const HeroSkill& skill) {
    std::vector<std::string> blocks;
    for (const auto& trigger : skill.SkillTriggerList) {
      // The trigger's key goes in front, so an action that came back under the wrong trigger is
      // noticed. A trigger without actions adds no block.
      for (const auto& action : trigger->SkillActionList) blocks.push_back(trigger->LuaKey + action->ToString());
    }
    return blocks;
  }

  template <class Kind>
  static Kind& Add(SkillTrigger& trigger) {
    // The key comes from Kind itself, and the cast to a reference throws std::bad_cast if
    // AddActionParam made a parameter of another type. The parameter belongs to the action, not to
    // the caller.
    return dynamic_cast<Kind&>(*trigger.AddAction(std::string(Kind::kActionKey), "")->AddActionParam());
  }

  std::unique_ptr<SkillEditorConfig> config;
};

TEST_F(SkillFileTest, EveryKindIsWrittenByteForByteAndReadsBack) {
  EXPECT_EQ(config->heroListTable.Get<LuaTableRef>("Knight").Get<int>("heroType"), 1001);
  HeroSkill skill(7001, "Cleave", *config);
  SkillTrigger& begin = *skill.AddTrigger(1, "const.TRI_ACTION_BEGIN_NEW", "begin");
  auto& rotation = Add<SkillActionParamRotation>(begin);
  rotation.LookAtVector = true;
  rotation.X = 10;
  rotation.Y = -90.5f;
  // The blanks around Attack are dropped in the file, whereas those around Intro further down are
  // kept, so trimming depends on the field.
  Add<SkillActionParamAnimation>(begin).AnimationName = " Attack ";
  auto& effects = Add<SkillActionParamEffects>(begin);
  effects.AssetBundlePath = "effects/Spark";
  // Each flag brings its own table into the block, from moveArgs to initLocalPositionArgs. The one
  // FlyTime is written into the move, jump and bezier tables alike.
  effects.MoveAble = effects.JumpAble = effects.BezierAble = effects.InitRotation = effects.InitLocalPostion = true;
  effects.FlyTime = 300;
  effects.InitRotaionY = 90;
  // This value and the next pin down the number format: 0.00001 becomes 1E-05, and 12345678 is
  // rounded to seven digits as 1.234568E+07.
  effects.InitLocalPostionY = 0.00001f;
  effects.InitLocalPostionZ = 12345678;
  // A quote, a backslash, a carriage return and a line feed each need an escape. The expected text
  // is a raw literal, so \r there means a backslash and an r.
  Add<SkillActionParamAudio>(begin).AudioClipName = "o'k\\\r\nx";
  Add<SkillActionParamDmageTips>(begin).Times = 3;
  auto& active = Add<SkillActionParamActiveGameObj>(begin);
  active.ChildName = "Body/Sword";
  active.IsActive = false;
  Add<SkillActionParamPause>(begin).StartTime = 200;
  Add<SkillActionParamSkillNameTips>(begin).LocalizationID = "skill_name_1";
  Add<SkillActionParamValueChangeTips>(begin).TipsColor = "#FF8000";
  Add<SkillActionParamShakeCamera>(begin);
  Add<SkillActionParamPlayScreenTimeLine>(begin).TimeLineName = " Intro ";
  Add<SkillActionParamChangeOutLine>(begin).OutLineColor = "green";
  // An action without parameters and, on the next line, a trigger without actions still get their
  // empty tables in the file.
  skill.AddTrigger(2, "const.TRI_SKILL_BEFORE_EFFECT_NEW", "before")->AddAction("playPauseAction", "pause");
  skill.AddTrigger(3, "const.TRI_HURT_NEW", "hurt");

  EXPECT_EQ(skill.ToString(), R"(local const        = _G.Database.const
local skill = {
    --主动者行动开始
    [const.TRI_ACTION_BEGIN_NEW]={
        playRotationAction={
            {
                startTime = 0,
                duration = 400,
                lookAtVector = {
                    x = 10,
                    y = -90.5,
                    z = 0,
                },
                lookAtTR = 'RelatedHero|hit',
            },
        },
        playAnimationAction={
            {
                startTime = 0,
                duration = 0,
                animationName = 'Attack',
                resetActionTo0 = true,
                setNormalTo = 1,
            },
        },
        playEffectsAction={
            {
                startTime = 0,
                duration = 0,
                assetBundlePath = 'effects/Spark',
                effectParent = 'ActionHero|fire',
                effectReferTo = 'ActionHero|fire',
                effectRotateTo = '',
                ignoreBlackScreen = true,
                moveArgs = {
                    moveTarget = 'RelatedHero|hit',
                    flyTime = 300,
                },
                jumpArgs = {
                    jumpTarget = 'RelatedHeroTeam|center_3',
                    jumpPower = 1.5,
                    jumpTimes = 1,
                    flyTime = 300,
                },
                bezierArgs = {
                    bezierTarget = 'RelatedHero|hit',
                    bezierPower = -5,
                    flyTime = 300,
                },
                initRotationArgs = {
                    x = 0,
                    y = 90,
                    z = 0,
                },
                initLocalPositionArgs = {
                    x = 0,
                    y = 1E-05,
                    z = 1.234568E+07,
                },
            },
        },
        playAudioAction={
            {
                startTime = 0,
                duration = 0,
                audioClipName = 'o\'k\\\r\nx',
            },
        },
        playDmageTipsAction={
            {
                startTime = 0,
                duration = 300,
                times = 3,
            },
        },
        playActiveAction={
            {
                startTime = 0,
                duration = 0,
                childName = 'Body/Sword',
                isActive = false,
            },
        },
        playPauseAction={
            {
                startTime = 200,
                duration = 1000,
            },
        },
        playSkillNameTips={
            {
                startTime = 0,
                duration = 1000,
                assetBundlePath = 'BattleEffectName',
                tipsParent = 'ActionHero|head',
                localizationID = 'skill_name_1',
                tipsColor = 'FFFFFF',
            },
        },
        playValueChangeTipsAction={
            {
                Type = 'const.DEF',
                startTime = 0,
                duration = 1000,
                assetBundlePath = 'BattleEffectName',
                tipsParent = 'ActionHero|head',
                localizationID = '',
                tipsColor = '#FF8000',
            },
        },
        playShakeAction={
            {
                startTime = 0,
                duration = 1000,
                strength = 0.4,
                vibrato = 50,
            },
        },
        playTimeLineAction={
            {
                startTime = 0,
                duration = 1000,
                timeLineName = ' Intro ',
            },
        },
        playOutLineAction={
            {
                startTime = 0,
                duration = 1000,
                outlineColor = 'green',
            },
        },
    },
    --被动者开始生效
    [const.TRI_SKILL_BEFORE_EFFECT_NEW]={
        playPauseAction={
        },
    },
    [const.TRI_HURT_NEW]={
    },
}
return skill
)");

  const auto read = SavedAndRead(skill);
  EXPECT_THAT(Blocks(*read), UnorderedElementsAreArray(Blocks(skill)));
  for (const auto& trigger : read->SkillTriggerList) {
    for (const auto& action : trigger->SkillActionList) {
      if (action->LuaKey != "playAudioAction") continue;
      // Blocks compares escaped text on both sides, so the value itself is looked at as well: the
      // reader has to undo the escapes.
      EXPECT_EQ(dynamic_cast<SkillActionParamAudio&>(*action->SkillActionParamList.at(0)).AudioClipName, "o'k\\\r\nx");
    }
  }
}

/// A text with the letters that a Lua literal must escape, blanks at its ends and a few of another script.
std::string RandomText(std::mt19937& random) {
  static constexpr std::string_view kLetters[] = {"a", "Z", "7", " ", "'", "\\", "\n", "\r", "\t", "\x01", "|", "技"};
  std::string text;
  // The length counts pieces and not bytes: the Chinese sign takes three bytes in UTF-8, so eight
  // pieces may give 24. Both ends of the distribution are included, hence the - 1 for the index.
  for (int length = std::uniform_int_distribution(0, 8)(random); length > 0; --length) {
    text += kLetters[std::uniform_int_distribution<size_t>(0, std::size(kLetters) - 1)(random)];
  }
  return text;
}

// Walks the parameter's own field table, so a field that joins the table is tried without a change
// here. The fields of a group are filled even when its flag came out false.
void Randomise(SkillActionParam& param, std::mt19937& random) {
  const FieldTable fields = param.Fields();
  for (const FieldGroup& group : fields.groups) {
    if (group.flag) *group.flag = random() % 2;
    for (const ParamField& field : group.fields) {
      std::visit(
          [&](auto* value) {
            using T = std::remove_cvref_t<decltype(*value)>;
            if constexpr (std::is_same_v<T, int>) *value = std::uniform_int_distribution(-100000, 100000)(random);
            if constexpr (std::is_same_v<T, bool>) *value = random() % 2;
            // The 4 is a float because random() % 9 is unsigned: taking an int 4 from 2 would wrap
            // instead of giving -2. The exponent runs from -4 to 4, so both very small and very
            // large values turn up.
            if constexpr (std::is_same_v<T, float>) {
              *value = std::uniform_real_distribution(-1e4f, 1e4f)(random) * std::pow(10.0f, random() % 9 - 4.0f);
            }
            if constexpr (std::is_same_v<T, std::string>) *value = RandomText(random);
          },
          field.value);
    }
  }
  // A file tells a node to look at only by its name.
  if (auto* rotation = dynamic_cast<SkillActionParamRotation*>(&param); rotation && rotation->LookAtPoint) {
    // RandomText may return nothing or just blanks. The prefix guarantees a name, without which
    // the file could not tell that the flag was on.
    rotation->LookAtPointValue = "RelatedHero|hit" + rotation->LookAtPointValue;
  }
}

TEST_F(SkillFileTest, RandomSkillsReadBackAsTheyWereWritten) {
  // The fixed seed gives the generator the same sequence on each run, so a failing round can be
  // repeated.
  std::mt19937 random(12);
  for (int round = 0; round < 40; ++round) {
    HeroSkill skill(8000 + round, "Random", *config);
    for (int trigger = 1; trigger <= 3; ++trigger) {
      // About a third of the triggers and half of the actions are left out, and an action gets 0
      // to 2 parameters, so empty tables are covered too.
      if (random() % 3 == 0) continue;
      SkillTrigger& added =
          *skill.AddTrigger(trigger,
                            std::vector<std::string>{"const.TRI_ACTION_BEGIN_NEW", "const.TRI_SKILL_BEFORE_EFFECT_NEW",
                                                     "const.TRI_HURT_NEW"}[trigger - 1],
                            "");
      for (const std::string_view kind : kKinds) {
        if (random() % 2) continue;
        SkillAction& action = *added.AddAction(std::string(kind), "");
        for (int count = random() % 3; count > 0; --count) Randomise(*action.AddActionParam(), random);
      }
    }
    const auto read = SavedAndRead(skill);
    ASSERT_THAT(Blocks(*read), UnorderedElementsAreArray(Blocks(skill))) << skill.ToString();
  }
}

TEST_F(SkillFileTest, AFileThatCannotBeReadOrANumberThatIsNotFiniteIsRefusedAndLeavesTheFileAsItWas) {
  // Built before 9001.lua is written; with that file in place the constructor would throw, as the
  // second expectation shows.
  HeroSkill skill(9001, "Broken", *config);
  Add<SkillActionParamShakeCamera>(*skill.AddTrigger(1, "const.TRI_ACTION_BEGIN_NEW", "")).Strength = NAN;
  const Path file = SkillEditorConfig::GetLuaConfigPath(9001);
  folder.Write("Assets/LuaScripts/HeroBattle/heroBattleConfig/SkillPerformance/9001.lua", "return { [1] = 5 }");
  // Save has to find the bad number before it replaces the file, or the text checked below would
  // be gone.
  EXPECT_THAT(ErrorOf([&] { config->Save(skill); }), HasSubstr("\"strength\" is not a finite number"));
  EXPECT_THAT(ErrorOf([&] { HeroSkill again(9001, "Broken", *config); }), HasSubstr("not a table"));
  EXPECT_EQ(ReadFile(file), "return { [1] = 5 }");

  // A key the configuration does not name would give a file that no longer runs.
  HeroSkill unknown(9002, "Unknown", *config);
  unknown.AddTrigger(4, "const.TRI_NOT_THERE", "");
  EXPECT_NE(ErrorOf([&] { config->Save(unknown); }), "");
  // A refused first save leaves no file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(SkillEditorConfig::GetLuaConfigPath(9002)));
}

}  // namespace
}  // namespace orbis
