/*
 * Plays a building's timelines by name, looking for them below its "Timelines" object. Both Play
 * and Construction stop the direct children first, so a name with no director still ends what was
 * running there. Construction uses its director only as a template, and a building without
 * "Timelines" makes each action throw.
 */
#include "map/scene/test_building.h"

#include "core/scene/name_search.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/instantiate.h"
#include "engine/timeline/playable_director.h"

namespace orbis {

void TestBuilding::Describe(TypeBuilder<TestBuilding>& type) {
  type.Method("Stop", &TestBuilding::Stop)
      .Method("Idle", &TestBuilding::Idle)
      .Method("Construction", &TestBuilding::Construction)
      .Method("Upgrade", &TestBuilding::Upgrade)
      .Method("UpgradeComplete", &TestBuilding::UpgradeComplete)
      .Method("Produce", &TestBuilding::Produce)
      .Method("ProduceComplete", &TestBuilding::ProduceComplete)
      .NotExported();
}

Transform& TestBuilding::timelines() const {
  Transform* found = transform().Find("Timelines");
  if (!found) throw Error("the building \"{}\" has no child Timelines", name());
  return *found;
}

void TestBuilding::Stop() {
  // Walks a copy of the child list, so the loop does not depend on the list staying unchanged
  // while directors stop.
  for (const Transform* child : std::vector(timelines().children())) {
    if (auto* director = child->object().GetComponent<PlayableDirector>()) director->Stop();
  }
}

void TestBuilding::Play(std::string_view name) {
  Stop();
  if (auto* director = FindComponentAtPath<PlayableDirector>(timelines(), name)) director->Play();
}

void TestBuilding::Construction() {
  Stop();
  const auto* original = FindComponentAtPath<PlayableDirector>(timelines(), "Construction");
  if (!original) return;
  PlayableDirector& copy = Instantiate(*original, &timelines());
  // Drops the original's own scale and offset, so the copy sits at the origin of Timelines; its
  // rotation is left alone.
  copy.transform().SetLocalScale(Vector3(1));
  copy.transform().SetLocalPosition({});
  copy.Play();
}

}  // namespace orbis
