#include "platform/platform.h"

#include "core/crypto/digest.h"
#include "engine/base/console.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/services.h"
#include "platform/host/desktop/desktop_host.h"

namespace orbis {

PlatformHost& Host() {
  Services& services = CurrentServices();
  PlatformHost* host = services.Find<PlatformHost>();
  return host ? *host : services.Provide<PlatformHost>(std::make_shared<PlatformHost>(MakeDesktopHost()));
}

AnswerGate PlatformGate() { return Service<AnswerGate>(); }

void SendSceneMessage(std::string_view objectName, std::string_view method, const std::string& text) {
  SceneObject* receiver = SceneObject::Find(objectName);
  if (!receiver || !receiver->SendMessage(method, text)) {
    Console::Warning(fmt::format("the message {} to {} has no receiver", method, objectName));
  }
}

std::string HideAccount(std::string_view account) { return ToHex(Md5(account)); }

}  // namespace orbis
