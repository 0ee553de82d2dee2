#pragma once
// The program's scene table: fills the router's factory with a stand-in for every scene id, then lets
// each scene room replace the ids it builds. Main thread only.

class SceneFactoryTable;

// Stand-ins for ids 0..23 (not 3), then the rooms' register functions in a fixed order.
void FillSceneTable(SceneFactoryTable& table);
