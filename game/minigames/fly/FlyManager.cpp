/*
 * Each active frame takes the records due at the current frame, builds their flies and advances
 * the frame.
 */
#include "game/minigames/fly/FlyManager.h"

#include "game/minigames/fly/FlyList.h"
#include "game/minigames/fly/FlyTypes.h"

void FlyManager::Execute() {
    if (!active || mData == nullptr)
        return;
    mData->TakeDue(frame, mDue);
    for (const FlySpawnRecord& record : mDue)
        CreateFly(record);
    ++frame;
}

void FlyManager::CreateFly(const FlySpawnRecord& record) {
    std::unique_ptr<FlyBase> fly = CreateFlyOfType(record.type, record.args);
    // Without a list, the new fly is dropped.
    if (!fly || mList == nullptr)
        return;
    static_cast<void>(fly->Init());
    mList->Add(std::shared_ptr<FlyBase>(std::move(fly)));
}
