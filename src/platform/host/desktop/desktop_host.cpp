/*
 * Assembles the services that the platform wrappers use on a Linux desktop: a device and a Java
 * bridge of its own, and empty implementations for the rest. Where an interface has a way to
 * report failure, such as a listener or a callback, the empty implementation uses it at once, on
 * the caller's thread and before the call returns. Requests without one log a warning or do
 * nothing. MakeDesktopHost fills every member of PlatformHost, so none of them is null.
 */
#include "platform/host/desktop/desktop_host.h"

#include "engine/base/console.h"
#include "platform/host/desktop/desktop_bridge.h"
#include "platform/host/desktop/desktop_device.h"

namespace orbis {
namespace {

std::string Absent(std::string_view service) { return fmt::format("the desktop has no {}", service); }

// Login and Pay each end in a failure call to the listener, so a caller waiting for an outcome
// gets one. Without a listener both do nothing.
class NoChannel final : public ChannelSdk {
 public:
  void SetListener(std::shared_ptr<ChannelListener> listener) override { m_Listener = std::move(listener); }
  void Login() override {
    // The local copy keeps the listener alive through its own callback, even if that callback
    // calls SetListener and so replaces m_Listener.
    if (const auto listener = m_Listener) {
      listener->onLoginFailed(std::make_shared<ChannelErrorMessage>(ChannelErrorMessage{Absent("channel SDK")}));
    }
  }
  void Pay(const ChannelOrderInfo& order, const ChannelRoleInfo&) override {
    if (const auto listener = m_Listener) {
      // The order's own id and extras go back with the failure, so the listener can tell which
      // order it concerns; the first field stays empty because no purchase took place.
      listener->onPayFailed(
          std::make_shared<ChannelPayResult>(ChannelPayResult{"", order.cpOrderID, order.extrasParams}));
    }
  }
  void Logout() override {}
  void CreateRole(const ChannelRoleInfo&) override {}
  void EnterGame(const ChannelRoleInfo&) override {}
  void UpdateRole(const ChannelRoleInfo&) override {}
  void ExitGame() override {}

 private:
  std::shared_ptr<ChannelListener> m_Listener;
};

class NoCloudMessaging final : public CloudMessaging {
 public:
  // Answers within the call, so `done` must hold a function: calling an empty std::function throws
  // std::bad_function_call.
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    done(DependencyStatus::UnavailableMissing);
  }
  void SetTokenRegistrationOnInit(bool) override {}
  // The listener is dropped and not stored, as no token or message will ever come.
  void SetListener(std::shared_ptr<Listener>) override {}
};

class NoNotifications final : public LocalNotifications {
 public:
  void Send(const LocalNotification&) override { Console::Warning(Absent("notification service")); }
  void Cancel(int) override {}
  void ClearAll() override {}
};

class NoAttribution final : public AttributionSdk {
 public:
  void Start(const std::string&, const std::string&) override { Console::Warning(Absent("attribution SDK")); }
  void SetDebug(bool) override {}
  void SetAppId(const std::string&) override {}
  void SetAndroidId(const std::string&) override {}
  void SetCollectImei(bool) override {}
  void TrackEvent(const std::string&, const std::string&) override {}
  void TrackRichEvent(const std::string&, const EventValues&) override {}
  void StopTracking(bool) override {}
};

class NoCrashReports final : public CrashReportSdk {
 public:
  void Init(const std::string&) override { Console::Warning(Absent("crash-report SDK")); }
  void SetDebugMode(bool) override {}
  void SetUserId(const std::string&) override {}
  void EnableExceptionHandler() override {}
};

class NoCustomerService final : public CustomerServiceSdk {
 public:
  void ShowFAQs() override { WarnOfAbsence(); }
  void ShowSingleFAQ(const std::string&) override { WarnOfAbsence(); }
  void ShowConversation(const Settings&) override { WarnOfAbsence(); }
  void Install(const std::string&, const std::string&, const std::string&, const Settings&) override {}
  void RegisterForNotifications() override {}
  void RequestUnreadMessagesCount(bool) override {}
  void Login(const User&) override {}
  void Logout() override {}
  void OnApplicationQuit() override {}

 private:
  static void WarnOfAbsence() { Console::Warning(Absent("customer-service SDK")); }
};

class NoWebView final : public NativeWebView {
 public:
  // Only onError is kept; the other callbacks are destroyed with `options`, since no page ever
  // starts, loads or sends a message. A second Init replaces the handler.
  void Init(Options options) override { m_OnError = std::move(options.onError); }
  void LoadURL(const std::string&) override {
    // Before Init, or when Init got no onError, the handler is empty and the load fails silently.
    if (m_OnError) m_OnError(Absent("web view"));
  }
  void SetMargins(int, int, int, int) override {}
  void SetVisibility(bool) override {}
  void EvaluateJS(const std::string&) override {}

 private:
  Callback m_OnError;
};

class NoWebViews final : public WebViewFactory {
 public:
  std::unique_ptr<NativeWebView> CreateWebView() override { return std::make_unique<NoWebView>(); }
};

}  // namespace

PlatformHost MakeDesktopHost() {
  // Designated initializers must follow the order in which PlatformHost declares its members, so a
  // new member goes in at the same place here.
  return {.device = std::make_shared<DesktopDevice>(),
          .java = std::make_shared<DesktopBridge>(),
          .channel = std::make_shared<NoChannel>(),
          .cloudMessaging = std::make_shared<NoCloudMessaging>(),
          .notifications = std::make_shared<NoNotifications>(),
          .attribution = std::make_shared<NoAttribution>(),
          .crashReports = std::make_shared<NoCrashReports>(),
          .customerService = std::make_shared<NoCustomerService>(),
          .webViews = std::make_shared<NoWebViews>()};
}

}  // namespace orbis
