#pragma once
// The program's scene table: fills the router's factory with a stand-in for every scene id, then lets
// each scene room replace the ids it builds; and the story rules, which the program installs into the
// root's game state (the shell does not know them). Main thread only.

class SceneFactoryTable;

class GameRoot;

// Stand-ins for ids 0..23 (not 3), then the rooms' register functions in a fixed order.
void FillSceneTable(SceneFactoryTable& table);
// What the program gives each new root: the story rules in its game state and its scene table.
void SetUpRoot(GameRoot& root);
