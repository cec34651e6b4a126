#include "ui/debug/debug_log.h"

#include <thread>

#include "engine/canvas/text/text.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/engine.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"

namespace orbis {

void LogInfo::Describe(TypeBuilder<LogInfo>& type) {
  type.Field("logContent", &LogInfo::logContent)
      .Field("logStack", &LogInfo::logStack)
      .Field("logType", &LogInfo::logType)
      .Field("textComt", &LogInfo::textComt);
}

void UIDebugLog::Describe(TypeBuilder<UIDebugLog>& type) {
  type.Field("mIsGlobalCommand", &UIDebugLog::mIsGlobalCommand)
      .Field("mScrollRect", &UIDebugLog::mScrollRect)
      .Field("_itemPrefab", &UIDebugLog::_itemPrefab)
      .Property("mDataList", &UIDebugLog::mDataList)
      .StaticProperty("instance", &UIDebugLog::instance)
      .Method("Show", &UIDebugLog::Show)
      .Method("Hide", &UIDebugLog::Hide)
      .Method("ShowLog", &UIDebugLog::ShowLog)
      .Method("HandleMessage", &UIDebugLog::HandleMessage);
}

namespace {

/// Of the running engine.
struct Registration {
  Ref<UIDebugLog> instance;
};

}  // namespace

UIDebugLog* UIDebugLog::instance() { return Service<Registration>().instance.get(); }

void UIDebugLog::Awake() {
  if (Ref<UIDebugLog>& first = Service<Registration>().instance; !first) first = this;
  // The console calls on whatever thread wrote the line. A line of the main thread, where components wake, is added
  // at once; those of other threads wait here for it. The subscription ends before the component does.
  m_Subscription = Console::Subscribe(
      [this, pending = m_Pending, main = std::this_thread::get_id()](LogLevel level, std::string_view text) {
        const LogType type = level == LogLevel::Error     ? LogType::Error
                             : level == LogLevel::Warning ? LogType::Warning
                                                          : LogType::Log;
        if (std::this_thread::get_id() == main) return HandleMessage(std::string(text), "", type);
        const std::scoped_lock lock(pending->mutex);
        pending->lines.push_back({std::string(text), "", type, nullptr});
      });
  // Subscribed to the frame rather than updated, so that a hidden panel still hears of the error that shows it.
  Engine::current().On(FramePhase::Begin).Subscribe(*this, [this] { Drain(); });
}

void UIDebugLog::OnDestroy() { m_Subscription.reset(); }

void UIDebugLog::Drain() {
  std::vector<LogInfo> lines;
  {
    const std::scoped_lock lock(m_Pending->mutex);
    lines.swap(m_Pending->lines);
  }
  for (const LogInfo& line : lines) HandleMessage(line.logContent, line.logStack, line.logType);
}

void UIDebugLog::ShowLog(const std::string& logContent) {
  LogInfo line{logContent, "", LogType::Log, nullptr};
  line.textComt = AddLine(line);
  mDataList.push_back(std::move(line));
  if (!object().activeSelf()) Show();
}

void UIDebugLog::HandleMessage(const std::string& logContent, const std::string& logStack, LogType logType) {
  if (m_Adding) {
    // Something that a new line does wrote a line of its own: it comes next, not inside this one.
    const std::scoped_lock lock(m_Pending->mutex);
    m_Pending->lines.push_back({logContent, logStack, logType, nullptr});
    return;
  }
  const bool serious = logType == LogType::Error || logType == LogType::Assert || logType == LogType::Exception;
  if (serious && !object().activeSelf()) Show();
  AddLine(
      {serious ? "<color=#ff0000ff>" + logContent + logStack + "</color>" : logContent, logStack, logType, nullptr});
}

Text* UIDebugLog::AddLine(const LogInfo& line) {
  if (!_itemPrefab || !mScrollRect || !mScrollRect->content) return nullptr;
  m_Adding = true;
  struct Done {
    bool& adding;
    ~Done() { adding = false; }
  } const done{m_Adding};
  SceneObject& copy = Instantiate(*_itemPrefab, mScrollRect->content.get());
  copy.SetActive(true);
  copy.transform().SetLocalScale(Vector3(1));
  copy.transform().SetLocalPosition({});
  Text* text = copy.GetComponentInChildren<Text>(true);
  if (text) text->SetText(line.logContent);
  return text;
}

}  // namespace orbis
