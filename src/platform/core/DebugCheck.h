#pragma once
// A check of what the code itself must guarantee (an index from a table, a catalogue row, a
// state the caller was to set up), never of outside input, which keeps its logged, graceful
// handling. In the sanitizer build (CUBILOOM_DEBUG_CHECKS) a failed check names itself and
// stops the program; in release it compiles to nothing and the condition is not evaluated.
#include <cstdio>
#include <cstdlib>

#if defined(CUBILOOM_DEBUG_CHECKS)
#define CUBILOOM_CHECK(condition, message)                                                                           \
    ((condition) ? static_cast<void>(0)                                                                              \
                 : (std::fprintf(stderr, "%s:%d: check failed: %s (%s)\n", __FILE__, __LINE__, #condition, message), \
                    std::abort()))
#else
#define CUBILOOM_CHECK(condition, message) static_cast<void>(sizeof(condition))
#endif
