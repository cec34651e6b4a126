/*
 * Formats a line on the thread that logs it and queues it for one worker, which writes it to each
 * output. Two counters under `m_CountMutex`, lines put and lines written, let `Flush` know when
 * the worker has caught up. Lines still queued when the engine stops are kept aside and written by
 * the destructor.
 */
#include "core/log/log.h"

#include <fmt/chrono.h>

#include "core/log/log_streams.h"
#include "core/log/stack_text.h"
#include "engine/base/text.h"
#include "engine/scene/engine.h"

namespace orbis {
namespace {

using std::chrono::system_clock;

Log* SharedInstance() { return Engine::isRunning() ? CurrentServices().Find<Log>() : nullptr; }

system_clock::time_point Now() {
  return Engine::isRunning() ? Engine::current().systemClock().UtcNow() : system_clock::now();
}

}  // namespace

Log::Log(Path folder) : m_LogDir(std::move(folder)) {
  m_Outputs.push_back(std::make_unique<PrintStream>());
  m_Outputs.push_back(std::make_unique<FilesStream>(m_LogDir, Now));
}

Log::~Log() { Write(m_Unwritten); }

void Log::PrepareLogSystem() {
  // A second call changes nothing, so there is one writer per engine.
  if (SharedInstance()) return;
  Engine& engine = Engine::current();
  Log& log = engine.services().Provide<Log>(std::make_shared<Log>(engine.settings().persistentFolder / "log"));
  engine.stopping.Subscribe([&log] { log.m_Unwritten = log.m_Chan.Close(); });
  engine.workers().Run([&log] {
    while (const auto lines = log.m_Chan.Get()) {
      log.Write(*lines);
      {
        const std::scoped_lock lock(log.m_CountMutex);
        log.m_WrittenCount += lines->size();
      }
      log.m_Written.notify_all();
    }
  });
}

Path Log::Dir() {
  const Log* log = SharedInstance();
  return log ? log->m_LogDir : Path();
}

void Log::Flush(std::chrono::milliseconds patience) {
  Log* log = SharedInstance();
  if (!log) return;
  std::unique_lock lock(log->m_CountMutex);
  // A snapshot: lines put during the wait do not prolong it. Running out of patience is not
  // reported.
  const uint64_t put = log->m_PutCount;
  log->m_Written.wait_for(lock, patience, [&] { return log->m_WrittenCount >= put; });
}

std::string Log::FormatLog(std::string_view type, std::string_view trace, std::string_view format,
                           const std::vector<std::string>& args) {
  const system_clock::time_point now = Now();
  // Tenths of a millisecond: 0.0123 s becomes 123, printed as 0123.
  const auto fraction = now.time_since_epoch() % std::chrono::seconds(1) / std::chrono::microseconds(100);
  return fmt::format("{:%Y - %m - %d %H: %M:%S}.{:04} {}:{}\n{}", fmt::localtime(system_clock::to_time_t(now)),
                     fraction, type, FormatComposite(format, args), trace);
}

// A `deep` of 3 asks for 2 frames, and 0 passes -1.
std::string Log::GetStackInfo(int deep) { return StackText(2, deep <= 0 ? -1 : deep - 1); }

void Log::Put(std::string_view tag, Trace trace, const LogFormat& format, const std::vector<std::string>& args) {
  Log* log = SharedInstance();
  // Once the queue is closed, lines are dropped before any formatting.
  if (log && log->m_Chan.IsClose()) return;

  std::string stack = trace == Trace::None ? "" : fmt::format("{}:{}\n", format.file, format.line);
  if (trace == Trace::All) stack += StackText(2, -1);
  std::string line = FormatLog(tag, stack, format.text, args);
  if (log) {
    {
      const std::scoped_lock lock(log->m_CountMutex);
      // Counted after formatting, which may throw, and before queueing, so the written count
      // cannot overtake this one.
      ++log->m_PutCount;
    }
    log->m_Chan.Put(std::move(line));
  } else {
    PrintStream().Write(line);
  }
}

void Log::Write(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) {
    for (const auto& output : m_Outputs) {
      // Caught per output, so a failing file does not keep the line from the others or end the
      // worker.
      try {
        output->Write(line);
      } catch (const std::exception& error) {
        ReportLogFailure(error);
      }
    }
  }
}

}  // namespace orbis
