// Linked into every sanitized program.

// The leak checker of g++ 12 crashes on the thread-local storage of a graphics driver that was loaded at run time.
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }

extern "C" const char* __ubsan_default_options() { return "print_stacktrace=1"; }

// What the graphics driver and SDL keep for the life of the process would look leaked once they were unloaded.
extern "C" int dlclose(void*) { return 0; }
extern "C" const char* __lsan_default_suppressions() {
  return "leak:_dri.so\nleak:libEGL\nleak:libGLX\nleak:libdbus\n";
}
