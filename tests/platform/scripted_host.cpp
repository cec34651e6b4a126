/*
 * Turns calls on the platform's services into lines of text and keeps the callbacks that are
 * handed over, so that a test can compare the lines and then play the phone's side. MakeHost
 * builds one fake per service. They share the host through Recorder, whose Note formats the
 * arguments with the Show overloads and stores the line by Record. Android calls go another way:
 * ScriptedObject writes its own line, then looks up the answer by member name. Setting a listener
 * and reading a static field or a device property leave no line.
 */
#include "platform/scripted_host.h"

#include <fmt/ranges.h>

namespace orbis {
namespace {

using Text = const std::string&;

// Without a dot rfind gives npos, and npos + 1 wraps to 0, so the whole name stays.
std::string_view LastName(std::string_view className) { return className.substr(className.rfind('.') + 1); }

std::string Show(const JavaValue& value);
// Quotes set text apart from numbers and from null: '42' is not 42, and empty text is ''.
std::string Show(Text text) { return fmt::format("'{}'", text); }
std::string Show(std::monostate) { return "null"; }
std::string Show(const JavaHandle& handle);
std::string Show(const std::shared_ptr<JavaProxy>& proxy) {
  return proxy ? fmt::format("<{}>", LastName(proxy->interfaceName())) : "null";
}
// An int64_t gets the L of a Java long, so that 60000L and 60000 tell which type was passed; a
// bool reads true or false.
template <class Number>
requires std::is_arithmetic_v<Number> std::string Show(Number number) {
  return fmt::format("{}{}", number, std::is_same_v<Number, int64_t> ? "L" : "");
}
std::string Show(const std::variant<std::string, int>& setting) {
  return std::visit([](const auto& held) { return Show(held); }, setting);
}

// Sorting makes the text independent of the container's order: price 1.99 and item gems read
// {item='gems' price='1.99'}. No pairs give {}.
template <class Pairs>
std::string ShowPairs(const Pairs& pairs) {
  std::vector<std::string> texts;
  for (const auto& pair : pairs) texts.push_back(pair.first + "=" + Show(pair.second));
  std::sort(texts.begin(), texts.end());
  return fmt::format("{{{}}}", fmt::join(texts, " "));
}
std::string Show(const CustomerServiceSdk::Settings& settings) { return ShowPairs(settings); }
std::string Show(const AttributionSdk::EventValues& values) { return ShowPairs(values); }

// Puts the fields side by side without brackets, so a structure blends into the argument list
// around it: Pay with an order of 9 fields and a role of 7 reads as 16 arguments.
template <class... Values>
std::string ShowAll(const Values&... values) {
  return fmt::format("{}", fmt::join(std::vector<std::string>{Show(values)...}, ", "));
}

std::string Show(const ChannelOrderInfo& order) {
  return ShowAll(order.goodsID, order.goodsName, order.goodsDesc, order.quantifier, order.count, order.price,
                 order.amount, order.extrasParams, order.callbackUrl);
}
std::string Show(const ChannelRoleInfo& role) {
  return ShowAll(role.serverName, role.serverID, role.gameRoleID, role.gameRoleBalance, role.vipLevel,
                 role.gameRoleLevel, role.roleCreateTime);
}

// Base of the fakes: a name to begin their lines with, and a share in the host that keeps it alive
// as long as a fake is.
class Recorder {
 public:
  Recorder(std::shared_ptr<ScriptedHost> host, std::string_view name) : m_Host(std::move(host)), m_Name(name) {}
  const std::string& name() const { return m_Name; }

 protected:
  template <class... Values>
  void Note(std::string_view member, const Values&... values) const {
    const std::vector<std::string> texts{Show(values)...};
    m_Host->Record(fmt::format("{}.{}({})", m_Name, member, fmt::join(texts, ", ")));
  }

  std::shared_ptr<ScriptedHost> m_Host;
  std::string m_Name;
};

// Stands for an Android class and for an instance alike. liveHandles counts both, so a test can
// see whether the framework has let go of them.
class ScriptedObject final : public JavaObject, public Recorder {
 public:
  ScriptedObject(std::shared_ptr<ScriptedHost> host, std::string_view className)
      : Recorder(std::move(host), LastName(className)) {
    // The parameter host has been moved from by now; only m_Host may be used.
    ++m_Host->liveHandles;
  }
  ~ScriptedObject() override { --m_Host->liveHandles; }

  JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
    return Answer("", method, arguments);
  }
  JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) override {
    return Answer("static ", method, arguments);
  }
  JavaValue GetStatic(std::string_view field) override { return Lookup(field); }

