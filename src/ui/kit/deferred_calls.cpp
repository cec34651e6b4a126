#include "ui/kit/deferred_calls.h"

namespace orbis {

SnakeUpdater<void>::~SnakeUpdater() {
  if (mController) std::erase(mController->mUpdaterList, this);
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
  mDirty = false;
}

void SnakeUpdater<void>::SetController(SnakeUpdateController* controller) {
  if (mController) mController->Remove(*this);
  if (controller) controller->Register(*this);
  mController = controller;
}

void SnakeUpdater<void>::ReleaseControl() {
  if (mController) mController->Remove(*this);
}

SnakeUpdateController::~SnakeUpdateController() {
  for (SnakeUpdater<>* updater : mUpdaterList) updater->mController = nullptr;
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
