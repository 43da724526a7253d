#pragma once
// The display, GL driver, sound driver and D-Bus libraries keep allocations
// until they are unloaded at exit, which the leak checker of sanitizer builds
// cannot tell from a leak. Calls into them are made under a SystemCalls guard;
// the game's own code (and every headless run) stays fully checked.

// gcc and clang each have their own way to say "built with the address sanitizer".
#if defined(__SANITIZE_ADDRESS__)
#define SC_LEAK_CHECKED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define SC_LEAK_CHECKED 1
#endif
#endif
#if defined(SC_LEAK_CHECKED)
#include <sanitizer/lsan_interface.h>
#endif

namespace sc {

struct SystemCalls {
#if defined(SC_LEAK_CHECKED)
  SystemCalls() { __lsan_disable(); }
  ~SystemCalls() { __lsan_enable(); }
#else
  SystemCalls() {}  // user-provided, so a guard is never an "unused variable"
#endif
  SystemCalls(const SystemCalls&) = delete;
  SystemCalls& operator=(const SystemCalls&) = delete;
};

}  // namespace sc
