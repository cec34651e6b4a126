/*
 * Imitates a few Java classes with a table that maps a class and a member name to a function. An
 * object holds nothing but its class name; instance calls, static calls and field reads all search
 * the table for that pair and run what they find. A class or member without a row throws.
 */
#include "platform/host/desktop/desktop_bridge.h"

#include <SDL.h>

#include "core/crypto/digest.h"
#include "engine/base/console.h"
#include "platform/host/desktop/desktop_device.h"
#include "platform/host/java_classes.h"

namespace orbis {
namespace {

constexpr std::string_view kActivity = "android.app.Activity";

// Declared ahead because a function in the table calls it, while its definition reads the table.
JavaHandle MakeObject(std::string_view className);

/// Salted for each use, so that it can be matched neither with the machine's own id nor with the other use.
std::string MachineHash(std::string_view use) {
  // Nothing random goes in, so the same use on the same machine gives the same 32 digits at every
  // run.
  return ToHex(Md5(fmt::format("orbis {} {}", use, DesktopDevice().machineId())));
}

JavaValue CopyToClipboard(const JavaArguments& arguments) {
  // The text comes second; the first argument is the activity, which has no use here.
  const auto text = JavaCast<std::string>(arguments.at(1));
  // Without SDL's video part there is no clipboard to ask. Either failure is only logged, so the
  // calling script goes on.
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0) {
    Console::Warning("there is no clipboard to copy to");
  }
  return {};
}

// Reports the failure before the call returns, so that a script waiting for the log-in gets its
// answer. A null listener is passed over.
JavaValue FailFacebookLogin(const JavaArguments& arguments) {
  if (const auto listener = JavaCast<std::shared_ptr<JavaProxy>>(arguments.at(0))) {
    listener->Invoke("OnFBLoginFailed", {});
  }
  return {};
}

JavaValue Nothing(const JavaArguments&) { return {}; }

// Methods and static fields share this form. The answer is a plain function pointer, so the
// lambdas in the table can capture nothing.
struct Member {
  std::string_view className;
  std::string_view name;
  JavaValue (*answer)(const JavaArguments&);
};

// One row is enough for a class to exist; a new member of a known class needs only a row of its
// own.
constexpr Member kMembers[] = {
    {kJavaPlayer, "currentActivity", [](const JavaArguments&) -> JavaValue { return MakeObject(kActivity); }},
    {kActivity, "getContentResolver", Nothing},
    {kJavaSecureSettings, "getString",
     [](const JavaArguments&) -> JavaValue { return MachineHash("android_id").substr(0, 16); }},
    // Below every level there is: this is no Android at all.
    {kJavaBuildVersion, "SDK_INT", [](const JavaArguments&) -> JavaValue { return 0; }},
    {kJavaDeviceInfo, "getUdid", [](const JavaArguments&) -> JavaValue { return MachineHash("udid"); }},
    {kJavaDeviceInfo, "is64BitImpl", [](const JavaArguments&) -> JavaValue { return sizeof(void*) == 8; }},
    {kJavaDeviceInfo, "SetCopyText", CopyToClipboard},
    {kJavaGoogleUtils, "checkPlayServices", [](const JavaArguments&) -> JavaValue { return false; }},
    {kJavaFacebookHelper, "InitFacebook", Nothing},
    {kJavaFacebookHelper, "LoginFB", FailFacebookLogin},
    {kJavaFacebookHelper, "getFBId", Nothing},
};

class DesktopObject final : public JavaObject {
 public:
  explicit DesktopObject(std::string_view className) : m_ClassName(className) {}

  JavaValue Call(std::string_view method, const JavaArguments& arguments) override {
    for (const Member& member : kMembers) {
      if (member.className == m_ClassName && member.name == method) return member.answer(arguments);
    }
    throw Error("the desktop has no {}.{}", m_ClassName, method);
  }
  JavaValue CallStatic(std::string_view method, const JavaArguments& arguments) override {
    return Call(method, arguments);
  }
  // A field is a row that gets no arguments, as "SDK_INT" and "currentActivity" do.
  JavaValue GetStatic(std::string_view field) override { return Call(field, {}); }

 private:
  std::string_view m_ClassName;
};

JavaHandle MakeObject(std::string_view className) {
  for (const Member& member : kMembers) {
    // Passes on the table's name, not the caller's: the object keeps only a view, and the table's
    // text lasts as long as the program.
    if (member.className == className) return std::make_shared<DesktopObject>(member.className);
  }
  throw Error("the desktop has no class {}", className);
}

}  // namespace

JavaHandle DesktopBridge::FindClass(std::string_view className) { return MakeObject(className); }

}  // namespace orbis
