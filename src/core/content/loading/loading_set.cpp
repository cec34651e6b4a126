/*
 * Passes each call on to the steps that still exist, taking a fresh list from `LiveSteps` every
 * time.
 */
#include "core/content/loading/loading_set.h"

#include <algorithm>

namespace orbis {

std::vector<ILoading*> LoadingSet::LiveSteps() const {
  std::vector<ILoading*> steps;
  for (const Ref<Object>& loading : m_Loadings) {
    // A reference to a destroyed object tests as false, which is how such a step drops out.
    if (loading) steps.push_back(&dynamic_cast<ILoading&>(*loading));
  }
  return steps;
}

void LoadingSet::Loading() {
  for (ILoading* step : LiveSteps()) step->Load();
}

bool LoadingSet::IsDone() const {
  const std::vector<ILoading*> steps = LiveSteps();
  // True for an empty set.
  return std::all_of(steps.begin(), steps.end(), [](const ILoading* step) { return step->IsDone(); });
}

float LoadingSet::TotalProgress() const {
  const std::vector<ILoading*> steps = LiveSteps();
  float sum = 0;
  for (const ILoading* step : steps) sum += step->Progress();
  // Steps at 1, 0.5 and 0 give 0.5.
  return sum / steps.size();
}

void LoadingSet::Clear() {
  for (ILoading* step : LiveSteps()) step->UnLoad();
  m_Loadings.clear();
}

}  // namespace orbis
