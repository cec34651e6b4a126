/*
 * Prepares the log system when the component starts, and registers five methods by name, each of
 * which writes one fixed line through a different function of `Log`, so that every level can be
 * tried on its own.
 */
#include "core/log/test_log.h"

#include "core/log/log.h"
#include "engine/reflect/type_builder.h"

namespace orbis {

void TestLog::Describe(TypeBuilder<TestLog>& type) {
  type.Method("LogFunc", &TestLog::LogFunc)
      .Method("WarnFunc", &TestLog::WarnFunc)
      .Method("ErrorFunc", &TestLog::ErrorFunc)
      .Method("PanicFunc", &TestLog::PanicFunc)
      .Method("DebugFunc", &TestLog::DebugFunc);
}

void TestLog::LogFunc() { Log::Info("This is a info log"); }
void TestLog::WarnFunc() { Log::Warn("This is a warning log"); }
void TestLog::ErrorFunc() { Log::Erro("This is a error log"); }
void TestLog::PanicFunc() { Log::Panic("This is a panic log"); }
void TestLog::DebugFunc() { Log::Debug("This is a debug log"); }

void TestLog::Start() { Log::PrepareLogSystem(); }

}  // namespace orbis
