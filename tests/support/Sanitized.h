#pragma once
// The sanitizer builds, where whole-game and long minigame runs are too slow to be worth their time. GCC
// names them with __SANITIZE_ADDRESS__ / __SANITIZE_THREAD__; clang answers through __has_feature.

#if defined(__SANITIZE_ADDRESS__)
#define DW_ADDRESS_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define DW_ADDRESS_SANITIZED 1
#endif
#endif

#if defined(__SANITIZE_THREAD__)
#define DW_THREAD_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(thread_sanitizer)
#define DW_THREAD_SANITIZED 1
#endif
#endif

#if defined(DW_ADDRESS_SANITIZED) || defined(DW_THREAD_SANITIZED)
#define DW_SANITIZED 1
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
