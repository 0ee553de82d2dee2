#pragma once
// Keeps what a harness reads back from being optimised away, so every value the reader produced is
// really touched (an out-of-bounds or uninitialised read then shows in the sanitizers).

#include <cstdint>

namespace fuzz {

// Any number of integers, each widened on its own (adding them first could overflow).
template <typename... Values>
inline void Consume(Values... values) {
    static volatile std::uint64_t sink;
    sink = (sink + ... + static_cast<std::uint64_t>(values));
}

} // namespace fuzz
