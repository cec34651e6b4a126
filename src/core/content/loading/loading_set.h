#pragma once

#include <vector>

#include "core/content/loading/loading_steps.h"

namespace orbis {

/// Runs loading steps side by side and sums up their progress. A step that is destroyed leaves the set.
class LoadingSet : public Component {
 public:
  /// The step must be an object of the engine, as every `MonoLoading` is.
  void AddLoading(ILoading& loading) { m_Loadings.emplace_back(&dynamic_cast<Object&>(loading)); }
  void Loading();
  bool IsDone() const;
  /// The mean of the steps', which for an empty set is not a number.
  float TotalProgress() const;
  /// Unloads the steps and forgets them.
  void Clear();

 private:
  std::vector<ILoading*> LiveSteps() const;

  std::vector<Ref<Object>> m_Loadings;
};

}  // namespace orbis
