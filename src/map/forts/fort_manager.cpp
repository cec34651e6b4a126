/*
 * Turns a list of forts into borders with a coroutine that takes one step of a `BorderPass` a
 * frame, then refreshes the registered areas, again one a frame. `m_IsUpdating` ties the two sides
 * together: while it is set, an area that registers is only recorded, because the pass refreshes
 * the recorded areas at its end. A new list of forts stops the running pass and begins another.
 */
#include "map/forts/fort_manager.h"

#include "engine/reflect/type_builder.h"
#include "engine/script/lua_value.h"
#include "map/forts/border_pass.h"
#include "map/forts/fort_area.h"

namespace orbis {
namespace {

std::shared_ptr<Fort> MakeFort(std::optional<std::string> rid, std::optional<std::string> lid, int index,
                               Vector3 position) {
  auto fort = std::make_shared<Fort>();
  fort->RID = std::move(rid);
  fort->LID = std::move(lid);
  fort->Index = index;
  fort->Position = position;
  return fort;
}

}  // namespace

void FortManager::Describe(TypeBuilder<FortManager>& type) {
  type.Field("Radius", &FortManager::Radius)
      .Field("TileLength", &FortManager::TileLength)
      .Property("AllForts", &FortManager::AllForts)
      .StaticProperty("Instance", &FortManager::Instance)
      .Property("isUpdating", &FortManager::isUpdating)
      .Method("UpdateFort", &FortManager::UpdateFort)
      .Method("ClearFort", &FortManager::ClearFort)
      .Method("FindFort", &FortManager::FindFort)
      .Method("GetAlreadyExistForts", &FortManager::GetAlreadyExistForts)
      .Method("UpdateDomain", &FortManager::UpdateDomain)
      .Method("Test", &FortManager::Test)
      .Method("AddListen", &FortManager::AddListen)
      .Defaults(false)
      .Method("RemoveListen", &FortManager::RemoveListen);
}

void FortManager::UpdateFort(const LuaTableRef& forts) {
  // Read apart, so that a malformed entry leaves the map's forts as they were.
  Forts read;
  // Lua lists count from 1, so the last entry is at `count` itself.
  for (int index = 1, count = forts.length(); index <= count; ++index) {
    const auto entry = forts.Get<LuaTableRef>(index);
    read.push_back(MakeFort(entry.Get<std::optional<std::string>>("RID"), entry.Get<std::optional<std::string>>("LID"),
                            entry.Get("Index", 0), {entry.Get("x", 0.0f), entry.Get("y", 0.0f), entry.Get("z", 0.0f)}));
  }
  AllForts = std::move(read);
  // A pass that is stopped halfway never reaches the line that clears the flag, so it is cleared
  // here.
  m_IsUpdating = false;
  StopAllCoroutines();
  StartCoroutine(UpdateDomain());
}

std::shared_ptr<Fort> FortManager::FindFort(std::string_view rid) const {
  const auto found =
      std::find_if(AllForts.begin(), AllForts.end(), [&](const auto& fort) { return fort && fort->RID == rid; });
  return found == AllForts.end() ? nullptr : *found;
}

FortManager::Forts FortManager::GetAlreadyExistForts(const Fort& fort) const {
  Forts earlier = AllForts;
  // Drops the fort itself and those with an equal `Index` too: among forts 1 to 4, fort 3 gets 1
  // and 2.
  std::erase_if(earlier, [&](const auto& other) { return !other || other->Index >= fort.Index; });
  return earlier;
}

Routine FortManager::UpdateDomain() {
  m_IsUpdating = true;
  BorderPass pass(AllForts);
  // Areas look their fort up in `AllForts`, so it takes over the pass's list before the first
  // step.
  AllForts = pass.forts();
  co_await NextFrame();
  while (!pass.done()) {
    pass.Step(Radius, TileLength);
    co_await NextFrame();
  }
  // Cleared before the refreshes, so that an area registering from here on is refreshed at once;
  // the copy below may not have it.
  m_IsUpdating = false;
  co_await NextFrame();
  // A copy, because areas can come and go while the loop waits for a frame, which would invalidate
  // iterators into the member.
  const std::vector<Ref<FortArea>> areas = m_ListenFortAreas;
  for (const Ref<FortArea>& area : areas) {
    Refresh(area);
    co_await NextFrame();
  }
}

void FortManager::Test() {
  const Vector3 positions[] = {{0, 0, 0}, {50, 0, 0}, {-30, 0, 50}, {0, 0, 70}};
  // With the default sizes a territory reaches 10 * 10 = 100 units each way, and no two positions
  // are 200 apart on either axis, so all four overlap. They share the alliance "2", so they also
  // merge.
  for (int index = 1; index <= 4; ++index)
    AllForts.push_back(MakeFort(std::to_string(index), "2", index, positions[index - 1]));
  BorderPass pass(AllForts);
  AllForts = pass.forts();
  while (!pass.done()) pass.Step(Radius, TileLength);
  for (const Ref<FortArea>& area : m_ListenFortAreas) Refresh(area);
}

void FortManager::AddListen(FortArea& fortArea, bool force) {
  const bool isNew =
      std::find(m_ListenFortAreas.begin(), m_ListenFortAreas.end(), &fortArea) == m_ListenFortAreas.end();
  if (isNew) m_ListenFortAreas.emplace_back(fortArea);
  if ((isNew || force) && !m_IsUpdating) Refresh(fortArea);
}

void FortManager::RemoveListen(FortArea& fortArea) { std::erase(m_ListenFortAreas, &fortArea); }

void FortManager::Refresh(const Ref<FortArea>& area) const {
  // An area may be gone by the time its turn comes. For an unknown `RID` the area is handed null.
  if (area) area->UpdateArea(FindFort(area->RID).get());
}

}  // namespace orbis
