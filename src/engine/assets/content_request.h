#pragma once

#include <string>

#include "engine/base/console.h"
#include "engine/scene/operation.h"

namespace orbis {

/// Work on content that ends in a later frame, well or badly.
class ContentRequest : public AsyncOperation {
 public:
  /// Empty unless it has failed.
  const std::string& error() const { return m_Error; }

  /// Ends it; an error also goes to the console.
  void Finish(std::string error = {}) {
    m_Error = std::move(error);
    if (!m_Error.empty()) Console::Error(m_Error);
    Complete();
  }

  /// Runs its last step and ends it, with that step's error if it throws.
  template <class Step>
  void FinishWith(const Step& step) {
    std::string error;
    try {
      step();
    } catch (const std::exception& failure) {
      error = failure.what();
    }
    Finish(std::move(error));
  }

 private:
  std::string m_Error;
};

/// A request with a result, which is null until it has ended well.
template <class Result>
class RequestFor : public ContentRequest {
 public:
  Result result;
};

using AssetRequest = RequestFor<Ref<Object>>;

}  // namespace orbis
