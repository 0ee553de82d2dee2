// Replacing a held object by another behaviour (the seam the story tests watch calls through).

#include "game/world/CharacterState.h"
#include "game/world/MapObjectRegistry.h"
#include "game/world/RTChara.h"

#include <gtest/gtest.h>

namespace {

// A minimal behaviour whose BeginDay and Think do nothing.
class Still : public RTChara {
public:
    void BeginDay(int) override {}
    void Think() override {}
};

TEST(MapObjectRegistryReplace, TakesOverStateAndTheHero) {
    MapObjectRegistry registry(nullptr);
    ASSERT_EQ(registry.CreateDefaultObjects(), 0);
    const std::size_t count = registry.Count();
    RTChara* old = registry.Find(20);
    ASSERT_NE(old, nullptr);
    // The state set on the old object is taken over by the new one: tile 4 gives x = 4 * 16 + 8 =
    // 72, and place 7 carries over.
    old->GetState().SetTile(4, 9);
    old->GetState().place = 7;

    smart_ptr<RTChara> replacement = make_smart<Still>();
    RTChara* fresh = replacement.Get();
    ASSERT_TRUE(registry.ReplaceObject(std::move(replacement), 20));
    EXPECT_EQ(registry.Find(20), fresh);
    EXPECT_EQ(fresh->GetState().place, 7);
    EXPECT_EQ(fresh->GetState().x, 4 * 16 + 8);
    EXPECT_EQ(registry.Count(), count);

    smart_ptr<RTChara> hero = make_smart<Still>();
    RTChara* freshHero = hero.Get();
    // Replacing id 0 also moves the hero pointer to the new object, which takes id 0.
    ASSERT_TRUE(registry.ReplaceObject(std::move(hero), 0));
    EXPECT_EQ(registry.GetHero(), freshHero);
    EXPECT_EQ(freshHero->GetId(), 0);
}

TEST(MapObjectRegistryReplace, RefusesAnIdItDoesNotHold) {
    MapObjectRegistry registry(nullptr);
    ASSERT_EQ(registry.CreateDefaultObjects(), 0);
    // An id the registry does not hold and a null replacement are both refused, and id 20 stays
    // held.
    EXPECT_FALSE(registry.ReplaceObject(make_smart<Still>(), 13));
    EXPECT_FALSE(registry.ReplaceObject(smart_ptr<RTChara>(), 20));
    EXPECT_NE(registry.Find(20), nullptr);
}

} // namespace
