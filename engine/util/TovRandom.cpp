/*
 * Supplies the program's random numbers: TovRandom's static calls run the optional access check,
 * then forward to the installed source or, when none is installed, a Mersenne Twister built on
 * first use. Install swaps a raw pointer without taking ownership and returns the old one so it
 * can be restored.
 */
#include "engine/util/TovRandom.h"

#include <atomic>

namespace {

constexpr int kShift = 397;
constexpr std::uint32_t kMatrixA = 0x9908b0dfu;
constexpr std::uint32_t kUpperMask = 0x80000000u;
constexpr std::uint32_t kLowerMask = 0x7fffffffu;

TovRandomSource* gInstalled = nullptr;

TovRandomSource& ProgramGenerator() {
    static TovMersenneTwister generator;
    return generator;
}

std::uint32_t Twist(std::uint32_t upper, std::uint32_t lower, std::uint32_t shifted) {
    const std::uint32_t y = (upper & kUpperMask) | (lower & kLowerMask);
    return shifted ^ (y >> 1) ^ ((y & 1u) != 0 ? kMatrixA : 0u);
}

} // namespace

void TovMersenneTwister::Seed(std::uint32_t seed) {
    for (std::uint32_t& word : mWords) {
        // Each word packs the upper 16 bits of two successive congruential states, first into its
        // high half, then into its low half.
        word = seed & 0xffff0000u;
        seed = 69069u * seed + 1u;
        word |= (seed & 0xffff0000u) >> 16;
        seed = 69069u * seed + 1u;
    }
    mIndex = kWords;
}

void TovMersenneTwister::Regenerate() {
    int k = 0;
    // From k = 227 the index k + kShift would pass the end, so the second loop wraps it back and
    // reads words already rewritten in this pass; the last word pairs with word 0.
    for (; k < kWords - kShift; ++k)
        mWords[k] = Twist(mWords[k], mWords[k + 1], mWords[k + kShift]);
    for (; k < kWords - 1; ++k)
        mWords[k] = Twist(mWords[k], mWords[k + 1], mWords[k + kShift - kWords]);
    mWords[kWords - 1] = Twist(mWords[kWords - 1], mWords[0], mWords[kShift - 1]);
    mIndex = 0;
}

std::uint32_t TovMersenneTwister::Next() {
    // Only the never-seeded state kWords + 1 passes this test, so the first draw seeds with
    // kDefaultSeed.
    if (mIndex > kWords)
        Seed(kDefaultSeed);
    if (mIndex >= kWords)
        Regenerate();
    std::uint32_t y = mWords[mIndex++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    y ^= y >> 18;
    return y;
}

std::uint32_t TovScriptedRandom::Next() {
    ++mDrawn;
    // mDrawn counts every call, even when the list is empty and 0 is returned.
    if (mValues.empty())
        return 0;
    const std::uint32_t value = mValues[mNext];
    // Wraps around: values {5, 7} give 5, 7, 5, 7.
    mNext = (mNext + 1) % mValues.size();
    return value;
}

TovRandomSource& TovRandom::Source() {
    return gInstalled != nullptr ? *gInstalled : ProgramGenerator();
}

TovRandomSource* TovRandom::Install(TovRandomSource* source) {
    TovRandomSource* previous = gInstalled;
    gInstalled = source;
    return previous;
}

namespace {

std::atomic<TovRandom::AccessCheck> gCheck{nullptr};
std::atomic<void*> gCheckContext{nullptr};

void RunAccessCheck() {
    if (const TovRandom::AccessCheck check = gCheck.load(std::memory_order_acquire))
        check(gCheckContext.load(std::memory_order_acquire));
}

} // namespace

void TovRandom::SetAccessCheck(AccessCheck check, void* context) {
    // Nulling the check first and storing it last means a load that sees the new check also sees
    // its context.
    gCheck.store(nullptr, std::memory_order_release);
    gCheckContext.store(context, std::memory_order_release);
    gCheck.store(check, std::memory_order_release);
}

bool TovRandom::HasAccessCheck(void* context) {
    return gCheck.load(std::memory_order_acquire) != nullptr && gCheckContext.load(std::memory_order_acquire) == context;
}

void TovRandom::Seed(std::uint32_t seed) {
    RunAccessCheck();
    Source().Seed(seed);
}

std::uint32_t TovRandom::Next() {
    RunAccessCheck();
    return Source().Next();
}

std::uint32_t TovRandom::NextBelow(std::uint32_t n) {
    // With n = 0 nothing is drawn, so the access check does not run and the sequence does not
    // advance; n = 6 gives 0 to 5.
    return n == 0 ? 0 : Next() % n;
}
