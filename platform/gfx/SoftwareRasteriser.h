#pragma once
// What Mesa's software rasteriser (llvmpipe, the OpenGL driver of a machine without a graphics card and of
// every headless run) is told before it starts. Main thread, before the video subsystem starts.

namespace platform::gfx {

// The variable that sets how many rasteriser threads llvmpipe starts, and the value we give it.
inline constexpr const char* kRasteriserThreadsVariable = "LP_NUM_THREADS";
inline constexpr const char* kRasteriserThreads = "0";

// Has llvmpipe draw on the thread that flushes, with no rasteriser threads. With threads, Mesa 22.3 (Debian
// 12's) lets the flushing thread free a frame's fence as soon as it sees the fence's count complete, read
// without the fence's lock, while the rasteriser thread that completed it has yet to broadcast and unlock:
// that unlock then writes zeros into freed heap memory, and the heap fails later (a whole game under load
// died in malloc). Our frames are a few 640x480 pictures: one thread draws them at 60 frames a second (scaled
// up to a full screen they take most of a core, and the frame skip keeps the game's pace). A value already in
// the environment is kept (someone measuring the driver chose it). Other drivers ignore the variable.
void KeepSoftwareRasteriserOnOneThread();

} // namespace platform::gfx
