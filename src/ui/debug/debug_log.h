#pragma once

#include <mutex>
#include <string>
#include <vector>

#include "engine/base/console.h"
#include "engine/canvas/controls/scroll_rect.h"

namespace orbis {

class Text;

enum class LogType { Error, Assert, Warning, Log, Exception };

/// One line of a `UIDebugLog`.
struct LogInfo {
  static void Describe(TypeBuilder<LogInfo>& type);

  std::string logContent;
  std::string logStack;
  LogType logType = LogType::Log;
  Ref<Text> textComt;
};

/// A panel that shows the console's lines, and comes up by itself for an error. A line of the main thread is added at
/// once; those written on other threads are added on the main thread as the next frame begins, and so is a line
/// written while one is being added.
class UIDebugLog : public Component {
 public:
  static void Describe(TypeBuilder<UIDebugLog>& type);

  /// The first that woke and still lives.
  static UIDebugLog* instance();

  void Show() { object().SetActive(true); }
  void Hide() { object().SetActive(false); }
  /// Adds a line of the script's, and shows the panel.
  void ShowLog(const std::string& logContent);
  void HandleMessage(const std::string& logContent, const std::string& logStack, LogType logType);

  bool mIsGlobalCommand = false;
  std::vector<LogInfo> mDataList;
  Ref<ScrollRect> mScrollRect;
  /// Copied for each line; the first text in it gets the words.
  Ref<SceneObject> _itemPrefab;

 private:
  struct Pending {
    std::mutex mutex;
    std::vector<LogInfo> lines;
  };

  void Awake() override;
  void OnDestroy() override;
  void Drain();
  Text* AddLine(const LogInfo& line);

  std::shared_ptr<Pending> m_Pending = std::make_shared<Pending>();
  Console::Subscription m_Subscription;
  bool m_Adding = false;
};

}  // namespace orbis
