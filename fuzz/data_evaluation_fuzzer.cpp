#include <cstdlib>

#include "engine/base/error.h"
#include "engine/script/lua_vm.h"

// Whatever a save or a server's answer says, it ends in a value or an error, and leaves the game's state as it was.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static orbis::LuaVM lua;
  try {
    lua.EvaluateData({reinterpret_cast<const char*>(data), size}, "data");
  } catch (const orbis::Error&) {
    // Refusing the text is a sound answer.
  }
  if (lua.stackTop() != 0 || !lua.Find("leaked").isNil()) std::abort();
  return 0;
}
