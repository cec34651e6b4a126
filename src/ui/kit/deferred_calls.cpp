/*
 * Puts off registered work until it is flushed: a dirty updater waits for its controller's Update,
 * which invokes it. The controller lists updaters by raw address, so an updater's destructor
 * strikes itself off, while the updater knows its controller through a weak pointer.
 */
#include "ui/kit/deferred_calls.h"

namespace orbis {

SnakeUpdater<void>::~SnakeUpdater() {
  if (SnakeUpdateController* joined = controller()) std::erase(joined->mUpdaterList, this);
}

SnakeUpdateController* SnakeUpdater<void>::controller() const {
  const auto joined = mController.lock();
  return joined ? *joined : nullptr;
}

void SnakeUpdater<void>::Register(KitAction<> action) {
  m_Guard.Check();
  if (std::find(mActionList.begin(), mActionList.end(), action) == mActionList.end()) {
    mActionList.push_back(std::move(action));
  }
}

void SnakeUpdater<void>::Remove(const KitAction<>& action) {
  m_Guard.Check();
  std::erase(mActionList, action);
}

void SnakeUpdater<void>::Clear() {
  m_Guard.Check();
  mActionList.clear();
}

void SnakeUpdater<void>::Invoke() {
  m_Guard.Run([&] {
    for (const KitAction<>& action : mActionList) (*action)();
  });
  // Reached only when all the work returned: after an exception the updater stays dirty, and the
  // next Update tries it again.
  mDirty = false;
}

void SnakeUpdater<void>::SetController(SnakeUpdateController* controller) {
  // Leaving comes first, so joining the same controller again moves the updater to the end of its
  // list.
  ReleaseControl();
  if (controller) controller->Register(*this);
  mController = controller ? controller->m_Self : nullptr;
}

void SnakeUpdater<void>::ReleaseControl() {
  if (SnakeUpdateController* joined = controller()) joined->Remove(*this);
}

void SnakeUpdateController::Register(SnakeUpdater<>& updater) {
  m_Guard.Check();
  if (std::find(mUpdaterList.begin(), mUpdaterList.end(), &updater) == mUpdaterList.end()) {
    mUpdaterList.push_back(&updater);
  }
}

void SnakeUpdateController::Remove(SnakeUpdater<>& updater) {
  m_Guard.Check();
  std::erase(mUpdaterList, &updater);
}

void SnakeUpdateController::Update() {
  m_Guard.Run([&] {
    for (SnakeUpdater<>* updater : mUpdaterList) {
      if (updater->is_dirty()) updater->Invoke();
    }
  });
}

}  // namespace orbis
