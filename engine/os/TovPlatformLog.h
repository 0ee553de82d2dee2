#pragma once
// Sends the platform layer's error lines to the engine log. The program entry calls it once at start,
// before other threads run.

void TovConnectPlatformLog();
