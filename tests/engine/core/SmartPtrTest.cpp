/*
 * Tests smart_ptr, a reference-counted pointer whose count lives in a separate ref_object block
 * and which can address one element of an array through a per-pointer index. Tracked counts
 * constructions and destructions in statics that the fixture zeroes before each test, so each
 * check sees exactly when and how often objects die. The cases cover copies released in every
 * order, self-assignment, objects not owned, count-zero bare pointers, array blocks, adopted
 * references, derived-to-base conversion, moves, and assignment from a pointer held by the object
 * being released.
 */
#include "engine/core/smart_ptr.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>

namespace {

// Counts live instances so that each test can see when, and how often, objects are destroyed.
struct Tracked {
    static int sLive;
    static int sDestroyed;
    int value = 0;
    Tracked() { ++sLive; }
    explicit Tracked(int v) : value(v) { ++sLive; }
    virtual ~Tracked() {
        --sLive;
        ++sDestroyed;
    }
};
int Tracked::sLive = 0;
int Tracked::sDestroyed = 0;

struct DerivedTracked : Tracked {
    using Tracked::Tracked;
};

struct Record {
    unsigned char bytes[32];
};

class SmartPtrTest : public ::testing::Test {
protected:
    void SetUp() override {
        Tracked::sLive = 0;
        Tracked::sDestroyed = 0;
    }
};

TEST_F(SmartPtrTest, EmptyPointerHoldsNothing) {
    smart_ptr<Tracked> p;
    EXPECT_TRUE(p.IsNull());
    EXPECT_EQ(p.GetRef(), nullptr);
    EXPECT_EQ(p.GetIndex(), 0);
    EXPECT_FALSE(p);
    p.Release();
    EXPECT_TRUE(p.IsNull());
}

TEST_F(SmartPtrTest, ObjectDestroyedOnceAfterLastOfThreeCopiesInAnyOrder) {
    // All six permutations of the release order, so the object must die with the last copy
    // whichever one that is.
    const std::array<std::array<int, 3>, 6> orders = {
        {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}}};
    for (const auto& order : orders) {
        // Cleared on each pass because the fixture zeroes the counts only once per test.
        Tracked::sDestroyed = 0;
        std::array<std::unique_ptr<smart_ptr<Tracked>>, 3> pointers;
        pointers[0] = std::make_unique<smart_ptr<Tracked>>(new Tracked(7));
        pointers[1] = std::make_unique<smart_ptr<Tracked>>(*pointers[0]);
        pointers[2] = std::make_unique<smart_ptr<Tracked>>(*pointers[1]);
        EXPECT_EQ(pointers[2]->RefCount(), 3);
        EXPECT_EQ((*pointers[2])->value, 7);
        pointers[order[0]].reset();
        pointers[order[1]].reset();
        EXPECT_EQ(Tracked::sDestroyed, 0);
        EXPECT_EQ(pointers[order[2]]->RefCount(), 1);
        pointers[order[2]].reset();
        EXPECT_EQ(Tracked::sDestroyed, 1);
    }
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST_F(SmartPtrTest, AssignmentCountsAndSelfAssignmentChangesNothing) {
    smart_ptr<Tracked> a(new Tracked(1));
    smart_ptr<Tracked> b(new Tracked(2));
    b = a;
    EXPECT_EQ(Tracked::sDestroyed, 1); // b's old object went with its only reference
    EXPECT_EQ(a.RefCount(), 2);
    smart_ptr<Tracked>& alias = a;
    // Self-assignment through an alias must leave the count at 2, neither releasing first nor
    // counting twice.
    a = alias;
    EXPECT_EQ(a.RefCount(), 2);
    EXPECT_EQ(a->value, 1);
    b = nullptr;
    EXPECT_EQ(a.RefCount(), 1);
    EXPECT_EQ(Tracked::sLive, 1);
}

TEST_F(SmartPtrTest, NotOwnedObjectSurvivesLastPointer) {
    Tracked onStack(5);
    {
        smart_ptr<Tracked> p;
        // False marks the object not owned; the count of 1 still makes a block that counts
        // references but, as checked below, destroys nothing.
        p.Reset(&onStack, false, 1);
        smart_ptr<Tracked> q = p;
        EXPECT_EQ(q.RefCount(), 2);
        EXPECT_FALSE(q.GetRef()->Owns());
    }
    EXPECT_EQ(Tracked::sDestroyed, 0);
    EXPECT_EQ(onStack.value, 5);
}

TEST_F(SmartPtrTest, CountZeroHoldsBarePointerWithoutBlock) {
    Tracked onStack(3);
    smart_ptr<Tracked> p;
    // With a count of 0 no block is made: copies share the bare pointer, and releasing them
    // destroys nothing even though owned is true.
    p.Reset(&onStack, true, 0);
    EXPECT_EQ(p.GetRef(), nullptr);
    EXPECT_EQ(p.Get(), &onStack);
    smart_ptr<Tracked> q = p;
    EXPECT_EQ(q.Get(), &onStack);
    p.Release();
    q.Release();
    EXPECT_EQ(Tracked::sDestroyed, 0);
}

TEST_F(SmartPtrTest, NullPointerWithCountStillGetsBlock) {
    smart_ptr<Tracked> p;
    // A null pointer with a count of 1 still gets a block, so whether one is made depends on the
    // count, not the pointer.
    p.Reset(nullptr, true, 1);
    ASSERT_NE(p.GetRef(), nullptr);
    EXPECT_EQ(p.RefCount(), 1);
    p.Release(); // DeleteObject of a null held pointer does nothing
    EXPECT_EQ(p.GetRef(), nullptr);
}

TEST_F(SmartPtrTest, BlockRecordsElementSizeAndCount) {
    smart_ptr<Record> records;
    // Four 32-byte records give ElementSize 32 and Count 4; the single Tracked below gives
    // sizeof(Tracked) and 1.
    records.Reset(new Record[4](), true, 4);
    EXPECT_EQ(records.GetRef()->ElementSize(), 32);
    EXPECT_EQ(records.GetRef()->Count(), 4);
    smart_ptr<Tracked> single(new Tracked);
    EXPECT_EQ(single.GetRef()->ElementSize(), static_cast<int>(sizeof(Tracked)));
    EXPECT_EQ(single.GetRef()->Count(), 1);
}

TEST_F(SmartPtrTest, ArrayIndexAddressesElementsAndArrayDeleteRunsEachDestructor) {
    {
        smart_ptr<Tracked> array;
        Tracked* raw = new Tracked[6];
        for (int i = 0; i < 6; ++i)
            raw[i].value = 10 + i;
        array.Reset(raw, true, 6);
        smart_ptr<Tracked> fourth = array;
        // The index belongs to each pointer: fourth addresses raw[3] and its At(1) and [1] count
        // on to raw[4], while array still counts from raw[0].
        fourth.SetIndex(3);
        EXPECT_EQ(fourth.Get(), &raw[3]);
        EXPECT_EQ(fourth->value, 13);
        EXPECT_EQ(fourth.At(1), &raw[4]);
        EXPECT_EQ(fourth[1].value, 14);
        EXPECT_EQ(array[5].value, 15);
        // Releasing array leaves fourth's reference, so all six live on until fourth leaves the
        // scope, and then each of the six is destroyed.
        array.Release();
        EXPECT_EQ(fourth.GetIndex(), 3);
        EXPECT_EQ(Tracked::sLive, 6);
    }
    EXPECT_EQ(Tracked::sDestroyed, 6);
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST_F(SmartPtrTest, ResetOfSharedPointerLeavesOtherValid) {
    smart_ptr<Tracked> a(new Tracked(1));
    smart_ptr<Tracked> b = a;
    // Reset gives b a new block; a's object keeps its own count, which drops to 1.
    b.Reset(new Tracked(2));
    EXPECT_EQ(a->value, 1);
    EXPECT_EQ(a.RefCount(), 1);
    EXPECT_EQ(b->value, 2);
    EXPECT_EQ(Tracked::sDestroyed, 0);
}

TEST_F(SmartPtrTest, ExtraReferenceKeepsObjectUntilAdoptedAndReleased) {
    smart_ptr<Tracked> p(new Tracked(9));
    ref_object* block = p.GetRef();
    // The extra reference keeps the object alive after p lets go; AdoptReference takes it over
    // without adding one, so the count stays 1 and the last release destroys the object.
    block->AddRef();
    p.Release();
    EXPECT_EQ(Tracked::sLive, 1);
    EXPECT_EQ(block->RefCount(), 1);
    smart_ptr<Tracked> last;
    last.AdoptReference(block);
    EXPECT_EQ(last->value, 9);
    EXPECT_EQ(last.RefCount(), 1);
    last.Release();
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST_F(SmartPtrTest, DerivedPointerConvertsAndDeletesThroughItsOwnType) {
    smart_ptr<DerivedTracked> derived(new DerivedTracked(4));
    // The conversion shares the derived object's block, so the count is 2 and the object outlives
    // derived's release.
    smart_ptr<Tracked> base = derived;
    EXPECT_EQ(base.RefCount(), 2);
    EXPECT_EQ(base->value, 4);
    derived.Release();
    EXPECT_EQ(Tracked::sLive, 1);
    base.Release();
    EXPECT_EQ(Tracked::sLive, 0);
}

TEST_F(SmartPtrTest, MoveTransfersReferenceWithoutCounting) {
    smart_ptr<Tracked> a(new Tracked(8));
    smart_ptr<Tracked> b(std::move(a));
    EXPECT_TRUE(a.IsNull());
    EXPECT_EQ(b.RefCount(), 1);
    smart_ptr<Tracked> c;
    c = std::move(b);
    EXPECT_EQ(c.RefCount(), 1);
    EXPECT_EQ(c->value, 8);
    EXPECT_EQ(Tracked::sDestroyed, 0);
}

TEST_F(SmartPtrTest, AssignFromPointerHeldByReleasedObjectIsSafe) {
    // The object b holds owns the only other reference to a's target: releasing b's object first
    // would drop the source of the assignment.
    struct Holder {
        smart_ptr<Tracked> inner;
    };
    smart_ptr<Holder> holder(new Holder);
    holder->inner.Reset(new Tracked(6));
    smart_ptr<Tracked> target;
    smart_ptr<Holder> alsoHolder = holder;
    holder.Release();
    // target takes its own counted reference before alsoHolder's release destroys the Holder and
    // its inner pointer, so target alone keeps the Tracked, with a count of 1.
    target = alsoHolder->inner;
    alsoHolder.Release();
    EXPECT_EQ(target->value, 6);
    EXPECT_EQ(target.RefCount(), 1);
}

TEST_F(SmartPtrTest, MoveAssignFromPointerHeldByReleasedObjectIsSafe) {
    // Walking a list by moving each node's next into the head: the old head owns the source.
    struct Node {
        smart_ptr<Node> next;
        int value = 0;
    };
    smart_ptr<Node> head(new Node);
    head->value = 1;
    head->next.Reset(new Node);
    head->next->value = 2;
    head->next->next.Reset(new Node);
    head->next->next->value = 3;
    int seen = 0;
    while (head) {
        ++seen;
        EXPECT_EQ(head->value, seen);
        // The old head node owns the source: the move must take next's reference before the old
        // node, and head->next with it, is destroyed.
        head = std::move(head->next);
    }
    EXPECT_EQ(seen, 3);
    EXPECT_TRUE(head.IsNull());
}

// An array of one element is made with array new; its block must free it with array delete (the
// sanitizer build reports a mismatch otherwise).
TEST_F(SmartPtrTest, MadeArraysOfAnySizeUseAnArrayBlock) {
    for (int count : {1, 2, 5}) {
        {
            // Each pass checks the block type and that every one of count objects is destroyed
            // when the pointer leaves the inner scope.
            smart_ptr<Tracked> array = make_smart_array<Tracked>(count);
            ASSERT_NE(array.GetRef(), nullptr);
            EXPECT_NE(dynamic_cast<array_ref_object<Tracked>*>(array.GetRef()), nullptr) << count;
            EXPECT_EQ(Tracked::sLive, count);
        }
        EXPECT_EQ(Tracked::sLive, 0) << count;
    }
}

} // namespace
