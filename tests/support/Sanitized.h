#pragma once
// True in the sanitizer builds, where whole-game and long minigame runs are too slow to be worth their time.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
inline constexpr bool kSanitized = true;
#else
inline constexpr bool kSanitized = false;
#endif
