#pragma once

#include <mutex>
#include <thread>

#include "platform/host/platform_host.h"

namespace orbis {

/// A phone that writes down every call made to it and answers as the test tells it to.
///
/// Calls read like "GoogleHelper.loginGoogle('id')": Android classes go by their last name, handles and listeners
/// stand in angle brackets.
class ScriptedHost : public std::enable_shared_from_this<ScriptedHost> {
 public:
  PlatformHost MakeHost();

  /// The calls since the last time that this was asked.
  std::vector<std::string> TakeCalls();
  void Record(std::string call);
  /// For the Android members of that name, whatever their class. Others answer null.
  void Answer(const std::string& member, JavaValue value);
  template <class Fault>
  void Fail(const std::string& member, Fault fault) {
    answers[member] = [fault]() -> JavaValue { throw fault; };
  }
  /// Calls the listener that was passed last from a thread of its own, and waits until that has returned.
  void CallListener(const std::string& method, const JavaArguments& arguments = {}) const;

  SystemLanguage language = SystemLanguage::English;
  NetworkReachability reachability = NetworkReachability::NotReachable;
  std::vector<NetworkInterface> interfaces;
  bool hasAdvertisingId = true;
  std::map<std::string, std::function<JavaValue()>, std::less<>> answers;

  // What the framework has handed over.
  int liveHandles = 0;
  std::shared_ptr<JavaProxy> listener;
  Device::AdvertisingIdAnswer answerAdvertisingId;
  std::function<void(DependencyStatus)> answerDependencies;
  std::shared_ptr<CloudMessaging::Listener> cloudListener;
  std::shared_ptr<ChannelListener> channelListener;
  NativeWebView::Options webView;

 private:
  std::mutex m_Mutex;
  std::vector<std::string> m_Calls;
};

template <class Work>
void OnAnotherThread(Work&& work) {
  std::thread(std::forward<Work>(work)).join();
}

}  // namespace orbis
