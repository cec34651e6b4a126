/*
 * Runs the picker: ten slots hold the heroes of two sides, and their data is sent to a server that
 * answers with a battle report. A slot's changes pass through LoadHero, which looks the hero up in
 * the controller's tables, takes a HeroData copy and calls `changed`, and that saves the lineup.
 * AutoRunBattle puts the copies into a request, and HandOver hides the picker and gives the answer
 * to the controller. OnFinishBattle shows the picker again and, in automatic mode, starts the next
 * round. The saved lineup is restored only once the controller has finished loading.
 */
#include "editors/battle/ui_select_hero.h"

#include <nlohmann/json.hpp>

#include "core/content/resource_controller.h"
#include "core/log/gated_console.h"
#include "core/lua/lua_table_expand.h"
#include "core/scene/children.h"
#include "core/text/parse_number.h"
#include "editors/battle/hero_battle_editor_controller.h"
#include "editors/common/hero_name.h"
#include "editors/controls/file_dialog.h"
#include "engine/assets/build_settings.h"
#include "engine/assets/resources.h"
#include "engine/base/console.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/image/image.h"
#include "engine/canvas/rect_transform.h"
#include "engine/canvas/text/text.h"
#include "engine/http/http_client.h"
#include "engine/http/http_service.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"

namespace orbis {
namespace {

// Places on one side, so there are ten slots in all, numbered 1 to 5 on each side.
constexpr int kPlaces = 5;
constexpr Color kPlayerSide{1, 0, 0, 1};
constexpr Color kEnemySide{0, 1, 0, 1};
constexpr float kMenuOffset = 180;
constexpr float kIconSize = 210;
constexpr std::string_view kServerSetting = "BattleTestServerAddress";
constexpr std::string_view kLineupFile = "battle_editor_lineup.json";
constexpr std::string_view kEmptyLineup = "阵容为空：请先添加英雄";

// A path that is not found, or has no Text, is passed over, so an icon that lacks one label still
// shows the others.
void SetText(const Transform& root, std::string_view path, const std::string& text) {
  if (Transform* found = root.Find(path); found && found->object().GetComponent<Text>()) {
    found->object().GetComponent<Text>()->SetText(text);
  }
}

}  // namespace

std::string HeroData::GetJsonData() const {
  // Written by hand to keep this order, Team first; a default nlohmann object would sort the names
  // and put Level first. Team is the only text among them and so the only value in quotes.
  const std::vector<std::pair<std::string_view, std::string>> members{
      {"Team", fmt::format("\"{}\"", Team)}, {"Pos", std::to_string(Pos)},   {"Type", std::to_string(Type)},
      {"Level", std::to_string(Level)},      {"Rank", std::to_string(Rank)}, {"Star", std::to_string(Star)}};
  std::string json = "{ ";
  for (size_t index = 0; index < members.size(); ++index) {
    json += fmt::format("{}\n    \"{}\": {}", index ? ", " : "", members[index].first, members[index].second);
  }
  return json + "\n    }";
}

std::string BattleRequestJson(const std::vector<const HeroData*>& heroes) {
  std::string json = "[ ";
  // The comma goes before each hero but the first, so no list ends in one. No heroes give "[ ", a
  // line break and "  ]", which is still a valid array.
  for (size_t index = 0; index < heroes.size(); ++index) {
    json += fmt::format("{}\n  {}", index ? ", " : "", heroes[index]->GetJsonData());
  }
  return json + "\n  ]";
}

void UISelectHero_HeroItem::Describe(TypeBuilder<UISelectHero_HeroItem>& type) {
  type.Field("Team", &UISelectHero_HeroItem::Team)
      .Field("Pos", &UISelectHero_HeroItem::Pos)
      .Field("HeroType", &UISelectHero_HeroItem::HeroType)
      .Field("Rank", &UISelectHero_HeroItem::Rank)
      .Field("Star", &UISelectHero_HeroItem::Star)
      .Field("Level", &UISelectHero_HeroItem::Level)
      .Field("HeroName", &UISelectHero_HeroItem::HeroName)
      .Stored("HasHeroObject", &UISelectHero_HeroItem::HasHeroObject)
      .Stored("AddHeroBtn", &UISelectHero_HeroItem::AddHeroBtn)
      .Stored("HeroIconNode", &UISelectHero_HeroItem::HeroIconNode)
      .Stored("HeroMenuBtn", &UISelectHero_HeroItem::HeroMenuBtn)
      .Stored("DeleteHeroBtn", &UISelectHero_HeroItem::DeleteHeroBtn)
      .Stored("HeroMenuPanel", &UISelectHero_HeroItem::HeroMenuPanel)
      .Stored("HeroRankInput", &UISelectHero_HeroItem::HeroRankInput)
      .Stored("HeroStarInput", &UISelectHero_HeroItem::HeroStarInput)
      .Stored("HeroLevelInput", &UISelectHero_HeroItem::HeroLevelInput)
      .Property("HasHero", &UISelectHero_HeroItem::HasHero, &UISelectHero_HeroItem::SetHasHero)
      .Method("RandomHero", &UISelectHero_HeroItem::RandomHero)
      .Method("LoadHero", &UISelectHero_HeroItem::LoadHero)
      .Method("ChooseFile", &UISelectHero_HeroItem::ChooseFile);
}

// Only the flag and the display change. An emptied slot keeps its HeroName and HeroData, which is
// why ChosenHeroes and SaveLineup ask HasHero first.
void UISelectHero_HeroItem::SetHasHero(bool has) {
  _hasHero = has;
  HasHeroObject->SetActive(has);
  AddHeroBtn->object().SetActive(!has);
}

void UISelectHero_HeroItem::ShowNumbers() {
  // Without notifying, as the onValueChanged handlers would mark the slot as chosen by hand and
  // load the hero once more.
  HeroRankInput->SetTextWithoutNotify(std::to_string(Rank));
  HeroStarInput->SetTextWithoutNotify(std::to_string(Star));
  HeroLevelInput->SetTextWithoutNotify(std::to_string(Level));
}

void UISelectHero_HeroItem::Changed() const {
  // The picker sets the callback on the slots it creates; a slot without one, such as the
  // template, tells nobody.
  if (changed) changed();
}

void UISelectHero_HeroItem::Restore(const std::string& heroName, int rank, int star, int level, bool byHand) {
  HeroName = heroName;
  Rank = rank;
  Star = star;
  Level = level;
  m_ChosenByHand = byHand;
  // The numbers must be in place before LoadHero, which copies them into HeroData. An unknown name
  // makes LoadHero empty the slot again.
  ShowNumbers();
  SetHasHero(true);
  LoadHero();
}

void UISelectHero_HeroItem::Start() {
  // A slot starts out empty, whatever was in it before; CoRestoreLineup waits a frame so that its
  // heroes are not cleared here.
  SetHasHero(false);
  HeroMenuPanel->SetActive(false);
  if (auto* menu = RectTransform::Of(&HeroMenuPanel->transform())) {
    // The menu opens away from the middle: 180 up for side A, 180 down for the other.
    menu->SetAnchoredPosition({0, Team == "A" ? kMenuOffset : -kMenuOffset});
  }
  ShowNumbers();

  AddHeroBtn->onClick.Subscribe(*this, [this] {
    const HeroBattleEditorController* editor = HeroBattleEditorController::Instance();
    // Before loading has finished the hero list is not there, and LoadHero would refuse any file.
    if (!editor || !editor->FinishLoading) return Console::Error("正在初始化管理器,请稍后");
    // The slot may be gone by the time the dialog answers, hence the Ref. A cancelled dialog
    // becomes an empty path, which ChooseFile reports.
    FileDialog::Open("打开文件", [self = Ref(this)](std::optional<Path> chosen) {
      if (self) self->ChooseFile(chosen ? chosen->generic_string() : "");
    });
  });
  HeroMenuBtn->onClick.Subscribe(*this, [this] { HeroMenuPanel->SetActive(!HeroMenuPanel->activeSelf()); });
  DeleteHeroBtn->onClick.Subscribe(*this, [this] {
    SetHasHero(false);
    // Saves the lineup without this hero, so that it does not come back at the next start.
    Changed();
  });
  for (const auto& [input, field] :
       {std::pair(HeroRankInput, &Rank), {HeroStarInput, &Star}, {HeroLevelInput, &Level}}) {
    // Each handler keeps its own pointer to Rank, Star or Level, so one body serves the three
    // inputs.
    int* const value = field;
    input->onValueChanged.Subscribe(*this, [this, value](const std::string& text) {
      const std::optional<int> number = ParseTypedNumber<int>(text);
      // Text that is no integer leaves the last number in force; the field shows that number again
      // when the editing ends.
      if (!number) return Console::Error("请输入整数");
      *value = *number;
      // A changed number is enough to keep a randomly drawn hero: AutoRandomHero then leaves this
      // slot alone.
      m_ChosenByHand = true;
      LoadHero();
    });
    // As in the skill editor's forms: once the editing ends, the field shows the number that is sent.
    input->onEndEdit.Subscribe(*this, [this](const std::string&) { ShowNumbers(); });
  }
}

void UISelectHero_HeroItem::ChooseFile(const std::string& path) {
  if (path.empty() || !path.ends_with(".json")) return Console::Error("必须选中英雄的预制体文件");
  // The hero is known by its file's name alone; whether the list holds it is found out in
  // LoadHero.
  HeroName = HeroNameOfModel(path);
  m_ChosenByHand = true;
  SetHasHero(true);
  LoadHero();
}

void UISelectHero_HeroItem::RandomHero() {
  const HeroBattleEditorController* editor = HeroBattleEditorController::Instance();
  // The name is empty without a controller or without game heroes; LoadHero then finds no entry
  // and empties the slot.
  HeroName = editor ? editor->RandomHeroName() : "";
  SetHasHero(true);
  Level = 100;
  Rank = 6;
  Star = 5;
  // Leaves the slot open to the next AutoRandomHero, which draws a new hero for it.
  m_ChosenByHand = false;
  // The settings, open or not, show the numbers that go to the server.
  ShowNumbers();
  GatedConsole::Info("随机到了英雄 " + HeroName);
  LoadHero();
}

void UISelectHero_HeroItem::LoadHero() {
  // The old icon goes first, so that it cannot stay behind when the new hero fails to load.
  DestroyChildren(*HeroIconNode);
  const HeroBattleEditorController* editor = HeroBattleEditorController::Instance();
  const LuaTableRef entry = editor ? editor->GetHeroConfigTable(HeroName) : nullptr;
  if (!entry) {
    // A name the list does not hold has no type to ask the server for, so the place stays empty.
    SetHasHero(false);
    Changed();
    return Console::Error("未能加载出英雄");
  }
  HeroType = LuaTableExpand::GetInt(entry, "heroType", 0);
  // A new copy for each load, so later edits of the slot reach the server only through LoadHero.
  // The type needs its namespace here, since the member of the same name hides it.
  HeroData = std::make_shared<orbis::HeroData>(orbis::HeroData{Team, Pos, HeroType, Rank, Star, Level});
  // After the copy, because the callback asks ChosenHeroes, which skips slots without one. Before
  // the icon, so that a missing picture does not keep the hero from being saved.
  Changed();

  int modelRank = 1;
  bool found = false;
  // The controller needs no test here: an entry was found, and it can only have come from one.
  if (const LuaTableRef models = editor->GetHeroModelConfigWithHeroType(HeroType)) {
    models.ForEach([&](const LuaValue& key, const LuaValue& value) {
      // ForEach runs on to the end, so `found` makes it pass over the rest. Keys are compared as
      // text turned into a number, so 5 and "5" both match five stars. If that entry holds 3 and
      // the hero type is 12, the icon is heroIcon_small_rank3_12; without a match the rank is 1.
      if (found || ParseTypedNumber<int>(key.ToString()) != Star) return;
      found = true;
      modelRank = value.TryAs<int>().value_or(1);
    });
  }
  const Ref<SceneObject> icon =
      ResourceController::LoadObject(fmt::format("icon/smallheroicon/heroIcon_small_rank{}_{}", modelRank, HeroType));
  // Only the picture is missing then; the hero stays chosen and is sent.
  if (!icon) return Console::Error("未能加载出英雄");
  icon->transform().SetParent(&*HeroIconNode, false);
  icon->transform().SetLocalPosition({});
  icon->transform().SetLocalScale({1, 1, 1});
  SetText(icon->transform(), "nameTxt", fmt::format("{} star {}", Star, HeroName));
  SetText(icon->transform(), "layerLv/lvTxt", fmt::format("Lv.{}", Level));
  // The badge tells the rank that is sent, in the word that the settings use for it.
  SetText(icon->transform(), "Rank", fmt::format("{}阶", Rank));
  if (auto* rect = RectTransform::Of(&icon->transform())) rect->SetSizeDelta({kIconSize, kIconSize});
  ShowStars(*icon);
}

void UISelectHero_HeroItem::ShowStars(const SceneObject& icon) const {
  // Six stars and more are drawn from the sixth on, and ten as one star of its own.
  const int first = Star >= 10 ? Star : Star >= 6 ? 6 : 1;
  // Four stars light 1 to 4, eight light 6 to 8, and ten light only the tenth. Above ten, or below
  // one, none is lit. The others are switched off explicitly, whatever state the icon was loaded
  // with.
  for (int star = 1; star <= 10; ++star) {
    if (Transform* shown = icon.transform().Find(fmt::format("layerStar/Star{}Obj", star))) {
      shown->object().SetActive(star >= first && star <= Star && Star <= 10);
    }
  }
}

void UISelectHero::Describe(TypeBuilder<UISelectHero>& type) {
  type.Stored("TempLateUIHeroItem", &UISelectHero::TempLateUIHeroItem)
      .Stored("PlayerHeroNode", &UISelectHero::PlayerHeroNode)
      .Stored("EnemyHeroNode", &UISelectHero::EnemyHeroNode)
      .Stored("PlayBattleButton", &UISelectHero::PlayBattleButton)
      .Stored("AutoRunToggle", &UISelectHero::AutoRunToggle)
      .Stored("LoadResourceButton", &UISelectHero::LoadResourceButton)
      .Stored("StatusText", &UISelectHero::StatusText)
      .Stored("InputField", &UISelectHero::InputField)
      .Stored("RandomHeroesButton", &UISelectHero::RandomHeroesButton)
      .Property("IsAutoRunBattle", &UISelectHero::IsAutoRunBattle)
      .Method("AutoRunBattle", &UISelectHero::AutoRunBattle)
      .Method("AutoRandomHero", &UISelectHero::AutoRandomHero)
      .Method("OnFinishBattle", &UISelectHero::OnFinishBattle);
}

void UISelectHero::Awake() {
  // Positions rise with the order in which the slots are added, so place `pos` of a side is at
  // index pos - 1; CoRestoreLineup relies on that.
  for (int pos = 1; pos <= kPlaces; ++pos) {
    for (const bool player : {true, false}) {
      auto& slot = Instantiate(*TempLateUIHeroItem, &*(player ? PlayerHeroNode : EnemyHeroNode));
      // The copy is switched on here, so the template itself can stay hidden.
      slot.object().SetActive(true);
      slot.transform().SetLocalScale({1, 1, 1});
      slot.transform().SetLocalPosition({});
      if (auto* image = slot.object().GetComponent<Graphic>()) image->SetColor(player ? kPlayerSide : kEnemySide);
      slot.SetHasHero(false);
      slot.Pos = pos;
      slot.Team = player ? "A" : "B";
      slot.changed = [this] {
        SaveLineup();
        // The note that the lineup is empty goes with the first hero, rather than stay and say what no longer is.
        if (StatusText && StatusText->text() == kEmptyLineup && !ChosenHeroes().empty()) StatusText->SetText("");
      };
      (player ? _UIPlayerHeroList : _UIEnemyHeroList).push_back(&slot);
    }
  }
  PlayBattleButton->onClick.Subscribe(*this, [this] { AutoRunBattle(); });
  RandomHeroesButton->onClick.Subscribe(*this, [this] { AutoRandomHero(); });
  // Shows the stored setting without raising onValueChanged, which would start a battle.
  AutoRunToggle->SetIsOnWithoutNotify(IsAutoRunBattle);
  AutoRunToggle->onValueChanged.Subscribe(*this, [this](bool on) {
    IsAutoRunBattle = on;
    // Switched on while a battle plays, the next one follows that battle's end.
    if (!on || !object().activeSelf()) return;
    // The random heroes come first, so that the request already holds them.
    AutoRandomHero();
    AutoRunBattle();
  });
  // The built-in report takes the same way as a server's answer, so the picker hides and returns
  // alike for both.
  LoadResourceButton->onClick.Subscribe(
      *this, [this] { HandOver(Resources::ReadText("GuideHeroBattleReport.txt").value_or("")); });
}

Routine UISelectHero::CoRestoreLineup() {
  co_await NextFrame();
  // LoadHero needs the hero list; restored any earlier, the heroes would be dropped as unknown.
  while (!HeroBattleEditorController::Instance() || !HeroBattleEditorController::Instance()->FinishLoading) {
    co_await NextFrame();
  }
  const Path file = Engine::current().settings().persistentFolder / kLineupFile;
  if (!std::filesystem::exists(file)) co_return;
  // With exceptions off, broken JSON gives a discarded value, which is no array and so ends in the
  // error below. The file is left as it is until a slot changes.
  const nlohmann::json lineup = nlohmann::json::parse(ReadFile(file), nullptr, false);
  if (!lineup.is_array()) {
    Console::Error(fmt::format("the battle editor cannot read {}", kLineupFile));
    co_return;
  }
  // Written once, when every place is back, so that a place that fails to load cannot cut the file short.
  m_Restoring = true;
  for (const nlohmann::json& hero : lineup) {
    // A place that does not read is reported and left empty; the others still come back.
    Guarded([&] {
      if (!hero.is_object()) return;
      // A side other than "A", or none at all, counts as the enemy's.
      const auto& side = hero.value("Team", "") == "A" ? _UIPlayerHeroList : _UIEnemyHeroList;
      const int pos = hero.value("Pos", 0);
      // A missing Pos reads as 0 and is refused; 1 to 5 become the indexes 0 to 4. A member of the
      // wrong type makes value() throw, which costs this one hero only.
      if (pos < 1 || pos > static_cast<int>(side.size()) || !side[pos - 1]) return;
      side[pos - 1]->Restore(hero.value("HeroName", ""), hero.value("Rank", 1), hero.value("Star", 1),
                             hero.value("Level", 1), hero.value("ByHand", false));
    });
  }
  m_Restoring = false;
  // The flag must be down by now, or SaveLineup would return at once. Heroes that did not load
  // again are no longer in the file after this.
  SaveLineup();
}

void UISelectHero::SaveLineup() const {
  if (m_Restoring) return;
  nlohmann::json lineup = nlohmann::json::array();
  for (const auto* side : {&_UIPlayerHeroList, &_UIEnemyHeroList}) {
    for (const auto& slot : *side) {
      if (!slot || !slot->HasHero()) continue;
      lineup.push_back({{"Team", slot->Team},
                        {"Pos", slot->Pos},
                        {"HeroName", slot->HeroName},
                        {"Rank", slot->Rank},
                        {"Star", slot->Star},
                        {"Level", slot->Level},
                        {"ByHand", slot->chosenByHand()}});
    }
  }
  // Only a convenience: a folder that cannot be written must not stop the editor.
  Guarded([&] { SafeWrite(Engine::current().settings().persistentFolder / kLineupFile, lineup.dump(1) + "\n"); });
}

void UISelectHero::ShowPicker(bool shown) {
  // Whether this object is active also tells the automatic toggle if a battle is playing.
  object().SetActive(shown);
  for (const Ref<Button>& starts : {PlayBattleButton, RandomHeroesButton, LoadResourceButton}) {
    if (starts) starts->SetInteractable(shown);
  }
}

void UISelectHero::HandOver(const std::string& report) {
  // Away first: a battle without rounds may end within the hand-over, and its end brings the picker back.
  ShowPicker(false);
  try {
    TheBattleEditor().StartBattle(report);
  } catch (const std::exception&) {
    // No battle has begun, so no end would ever bring the picker back. The error still goes on to
    // the caller.
    ShowPicker(true);
    throw;
  }
}

std::vector<const HeroData*> UISelectHero::ChosenHeroes() const {
  std::vector<const orbis::HeroData*> heroes;
  for (const auto* side : {&_UIPlayerHeroList, &_UIEnemyHeroList}) {
    for (const auto& slot : *side) {
      // The pointers belong to the slots and last until the next LoadHero there replaces the copy,
      // so the list is for immediate use.
      if (slot && slot->HasHero() && slot->HeroData) heroes.push_back(slot->HeroData.get());
    }
  }
  return heroes;
}

void UISelectHero::AutoRunBattle() {
  // An address typed into the field is requested as it stands, and the lineup is neither needed
  // nor sent.
  std::string url = InputField->text();
  if (url.empty() && ChosenHeroes().empty()) {
    // The server would fight a battle of nobody, and nothing would show.
    if (StatusText) StatusText->SetText(std::string(kEmptyLineup));
    return;
  }
  if (url.empty()) {
    const std::string server = ServerAddress();
    // An empty address switches the request off.
    if (server.empty()) return Console::Error("BuildSettings.toml gives the battle editor no server");
    // The JSON's quotes, braces, spaces and line breaks cannot stand in a query as they are, so
    // they are encoded.
    url = server + "/battle?herodata=" + PercentEncode(BattleRequestJson(ChosenHeroes()));
  }
  RequestBatttle({.url = url});
}

void UISelectHero::AutoRandomHero() {
  for (const auto* side : {&_UIPlayerHeroList, &_UIEnemyHeroList}) {
    for (const auto& slot : *side) {
      // An empty slot is filled even if its last hero was chosen by hand, since deleting does not
      // clear that mark.
      if (slot && (!slot->HasHero() || !slot->chosenByHand())) slot->RandomHero();
    }
  }
}

void UISelectHero::RequestBatttle(HttpQuery query) {
  // Addresses stay out of the log; what is asked for is enough to follow the editor.
  const size_t scheme = query.url.find("://");
  // Three characters on from the scheme's end mark, so that its own slashes are not taken for the
  // path. Without a scheme the search begins at 0, and without a path the log line has none.
  const size_t path = query.url.find('/', scheme == std::string::npos ? 0 : scheme + 3);
  Console::Info("battle request " + (path == std::string::npos ? std::string() : query.url.substr(path)));
  // The answer may come after the picker has gone; it is then dropped.
  Http().Send(std::move(query), [self = Ref(this)](const HttpResponse& response) {
    if (!self) return;
    // A network error's text may name the server, so only its kind is told.
    if (response.isNetworkError()) {
      return Console::Error(fmt::format("the battle request failed: {}", NameOf(response.state)));
    }
    if (response.isHttpError()) return Console::Error(fmt::format("the battle request failed: {}", response.error));
    // Another status that is no error has no report to play, so the picker simply stays as it is.
    if (response.status != 200) return;
    self->HandOver(response.body);
  });
}

void UISelectHero::OnFinishBattle() {
  // Shown before the next request goes out, so the picker is there while the server is asked and
  // remains if the request fails. In automatic mode, heroes chosen by hand fight on and the random
  // ones are drawn anew.
  ShowPicker(true);
  if (!IsAutoRunBattle) return;
  AutoRandomHero();
  AutoRunBattle();
}

std::string UISelectHero::ServerAddress() { return BuildSettings::Text(kServerSetting); }

}  // namespace orbis
