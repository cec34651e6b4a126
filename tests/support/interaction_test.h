#pragma once

#include <fmt/format.h>

#include "engine/canvas/events/event_system.h"
#include "engine/canvas/events/graphic_raycaster.h"
#include "support/canvas_test.h"
#include "support/player.h"

namespace orbis {

/// A canvas that pointers can hit, and a player in front of it.
class InteractionTest : public CanvasTest {
 protected:
  /// A control on a white box.
  template <class T>
  T& AddControl(Rect place, const Component* parent = nullptr) {
    return AddBox(place, kWhite, parent).object().template AddComponent<T>();
  }

  /// Notes `label`, with the event's argument after it, whenever the event is raised.
  template <class... P>
  void Watch(Event<P...>& event, const std::string& label) {
    event.Subscribe(
        [notes = m_Heard, label](P... values) { notes->push_back((label + ... + fmt::to_string(values))); });
  }
  /// What has been noted since the last time.
  std::vector<std::string> Heard() { return std::exchange(*m_Heard, {}); }

  GraphicRaycaster& tester = canvas().object().AddComponent<GraphicRaycaster>();
  Player player{[this] { Step(); }};

 private:
  std::shared_ptr<std::vector<std::string>> m_Heard = std::make_shared<std::vector<std::string>>();
};

}  // namespace orbis
