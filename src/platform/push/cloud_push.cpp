#include "platform/push/cloud_push.h"
#include "core/objects/root_objects.h"

#include <atomic>

#include "core/log/gated_console.h"
#include "engine/scene/scene_object.h"
#include "platform/device_info.h"
#include "platform/sign_in/google_center.h"

namespace orbis {
namespace {

void LogMessage(const CloudMessage& message) {
  GatedConsole::Info("Received a new message");
  if (message.notification) {
    GatedConsole::Info("title: " + message.notification->title);
    GatedConsole::Info("body: " + message.notification->body);
  }
  if (!message.from.empty()) GatedConsole::Info("from: " + message.from);
  if (!message.link.empty()) GatedConsole::Info("link: " + message.link);
  if (!message.data.empty()) GatedConsole::Info("data:");
  for (const auto& [key, value] : message.data) GatedConsole::Info(fmt::format("  {}: {}", key, value));
}

}  // namespace

class CloudPushHandler::Session final : public CloudMessaging::Listener, public std::enable_shared_from_this<Session> {
 public:
  void OnDependenciesChecked(DependencyStatus result) {
    m_Gate.Pass([&] {
      status = result;
      if (result == DependencyStatus::Available) return Initialise();
      GatedConsole::Warning(fmt::format("The dependencies of cloud messaging were not resolved: {}", EnumName(result)));
    });
  }

  void OnTokenReceived(const std::string& token) override {
    m_Gate.Pass([&] {
      GatedConsole::Info("Received a registration token");
      DeviceInfo::values().CloudPushToken.Store(token);
    });
  }

  void OnMessageReceived(const CloudMessage& message) override {
    m_Gate.Pass([&] { LogMessage(message); });
  }

  void End() {
    const std::lock_guard lock(m_Mutex);
    m_Ended = true;
    if (supported) Host().cloudMessaging->SetListener(nullptr);
  }

  std::atomic<DependencyStatus> status = DependencyStatus::UnavailableOther;
  std::atomic<bool> supported = false;

 private:
  void Initialise() {
    const std::lock_guard lock(m_Mutex);
    if (m_Ended) return;
    GatedConsole::Info("Initialising cloud messaging");
    supported = true;
    Host().cloudMessaging->SetTokenRegistrationOnInit(true);
    Host().cloudMessaging->SetListener(shared_from_this());
    GatedConsole::Info("Cloud messaging is initialised");
  }

  AnswerGate m_Gate = PlatformGate();
  std::mutex m_Mutex;
  bool m_Ended = false;
};

CloudPushHandler& CloudPushHandler::Instance() { return RootObjects::Root().GetOrAddComponent<CloudPushHandler>(); }

CloudPushHandler::CloudPushHandler() : m_Session(std::make_shared<Session>()) {}

DependencyStatus CloudPushHandler::dependencyStatus() const { return m_Session->status; }

bool CloudPushHandler::IsSupported() const { return m_Session->supported; }

void CloudPushHandler::CheckInitCloudPush() {
  if (!GoogleBase::CheckGoogleService(false)) return;
  Host().cloudMessaging->CheckAndFixDependencies(
      [session = m_Session](DependencyStatus status) { session->OnDependenciesChecked(status); });
}

void CloudPushHandler::OnDestroy() { m_Session->End(); }

}  // namespace orbis
