#pragma once
// The scenes this room builds, registered into the router's factory by the program's scene table.

class SceneFactoryTable;

// Replaces the stand-ins of the scene ids this room has built (table.Register<Scene>(id)).
void RegisterMinigameScenes(SceneFactoryTable& table);
