#pragma once

namespace orbis {

/// The result of a payment, made on any thread and told to the scripts on the main one.
class IAPOperation {
 public:
  virtual ~IAPOperation() = default;
  virtual void DOIAPCallback() = 0;
};

}  // namespace orbis
