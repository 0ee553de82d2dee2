#pragma once
// The story's named routines done by the behaviour classes themselves: each routine checks that the object
// it is handed is of the class the routine belongs to and calls that class's operation. An object of
// another class is logged and left alone. Installed by the game root; called on the thread that advances
// the world.

#include "game/world/StoryRoutines.h"

class BehaviourStoryRoutines : public StoryRoutines {
public:
    void PlaceAt19Of002(RTChara& object) override;
    void QueueErrandOf007(RTChara& object, int waitFrames) override;
    void StopAccompanyingOf020(RTChara& object) override;
    void StopAccompanyingOf021(RTChara& object) override;
    void StopAccompanyingOf022(RTChara& object) override;
    void PlaceAt17Of022(RTChara& object) override;
    void PlaceAt17Of182(RTChara& object) override;
    void PlaceAt10Of025(RTChara& object) override;
    void PlaceAt11Of025(RTChara& object) override;
    bool IsStep4Of030(RTChara& object) override;
    void StartAccompanyingOf036(RTChara& object) override;
    void ReturnToPlace19Of036(RTChara& object, int waitFrames) override;
    void SetDayPlaceOf323(RTChara& object, int place) override;
    void SetDayMotionOf323(RTChara& object, int motion) override;
    void MoveToPlace9Of341(RTChara& object) override;
    void RemoveOf341(RTChara& object) override;
    void QueueMailOf422(RTChara& object, int mail) override;
    void SetPhase1Of465(RTChara& object) override;
    void ClearPhaseOf465(RTChara& object) override;
};
