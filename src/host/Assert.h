#pragma once
// BAIZORA_ASSERT: a programmer error inside the engine (an absent Ref dereferenced, an index out of
// range, a parent cycle, a wrong downcast) stops debug and sanitizer builds at once with the place
// and the condition. Release builds compile it away. Content and settings errors are never asserts.
#include <cstdio>
#include <cstdlib>

#ifdef NDEBUG
#define BAIZORA_ASSERT(condition, what) ((void)0)
#else
#define BAIZORA_ASSERT(condition, what)                                                            \
    ((condition) ? (void)0                                                                         \
                 : (std::fprintf(stderr, "%s:%d: assertion failed: %s (%s)\n", __FILE__, __LINE__, \
                                 #condition, what),                                                \
                    std::abort()))
#endif
