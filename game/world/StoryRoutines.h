#pragma once
// The named routines of single behaviour classes that the story rules call directly, one operation per
// routine, each taking the object it acts on (never null). The game state holds one replaceable object of
// this interface; DefaultStoryRoutines stands in until the behaviour classes provide their own, and tests
// install a recording one. Called on the thread that advances the world.

#include <array>

class RTChara;

class StoryRoutines {
public:
    virtual ~StoryRoutines() = default;

    virtual void PlaceAt19Of002(RTChara& object) = 0;
    virtual void QueueErrandOf007(RTChara& object, int waitFrames) = 0;
    virtual void StopAccompanyingOf020(RTChara& object) = 0;
    virtual void StopAccompanyingOf021(RTChara& object) = 0;
    // Shared by types 22 and 36.
    virtual void StopAccompanyingOf022(RTChara& object) = 0;
    virtual void PlaceAt17Of022(RTChara& object) = 0;
    virtual void PlaceAt17Of182(RTChara& object) = 0;
    virtual void PlaceAt10Of025(RTChara& object) = 0;
    virtual void PlaceAt11Of025(RTChara& object) = 0;
    virtual bool IsStep4Of030(RTChara& object) = 0;
    virtual void StartAccompanyingOf036(RTChara& object) = 0;
    virtual void ReturnToPlace19Of036(RTChara& object, int waitFrames) = 0;
    virtual void SetDayPlaceOf323(RTChara& object, int place) = 0;
    virtual void SetDayMotionOf323(RTChara& object, int motion) = 0;
    virtual void MoveToPlace9Of341(RTChara& object) = 0;
    virtual void RemoveOf341(RTChara& object) = 0;
    // mail 1..4: the four milestone mails of the mail sender.
    virtual void QueueMailOf422(RTChara& object, int mail) = 0;
    virtual void SetPhase1Of465(RTChara& object) = 0;
    virtual void ClearPhaseOf465(RTChara& object) = 0;
};

// Does nothing but log each routine the first time it is asked for, so that a missing behaviour shows in
// the log without flooding it. IsStep4Of030 reads the step from the object's state.
class DefaultStoryRoutines : public StoryRoutines {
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

private:
    enum Routine : int {
        kPlaceAt19Of002,
        kQueueErrandOf007,
        kStopAccompanyingOf020,
        kStopAccompanyingOf021,
        kStopAccompanyingOf022,
        kPlaceAt17Of022,
        kPlaceAt17Of182,
        kPlaceAt10Of025,
        kPlaceAt11Of025,
        kStartAccompanyingOf036,
        kReturnToPlace19Of036,
        kSetDayPlaceOf323,
        kSetDayMotionOf323,
        kMoveToPlace9Of341,
        kRemoveOf341,
        kQueueMailOf422,
        kSetPhase1Of465,
        kClearPhaseOf465,
        kRoutineCount,
    };
    void LogOnce(Routine routine, const char* name, const RTChara& object);

    std::array<bool, kRoutineCount> mLogged{};
};
