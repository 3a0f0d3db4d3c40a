// What the thread sanitizer is to make of the libraries that come built without it. Its runtime
// reads this as the program starts.

/// The thread sanitizer sees none of the HTTP library's own memory accesses nor its atomics, but it
/// does see the memory functions that the library calls. So the table of request methods that the
/// library fills as it parses its first request, and reads after a check of its own when it parses
/// any later one, looked like a race between two connections' threads. The calls that the library
/// makes itself are left out like the rest of it; what our handlers do on its threads is still
/// checked.
extern "C" const char* __tsan_default_suppressions() {
  return "called_from_lib:libcpp-httplib.so\n";
}
