/*
 * Tests TovGUIManagerBase on its own with ManagedPart, a part that queues whatever codes a test
 * puts into `next` at its next update. Manager::Update updates each enabled part, gathers the
 * queued codes, sorts them by code with ids in ascending order among equal codes, and hands them
 * to the callback. The tests cover several cases: registration and removal, parts and managers
 * destroyed in either order, the switches for updating and drawing, and callbacks that replace
 * themselves or destroy the manager during delivery.
 */
#include "GuiRecorder.h"

#include "engine/gui/TovGUIManagerBase.h"
#include "engine/gui/TovGUIParts.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using guitest::Pair;
using guitest::Pairs;
using guitest::Recorder;

namespace {

// A part that queues the codes it is told to in its next update and records its updates and draws.
class ManagedPart : public TovGUIParts {
public:
    // Counts every update, including ones a test calls directly rather than through the manager.
    void Update() override {
        ++updates;
        for (int code : next) {
            QueueEvent(code);
        }
        // Cleared so that the codes are queued in one update only, not again every frame.
        next.clear();
        // The hook lets a test act on other parts or the manager in the middle of the manager's
        // update loop.
        if (onUpdate) {
            onUpdate();
        }
    }
    void Draw() override {
        if (drawLog != nullptr) {
            // Records the id under which the part is registered, so a test can check the order in
            // which the manager draws its parts.
            drawLog->push_back(GetId());
        }
    }