 private:
  // Writes the call down before looking for its answer, so a call that is told to fail is in the
  // list too. A proxy among the arguments becomes the listener that CallListener reaches, in place
  // of the one before.
  JavaValue Answer(std::string_view kind, std::string_view method, const JavaArguments& arguments) {
    std::vector<std::string> texts;
    for (const JavaValue& argument : arguments) {
      texts.push_back(Show(argument));
      if (const auto* proxy = std::get_if<std::shared_ptr<JavaProxy>>(&argument)) m_Host->listener = *proxy;
    }
    m_Host->Record(fmt::format("{}{}.{}({})", kind, m_Name, method, fmt::join(texts, ", ")));
    return Lookup(method);
  }

  JavaValue Lookup(std::string_view member) const {
    // A test's answer goes before the built-in ones below, and may throw.
    if (const auto found = m_Host->answers.find(member); found != m_Host->answers.end()) return found->second();
    if (member == "currentActivity") return std::make_shared<ScriptedObject>(m_Host, "Activity");
    if (member == "getContentResolver") return std::make_shared<ScriptedObject>(m_Host, "ContentResolver");
    // An instance goes by its class's name, so calls on it read like RemotePush.registerPush().
    if (member == "getInstance") return std::make_shared<ScriptedObject>(m_Host, m_Name);
    return {};
  }
};

// The cast holds because the handles of this host are all made as ScriptedObject.
std::string Show(const JavaHandle& handle) {
  return handle ? fmt::format("<{}>", static_cast<ScriptedObject&>(*handle).name()) : "null";
}
// A type added to JavaValue needs a Show of its own; without one it can turn back into a JavaValue
// here and recurse without end.
std::string Show(const JavaValue& value) {
  return std::visit([](const auto& held) { return Show(held); }, value);
}

struct ScriptedBridge final : JavaBridge, Recorder {
  using Recorder::Recorder;
  JavaHandle FindClass(std::string_view className) override {
    return std::make_shared<ScriptedObject>(m_Host, className);
  }
  // Going through Call writes the line, such as GoogleHelper.new(<Activity>), and also catches a
  // listener among the arguments.
  JavaHandle New(std::string_view className, const JavaArguments& arguments) override {
    JavaHandle object = FindClass(className);
    object->Call("new", arguments);
    return object;
  }
};

// Reads the host's fields at the time of the call, so a test can change them while the game runs.
struct ScriptedDevice final : Device, Recorder {
  using Recorder::Recorder;
  SystemLanguage language() const override { return m_Host->language; }
  NetworkReachability reachability() const override { return m_Host->reachability; }
  std::vector<NetworkInterface> networkInterfaces() const override { return m_Host->interfaces; }
  std::string applicationIdentifier() const override { return "com.example.game"; }
  bool isDevelopmentBuild() const override { return false; }
  // The callback is kept even when the return value says that there is no id.
  bool RequestAdvertisingId(AdvertisingIdAnswer answer) override {
    Note("RequestAdvertisingId");
    m_Host->answerAdvertisingId = std::move(answer);
    return m_Host->hasAdvertisingId;
  }
};

struct ScriptedChannel final : ChannelSdk, Recorder {
  using Recorder::Recorder;
  void SetListener(std::shared_ptr<ChannelListener> listener) override { m_Host->channelListener = listener; }
  void Login() override { Note("Login"); }
  void Logout() override { Note("Logout"); }
  void Pay(const ChannelOrderInfo& order, const ChannelRoleInfo& role) override { Note("Pay", order, role); }
  void CreateRole(const ChannelRoleInfo& role) override { Note("CreateRole", role.gameRoleID); }
  void EnterGame(const ChannelRoleInfo& role) override { Note("EnterGame", role.gameRoleID); }
  void UpdateRole(const ChannelRoleInfo& role) override { Note("UpdateRole", role.gameRoleID); }
  void ExitGame() override { Note("ExitGame"); }
};

struct ScriptedCloud final : CloudMessaging, Recorder {
  using Recorder::Recorder;
  void CheckAndFixDependencies(std::function<void(DependencyStatus)> done) override {
    Note("CheckAndFixDependencies");
    m_Host->answerDependencies = std::move(done);
  }
  void SetTokenRegistrationOnInit(bool enabled) override { Note("SetTokenRegistrationOnInit", enabled); }
  void SetListener(std::shared_ptr<Listener> listener) override { m_Host->cloudListener = listener; }
};

struct ScriptedNotifications final : LocalNotifications, Recorder {
  using Recorder::Recorder;
  void Send(const LocalNotification& sent) override {
    const Color32 accent = Color32::From(sent.accent);
    // Three switches share one flag, true when all are on, and the icon and sound names are run
    // together, so '' means that both are empty. Actions are only counted.
    Note("Send", sent.id, sent.delayMilliseconds, sent.title, sent.body,
         fmt::format("#{:02x}{:02x}{:02x}{:02x}", accent.r, accent.g, accent.b, accent.a),
         sent.sound && sent.vibrate && sent.lights, sent.largeIcon + sent.soundName, sent.channel, sent.actions.size());
  }
  void Cancel(int id) override { Note("Cancel", id); }
  void ClearAll() override { Note("ClearAll"); }
};

