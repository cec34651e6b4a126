#include "platform/pay/google_pay_listener.h"
#include "core/lua/co_call_runner.h"
#include "core/lua/lua_host.h"

#include "core/log/gated_console.h"
#include "core/lua/lua_table_expand.h"
#include "engine/reflect/type_builder.h"
#include "platform/host/java_classes.h"

namespace orbis {

using TextArgument = const std::string&;

class GooglePayListener::Operation : public IAPOperation {
 public:
  using Fields = std::vector<std::pair<std::string_view, LuaValue>>;

  /// A purchase success alone runs without asking which thread it is on.
  enum class ThreadCheck { Warn, Skip };

  Operation(LuaTableRef callTable, std::string functionName, Fields fields, ThreadCheck check = ThreadCheck::Warn)
      : m_CallTable(std::move(callTable)),
        m_FunctionName(std::move(functionName)),
        m_Fields(std::move(fields)),
        m_Check(check) {}

  void DOIAPCallback() override {
    if (m_Check == ThreadCheck::Warn && !LuaHost::IsMainThread()) {
      GatedConsole::Warning("这不是主线程啊！！！！！！！！！！");
    }
    if (!m_CallTable) return;
    const auto function = m_CallTable.Get<LuaFunctionRef>(m_FunctionName);
    if (!function) return;

    const LuaTableRef result = LuaTableExpand::GetCreateTable(m_CallTable, m_FunctionName + "Result");
    LuaTableExpand::Clear(result);
    for (const auto& field : m_Fields) result.Set(field.first, field.second);
    CoCallRunner::instance().LuaCoCall(function, m_CallTable);
  }

 private:
  LuaTableRef m_CallTable;
  std::string m_FunctionName;
  Fields m_Fields;
  ThreadCheck m_Check;
};

class GooglePayListener::GooglePaySuccessOperation final : public Operation {
 public:
  GooglePaySuccessOperation(const LuaTableRef& table, TextArgument purchaseData, TextArgument signature,
                            TextArgument payload)
      : Operation(table, "OnPaySuccess",
                  {{"purchaseData", purchaseData}, {"signature", signature}, {"payload", payload}}, ThreadCheck::Skip) {
  }
};

class GooglePayListener::GoogleCheckSuccessOperation final : public Operation {
 public:
  GoogleCheckSuccessOperation(const LuaTableRef& table, TextArgument purchaseData, TextArgument signature,
                              TextArgument payload, TextArgument productId)
      : Operation(table, "OnCheckSuccess",
                  {{"purchaseData", purchaseData},
                   {"signature", signature},
                   {"payload", payload},
                   {"productId", productId}}) {}
};

class GooglePayListener::GooglePayFailedOperation final : public Operation {
 public:
  GooglePayFailedOperation(const LuaTableRef& table, int reasonId, TextArgument productId)
      : Operation(table, "OnPayFailed", {{"reasonId", reasonId}, {"productId", productId}}) {}
};

class GooglePayListener::GoogleConsumeSuccessOperation final : public Operation {
 public:
  GoogleConsumeSuccessOperation(const LuaTableRef& table, TextArgument payload)
      : Operation(table, "OnConsumeSuccess", {{"payload", payload}}) {}
};

class GooglePayListener::GoogleConsumeFailedOperation final : public Operation {
 public:
  explicit GoogleConsumeFailedOperation(const LuaTableRef& table) : Operation(table, "OnConsumeFailed", {}) {}
};

void GooglePayListener::Describe(TypeBuilder<GooglePayListener>& type) {
  DescribeLocked<&GooglePayListener::m_LuaCallTable>(type, "luaCallTable");
  type.Constructor<>()
      .Method("PaySuccess", &GooglePayListener::PaySuccess)
      .Method("CheckSuccess", &GooglePayListener::CheckSuccess)
      .Method("PayFailed", &GooglePayListener::PayFailed)
      .Method("PayConsumeSuccess", &GooglePayListener::PayConsumeSuccess)
      .Method("PayConsumeFailed", &GooglePayListener::PayConsumeFailed)
      .Method("Release", &GooglePayListener::Release);
}

GooglePayListener::GooglePayListener() : ListenerProxy(kJavaGooglePayListener) {}

template <class Kind, class... Values>
void GooglePayListener::Push(const Values&... values) const {
  CoCallRunner::instance().PushIapOperation(std::make_shared<Kind>(m_LuaCallTable.Load(), values...));
}

void GooglePayListener::PaySuccess(TextArgument purchaseData, TextArgument signature, TextArgument payload) const {
  Push<GooglePaySuccessOperation>(purchaseData, signature, payload);
}

void GooglePayListener::CheckSuccess(TextArgument purchaseData, TextArgument signature, TextArgument payload,
                                     TextArgument productId) const {
  Push<GoogleCheckSuccessOperation>(purchaseData, signature, payload, productId);
}

void GooglePayListener::PayFailed(int reasonId, TextArgument productId) const {
  Push<GooglePayFailedOperation>(reasonId, productId);
}

void GooglePayListener::PayConsumeSuccess(TextArgument payload) const {
  GatedConsole::Info("pay ConsumeSuccess");
  Push<GoogleConsumeSuccessOperation>(payload);
}

void GooglePayListener::PayConsumeFailed() const {
  GatedConsole::Info("pay Consumefailed");
  Push<GoogleConsumeFailedOperation>();
}

void GooglePayListener::Dispatch(std::string_view method, const JavaArguments& arguments) {
  const auto text = [&](size_t index) { return TextAt(arguments, index); };
  if (method == "PaySuccess") return PaySuccess(text(0), text(1), text(2));
  if (method == "CheckSuccess") return CheckSuccess(text(0), text(1), text(2), text(3));
  if (method == "PayFailed") return PayFailed(IntAt(arguments, 0), text(1));
  if (method == "PayConsumeSuccess") return PayConsumeSuccess(text(0));
  if (method == "PayConsumeFailed") return PayConsumeFailed();
  ThrowUnknownMethod(method);
}

}  // namespace orbis
