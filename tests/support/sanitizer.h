#pragma once
// BURROW_ASAN is defined in a build with the address sanitizer, whose
// allocator keeps its own accounts (mallinfo2 tells nothing there).
#if defined(__SANITIZE_ADDRESS__)
#define BURROW_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BURROW_ASAN 1
#endif
#endif
