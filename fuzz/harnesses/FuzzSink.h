#pragma once
// Keeps what a harness reads back from being optimised away, so every value the reader produced is
// really touched (an out-of-bounds or uninitialised read then shows in the sanitizers).

#include <cstdint>

namespace fuzz {

inline void Consume(std::uint64_t value) {
    static volatile std::uint64_t sink;
    sink = sink + value;
}

} // namespace fuzz