    std::vector<int> next;
    int updates = 0;
    std::vector<int>* drawLog = nullptr;
    std::function<void()> onUpdate;
};

TEST(GuiManager, DeliversOneFramesEventsOrderedByCode) {
    TovGUIManagerBase manager;
    Recorder recorder;
    recorder.Attach(manager);
    ManagedPart a, b, c;
    manager.AddParts(1, &a);
    manager.AddParts(2, &b);
    manager.AddParts(3, &c);
    a.next = {5};
    b.next = {5};
    c.next = {1};

    manager.Update();

    // Sorted by code first: c's 1 comes before the two 5s, which then follow in id order, 1 before
    // 2.
    EXPECT_EQ(recorder.Take(), (Pairs{{3, 1}, {1, 5}, {2, 5}}));
    // Delivery empties each part's queue.
    EXPECT_TRUE(a.GetQueuedEvents().empty());
}

TEST(GuiManager, EqualCodesKeepTheirOrderWithManyPairs) {
    // Beyond 16 pairs an unstable sort could reorder equal codes; screens rely on id order.
    TovGUIManagerBase manager;
    Recorder recorder;
    recorder.Attach(manager);
    std::vector<std::unique_ptr<ManagedPart>> parts;
    Pairs expected5;
    Pairs expected4;
    // Each part queues 5 then 4, so within a part the codes must be reordered while parts with
    // equal codes stay in id order.
    for (int id = 0; id < 20; ++id) {
        parts.push_back(std::make_unique<ManagedPart>());
        parts.back()->next = {5, 4};
        manager.AddParts(id, parts.back().get());
        expected4.emplace_back(id, 4);
        expected5.emplace_back(id, 5);
    }
    // Part 19 adds a lower code, so the highest id must come first overall.
    parts[19]->next = {5, 4, 2};

    manager.Update();

    // Expected 41 pairs: (19, 2), then the twenty 4s for ids 0..19, then the twenty 5s for ids
    // 0..19.
    Pairs expected{{19, 2}};
    expected.insert(expected.end(), expected4.begin(), expected4.end());
    expected.insert(expected.end(), expected5.begin(), expected5.end());
    EXPECT_EQ(recorder.Take(), expected);
}

TEST(GuiManager, DisabledPartKeepsItsEventsUntilEnabledAgain) {
    TovGUIManagerBase manager;
    Recorder recorder;
    recorder.Attach(manager);
    ManagedPart part;
    manager.AddParts(7, &part);
    part.next = {3};
    manager.Update(); // queues 3 and delivers it
    EXPECT_EQ(recorder.Take(), (Pairs{{7, 3}}));

    // Queued while enabled but collected only later: the part is switched off before its manager runs.
    part.next = {4};
    // Calling the part directly queues 4 without the manager seeing it yet.
    part.Update();
    part.SetEnabled(false);
    manager.Update();
    EXPECT_TRUE(recorder.Take().empty());
    // The count stays at 2: the disabled part was not updated by the manager, and its queue was
    // not collected either.
    EXPECT_EQ(part.updates, 2);
    EXPECT_EQ(part.GetQueuedEvents(), std::vector<int>{4});

    part.SetEnabled(true);
    manager.Update();
    EXPECT_EQ(recorder.Take(), (Pairs{{7, 4}}));
    // Once enabled, the part is updated again, queuing nothing new, and the 4 kept from before is
    // delivered.
    EXPECT_EQ(part.updates, 3);
}

TEST(GuiManager, SwitchedOffUpdateAndDraw) {
    TovGUIManagerBase manager;
    std::vector<int> drawn;
    ManagedPart a, b, c;
    a.drawLog = b.drawLog = c.drawLog = &drawn;
    manager.AddParts(9, &a);
    manager.AddParts(2, &b);
    manager.AddParts(4, &c);
    c.SetVisible(false);

    manager.Draw();
    // Parts are drawn in id order (2 before 9), and the invisible part 4 is skipped.
    EXPECT_EQ(drawn, (std::vector<int>{2, 9}));

    // The first flag switches updating and the second drawing: with updating off, no part is
    // updated, yet drawing goes on.
    manager.SetEnabled(false, true);
    manager.Update();
    EXPECT_EQ(a.updates, 0);
    drawn.clear();
    manager.Draw();
    EXPECT_EQ(drawn, (std::vector<int>{2, 9}));

    // Now drawing is off and updating on: nothing is drawn, and Update runs each part again.
    manager.SetEnabled(true, false);
    drawn.clear();
    manager.Draw();
    manager.Update();
    EXPECT_TRUE(drawn.empty());
    EXPECT_EQ(a.updates, 1);
}

TEST(GuiManager, WithoutCallbackThePairsAreDropped) {
    TovGUIManagerBase manager;
    ManagedPart part;
    manager.AddParts(1, &part);
    part.next = {2};
    manager.Update();
    // With no callback the pairs are thrown away, but the queues are still emptied.
    EXPECT_TRUE(part.GetQueuedEvents().empty());

    Recorder recorder;
    recorder.Attach(manager);
    manager.Update();
    // Attaching a callback later does not bring back the dropped pairs.
    EXPECT_TRUE(recorder.Take().empty());
}

TEST(GuiManager, PartAndManagerMayBeDestroyedInEitherOrder) {
    auto manager = std::make_unique<TovGUIManagerBase>();
    {
        ManagedPart shortLived;
        manager->AddParts(1, &shortLived);
        EXPECT_EQ(shortLived.GetManager(), manager.get());
        EXPECT_EQ(shortLived.GetId(), 1);
    }
    // The part's destructor took it out of the manager, so id 1 no longer points at freed memory.
    EXPECT_EQ(manager->GetParts(1), nullptr);

    ManagedPart longLived;
    manager->AddParts(2, &longLived);
    manager.reset();
    EXPECT_EQ(longLived.GetManager(), nullptr);
    // A manager going away first clears the part's manager pointer and resets its id to 0.
    EXPECT_EQ(longLived.GetId(), 0);
}

TEST(GuiManager, UsedIdKeepsTheFirstPart) {
    TovGUIManagerBase manager;
    ManagedPart first;
    manager.AddParts(3, &first);
    {
        ManagedPart second;
        manager.AddParts(3, &second);
        EXPECT_EQ(manager.GetParts(3), &first);
        // A refused part is left unregistered rather than replacing the first.
        EXPECT_EQ(second.GetManager(), nullptr);
    }
    // The refused part's destruction must not take the first one out.
    EXPECT_EQ(manager.GetParts(3), &first);
    EXPECT_EQ(first.GetManager(), &manager);
}

TEST(GuiManager, RemovePartsAndMovingToAnotherManager) {
    TovGUIManagerBase one;
    TovGUIManagerBase two;
    ManagedPart part;
    one.AddParts(1, &part);
    // Adding a registered part to another manager first takes it out of the one it was in.
    two.AddParts(5, &part);
    EXPECT_EQ(one.GetParts(1), nullptr);
    EXPECT_EQ(two.GetParts(5), &part);
    EXPECT_EQ(part.GetId(), 5);

    two.RemoveParts(5);
    // Removing an id that is already empty is harmless.
    two.RemoveParts(5);
    EXPECT_EQ(part.GetManager(), nullptr);
    // Removal also resets the part's manager pointer and its id to 0.
    EXPECT_EQ(part.GetId(), 0);
}

TEST(GuiManager, CopiedPartIsNotRegistered) {
    TovGUIManagerBase manager;
    ManagedPart original;
    manager.AddParts(1, &original);
    {
        ManagedPart copy(original);
        // A copy does not carry the registration, so its destruction cannot remove the original
        // from the manager.
        EXPECT_EQ(copy.GetManager(), nullptr);
    }
    EXPECT_EQ(manager.GetParts(1), &original);
}

TEST(GuiManager, PartRemovedByAnEarlierPartIsNotUpdated) {
    TovGUIManagerBase manager;
    Recorder recorder;
    recorder.Attach(manager);
    ManagedPart first;
    auto second = std::make_unique<ManagedPart>();
    ManagedPart third;
    manager.AddParts(1, &first);
    manager.AddParts(2, second.get());
    manager.AddParts(3, &third);
    first.next = {2};
    third.next = {3};
    // First is updated before the second part, and in that update it destroys the second, whose
    // destructor unregisters it.
    first.onUpdate = [&] { second.reset(); };

    manager.Update();

    // The loop still reaches the third part, and only parts 1 and 3 have pairs to deliver.
    EXPECT_EQ(third.updates, 1);
    EXPECT_EQ(recorder.Take(), (Pairs{{1, 2}, {3, 3}}));
}

// Replaces or destroys things from inside the callback.
class Meddler {
public:
    void OnEvent(int id, int event) {
        // Records each pair before running the action, so the record shows what arrived before the
        // meddling took effect.
        seen.emplace_back(id, event);
        if (action) {
            action();
        }
    }
    Pairs seen;
    std::function<void()> action;
};

TEST(GuiManager, CallbackReplacedDuringDeliveryStillGetsTheFramesPairs) {
    TovGUIManagerBase manager;
    Meddler meddler;
    manager.SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<Meddler>(&meddler, &Meddler::OnEvent)));
    // The first delivery clears the manager's callback.
    meddler.action = [&] { manager.SetCallBack(smart_ptr<TovGUICallBackBase>()); };
    ManagedPart a, b;
    manager.AddParts(1, &a);
    manager.AddParts(2, &b);
    a.next = {2};
    b.next = {3};

    manager.Update();

    // Clearing the callback in the middle of delivery does not stop this frame: the meddler still
    // gets the second pair.
    EXPECT_EQ(meddler.seen, (Pairs{{1, 2}, {2, 3}}));
    EXPECT_FALSE(static_cast<bool>(manager.GetCallBack()));
}