struct ScriptedAttribution final : AttributionSdk, Recorder {
  using Recorder::Recorder;
  void SetDebug(bool debug) override { Note("SetDebug", debug); }
  void SetAppId(Text appId) override { Note("SetAppId", appId); }
  void SetAndroidId(Text androidId) override { Note("SetAndroidId", androidId); }
  void Start(Text devKey, Text objectName) override { Note("Start", devKey, objectName); }
  void SetCollectImei(bool collect) override { Note("SetCollectImei", collect); }
  void TrackEvent(Text name, Text value) override { Note("TrackEvent", name, value); }
  void TrackRichEvent(Text name, const EventValues& values) override { Note("TrackRichEvent", name, values); }
  void StopTracking(bool stop) override { Note("StopTracking", stop); }
};

struct ScriptedCrashReports final : CrashReportSdk, Recorder {
  using Recorder::Recorder;
  void SetDebugMode(bool debug) override { Note("SetDebugMode", debug); }
  void Init(Text appId) override { Note("Init", appId); }
  void SetUserId(Text userId) override { Note("SetUserId", userId); }
  void EnableExceptionHandler() override { Note("EnableExceptionHandler"); }
};

struct ScriptedCustomerService final : CustomerServiceSdk, Recorder {
  using Recorder::Recorder;
  void Install(Text key, Text domain, Text appId, const Settings& settings) override {
    Note("Install", key, domain, appId, settings);
  }
  void RegisterForNotifications() override { Note("RegisterForNotifications"); }
  void RequestUnreadMessagesCount(bool asynchronously) override { Note("RequestUnreadMessagesCount", asynchronously); }
  void ShowFAQs() override { Note("ShowFAQs"); }
  void ShowSingleFAQ(Text publishId) override { Note("ShowSingleFAQ", publishId); }
  void ShowConversation(const Settings& settings) override { Note("ShowConversation", settings); }
  void Login(const User& user) override { Note("Login", user.identifier, user.email, user.name); }
  void Logout() override { Note("Logout"); }
  void OnApplicationQuit() override { Note("OnApplicationQuit"); }
};

struct ScriptedWebView final : NativeWebView, Recorder {
  using Recorder::Recorder;
  ~ScriptedWebView() override { Note("Close"); }
  void Init(Options options) override {
    // Has to come before the move, after which the options' texts can no longer be relied on.
    Note("Init", options.transparent, options.userAgent);
    m_Host->webView = std::move(options);
  }
  void SetMargins(int left, int top, int right, int bottom) override { Note("SetMargins", left, top, right, bottom); }
  void SetVisibility(bool visible) override { Note("SetVisibility", visible); }
  void LoadURL(Text url) override { Note("LoadURL", url); }
  void EvaluateJS(Text script) override { Note("EvaluateJS", script); }
};

struct ScriptedWebViews final : WebViewFactory, Recorder {
  using Recorder::Recorder;
  std::unique_ptr<NativeWebView> CreateWebView() override { return std::make_unique<ScriptedWebView>(m_Host, m_Name); }
};

}  // namespace

// Works only on a host held by a shared_ptr; otherwise shared_from_this throws std::bad_weak_ptr.
// The names given here are what the lines begin with, save java, whose objects use their class
// names.
PlatformHost ScriptedHost::MakeHost() {
  const auto self = shared_from_this();
  return {.device = std::make_shared<ScriptedDevice>(self, "device"),
          .java = std::make_shared<ScriptedBridge>(self, "java"),
          .channel = std::make_shared<ScriptedChannel>(self, "channel"),
          .cloudMessaging = std::make_shared<ScriptedCloud>(self, "cloud"),
          .notifications = std::make_shared<ScriptedNotifications>(self, "notifications"),
          .attribution = std::make_shared<ScriptedAttribution>(self, "attribution"),
          .crashReports = std::make_shared<ScriptedCrashReports>(self, "crashes"),
          .customerService = std::make_shared<ScriptedCustomerService>(self, "support"),
          .webViews = std::make_shared<ScriptedWebViews>(self, "web")};
}

std::vector<std::string> ScriptedHost::TakeCalls() {
  const std::lock_guard lock(m_Mutex);
  return std::exchange(m_Calls, {});
}

// The lock lets calls come from several threads; it covers this list and nothing else of the host.
void ScriptedHost::Record(std::string call) {
  const std::lock_guard lock(m_Mutex);
  m_Calls.push_back(std::move(call));
}

// Gives the same value at each call until another Answer or Fail for that member replaces it.
void ScriptedHost::Answer(const std::string& member, JavaValue value) {
  answers[member] = [value] { return value; };
}

// Needs a listener to have been passed already. An exception that leaves Invoke would end the
// whole program, as it is on a thread of its own.
void ScriptedHost::CallListener(const std::string& method, const JavaArguments& arguments) const {
  OnAnotherThread([&] { listener->Invoke(method, arguments); });
}

}  // namespace orbis
