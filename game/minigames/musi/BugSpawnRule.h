#pragma once
// The difficulty rules of the bug game: from the progress (catch count x 0.02) a rule gives the rise and fall
// speed of the next bug of its kind and the frames until the one after it. Each rule is a table of bands
// tried from the top; a band applies when the progress is above its lower bound, the last band is the rest.
// The fall speed is drawn before the delay, each random expression a draw of its own. Main thread only.

#include <memory>

struct BugSpawn {
    int rise = 0;
    int fall = 0;
    int delay = 0;
};

class BugSpawnRule {
public:
    static constexpr int kRiseSpeed = 5;

    virtual ~BugSpawnRule() = default;
    virtual BugSpawn Apply(float progress) const = 0;
};

class BugRuleNormal : public BugSpawnRule {
public:
    BugSpawn Apply(float progress) const override;
};

class BadBugRuleNormal : public BugSpawnRule {
public:
    BugSpawn Apply(float progress) const override;
};

class BugRuleHard : public BugSpawnRule {
public:
    BugSpawn Apply(float progress) const override;
};

class BadBugRuleHard : public BugSpawnRule {
public:
    BugSpawn Apply(float progress) const override;
};

class BadBugRuleEasy : public BugSpawnRule {
public:
    BugSpawn Apply(float progress) const override;
};

// The good-bug and the bad-bug rule of a level (0 hard, 1 normal, 2 easy); both null for any other level.
struct BugRules {
    std::shared_ptr<BugSpawnRule> good;
    std::shared_ptr<BugSpawnRule> bad;
};
BugRules BugRulesForLevel(int level);