TEST(GuiManager, ManagerDestroyedByItsCallbackStopsDelivering) {
    auto manager = std::make_unique<TovGUIManagerBase>();
    Meddler meddler;
    manager->SetCallBack(smart_ptr<TovGUICallBackBase>(new TovGUICallBack<Meddler>(&meddler, &Meddler::OnEvent)));
    // Destroying the manager from inside its own callback is the case under test.
    meddler.action = [&] { manager.reset(); };
    ManagedPart a, b;
    manager->AddParts(1, &a);
    manager->AddParts(2, &b);
    a.next = {2};
    b.next = {3};

    // A raw pointer is kept because reset() sets the unique_ptr itself to null during the call.
    TovGUIManagerBase* raw = manager.get();
    raw->Update();

    // Delivery stops after the first pair, and the destroyed manager has cleared both parts'
    // manager pointers.
    EXPECT_EQ(meddler.seen, (Pairs{{1, 2}}));
    EXPECT_EQ(a.GetManager(), nullptr);
    EXPECT_EQ(b.GetManager(), nullptr);
}

TEST(GuiManager, NullPartIsRefused) {
    TovGUIManagerBase manager;
    // A null part is refused, and Update and Draw afterwards run with nothing registered under id
    // 1.
    manager.AddParts(1, nullptr);
    EXPECT_EQ(manager.GetParts(1), nullptr);
    manager.Update();
    manager.Draw();
}

} // namespace
