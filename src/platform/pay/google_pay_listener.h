#pragma once

#include "platform/listener_proxy.h"

namespace orbis {

/// Turns the billing library's answers, on any thread, into pay results for the script's call table. An answer "OnX"
/// calls that function of the table with the table itself, whose sub-table "OnXResult" then holds the answer's values.
class GooglePayListener final : public ListenerProxy {
 public:
  static void Describe(TypeBuilder<GooglePayListener>& type);

  GooglePayListener();

  void PaySuccess(const std::string& purchaseData, const std::string& signature, const std::string& payload) const;
  void CheckSuccess(const std::string& purchaseData, const std::string& signature, const std::string& payload,
                    const std::string& productId) const;
  void PayFailed(int reasonId, const std::string& productId) const;
  void PayConsumeSuccess(const std::string& payload) const;
  void PayConsumeFailed() const;
  /// Answers that have come already still go to the table that they found.
  void Release() { m_LuaCallTable.Store(nullptr); }

 private:
  class Operation;
  class GooglePaySuccessOperation;
  class GoogleCheckSuccessOperation;
  class GooglePayFailedOperation;
  class GoogleConsumeSuccessOperation;
  class GoogleConsumeFailedOperation;

  void Dispatch(std::string_view method, const JavaArguments& arguments) override;
  template <class Kind, class... Values>
  void Push(const Values&... values) const;

  Locked<LuaTableRef> m_LuaCallTable;
};

}  // namespace orbis
