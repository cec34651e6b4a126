#pragma once

#include <curl/curl.h>

namespace orbis {

/// libcurl's functions, loaded by the first caller rather than with the program: the library brings a score of others
/// for its protocols and logins, and a program that starts without touching the network need not wait for them.
struct CurlLibrary {
  decltype(&curl_global_init) globalInit;
  decltype(&curl_free) free;
  decltype(&curl_slist_append) slistAppend;
  decltype(&curl_slist_free_all) slistFreeAll;
  decltype(&curl_easy_init) easyInit;
  decltype(&curl_easy_cleanup) easyCleanup;
  decltype(&curl_easy_setopt) easySetopt;
  decltype(&curl_easy_getinfo) easyGetinfo;
  decltype(&curl_easy_pause) easyPause;
  decltype(&curl_easy_strerror) easyStrerror;
  decltype(&curl_easy_escape) easyEscape;
  decltype(&curl_easy_unescape) easyUnescape;
  decltype(&curl_multi_init) multiInit;
  decltype(&curl_multi_cleanup) multiCleanup;
  decltype(&curl_multi_add_handle) multiAddHandle;
  decltype(&curl_multi_remove_handle) multiRemoveHandle;
  decltype(&curl_multi_perform) multiPerform;
  decltype(&curl_multi_poll) multiPoll;
  decltype(&curl_multi_wakeup) multiWakeup;
  decltype(&curl_multi_info_read) multiInfoRead;
};

/// Loads the library on the first call, from any thread. Throws if it cannot be loaded.
const CurlLibrary& Curl();

}  // namespace orbis
