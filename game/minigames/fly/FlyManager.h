#pragma once
// Creates the flies of the spawn file when they are due. Its frame counts only the frames in which it was
// active, so the spawn frames count play, not the START banner. A task that only moves. Main thread only.

#include "engine/task/TovSingleTask.h"
#include "game/minigames/fly/FlyData.h"

#include <cstdint>
#include <vector>

class FlyList;

class FlyManager : public TovSingleTask {
public:
    void Setup(FlyData* data, FlyList* list) {
        mData = data;
        mList = list;
    }
    int Init() override { return 0; }
    void Execute() override;
    // The fly of the record, its Init run, appended to the list; nothing for an unknown type.
    void CreateFly(const FlySpawnRecord& record);

    int GetFrame() const { return frame; }

    bool active = false;
    int frame = 0;

private:
    FlyData* mData = nullptr;
    FlyList* mList = nullptr;
    std::vector<FlySpawnRecord> mDue;
};
