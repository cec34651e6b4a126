// ThreadSanitizer cannot see how code that was built without it synchronises: libc's own lock around the time zone, and
// the guards of the test server library's local statics.
extern "C" const char* __tsan_default_suppressions() {
  return "race:tzset_internal\ncalled_from_lib:libcpp-httplib.so\n";
}
