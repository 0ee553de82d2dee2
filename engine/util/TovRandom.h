#pragma once
// The program's one random source. TovRandom forwards to the installed generator: the MT19937 of the
// 1998 reference code (default seed 4357) unless a test installed its own, e.g. a scripted sequence.
// Main thread only (or the one thread that runs the world); nothing here is locked.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

class TovRandomSource {
public:
    virtual ~TovRandomSource() = default;
    virtual void Seed(std::uint32_t seed) = 0;
    virtual std::uint32_t Next() = 0;
};

// MT19937 as published in 1998, with that publication's 69069 linear-congruential seeding.
class TovMersenneTwister : public TovRandomSource {
public:
    static constexpr int kWords = 624;
    static constexpr std::uint32_t kDefaultSeed = 4357;

    void Seed(std::uint32_t seed) override;
    // Seeds with kDefaultSeed first when never seeded.
    std::uint32_t Next() override;

private:
    void Regenerate();

    std::uint32_t mWords[kWords] = {};
    int mIndex = kWords + 1; // never seeded
};

// Hands out the given values in order, starting again at the first after the last (tests).
class TovScriptedRandom : public TovRandomSource {
public:
    explicit TovScriptedRandom(std::vector<std::uint32_t> values) : mValues(std::move(values)) {}
    void Seed(std::uint32_t) override { mNext = 0; }
    std::uint32_t Next() override;
    std::size_t Drawn() const { return mDrawn; }

private:
    std::vector<std::uint32_t> mValues;
    std::size_t mNext = 0;
    std::size_t mDrawn = 0;
};

class TovRandom {
public:
    static void Seed(std::uint32_t seed);
    static std::uint32_t Next();
    // Next() modulo n; 0 when n is 0.
    static std::uint32_t NextBelow(std::uint32_t n);

    // Called before every draw and seeding while set (null: none), so that the owner of the world can
    // catch a draw from the wrong thread; set and cleared only while no other thread draws.
    using AccessCheck = void (*)(void* context);
    static void SetAccessCheck(AccessCheck check, void* context);
    static bool HasAccessCheck(void* context);

    // The installed generator; Install(nullptr) goes back to the program's own. Returns the previous.
    static TovRandomSource& Source();
    static TovRandomSource* Install(TovRandomSource* source);

    // Installs a generator for one scope (tests).
    class Scoped {
    public:
        explicit Scoped(TovRandomSource& source) : mPrevious(Install(&source)) {}
        ~Scoped() { Install(mPrevious); }
        Scoped(const Scoped&) = delete;
        Scoped& operator=(const Scoped&) = delete;

    private:
        TovRandomSource* mPrevious;
    };
};
