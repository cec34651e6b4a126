/*
 * Opens libcurl at run time and fills a table of its functions, which the rest of the HTTP code
 * calls through `Curl`. A missing library or function throws while loading, so no caller sees a
 * table with gaps.
 */
#include "engine/http/curl_library.h"

#include <dlfcn.h>

#include "engine/base/error.h"

namespace orbis {
namespace {

template <class Function>
void Resolve(void* library, Function*& function, const char* name) {
  // The field's type comes from curl's header, but nothing ties it to the name: a wrong pairing in
  // `Load` would compile and then call through the wrong signature.
  function = reinterpret_cast<Function*>(dlsym(library, name));
  if (!function) throw Error("libcurl has no {}", name);
}

CurlLibrary Load() {
  // The name of the library's interface, which it has kept through all its versions since 2006.
  void* library = dlopen("libcurl.so.4", RTLD_NOW | RTLD_LOCAL);
  if (!library) throw Error("cannot load libcurl: {}", dlerror());
  CurlLibrary curl;
  Resolve(library, curl.globalInit, "curl_global_init");
  Resolve(library, curl.free, "curl_free");
  Resolve(library, curl.slistAppend, "curl_slist_append");
  Resolve(library, curl.slistFreeAll, "curl_slist_free_all");
  Resolve(library, curl.easyInit, "curl_easy_init");
  Resolve(library, curl.easyCleanup, "curl_easy_cleanup");
  Resolve(library, curl.easySetopt, "curl_easy_setopt");
  Resolve(library, curl.easyGetinfo, "curl_easy_getinfo");
  Resolve(library, curl.easyPause, "curl_easy_pause");
  Resolve(library, curl.easyStrerror, "curl_easy_strerror");
  Resolve(library, curl.easyEscape, "curl_easy_escape");
  Resolve(library, curl.easyUnescape, "curl_easy_unescape");
  Resolve(library, curl.multiInit, "curl_multi_init");
  Resolve(library, curl.multiCleanup, "curl_multi_cleanup");
  Resolve(library, curl.multiAddHandle, "curl_multi_add_handle");
  Resolve(library, curl.multiRemoveHandle, "curl_multi_remove_handle");
  Resolve(library, curl.multiPerform, "curl_multi_perform");
  Resolve(library, curl.multiPoll, "curl_multi_poll");
  Resolve(library, curl.multiWakeup, "curl_multi_wakeup");
  Resolve(library, curl.multiInfoRead, "curl_multi_info_read");
  return curl;
}

}  // namespace

const CurlLibrary& Curl() {
  // Initialising a local static is thread-safe, and if `Load` throws, the next call tries again.
  // The library is never closed, so the pointers stay valid.
  static const CurlLibrary library = Load();
  return library;
}

}  // namespace orbis
