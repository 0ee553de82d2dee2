#pragma once
// One screen effect of an effect slot, built from the script's int and string variables: it moves
// each frame until it has wound down, draws inside the camera transforms, and takes the command
// record as the order to wind down. Main thread only.

#include <cstdint>
#include <string>
#include <vector>

class AdvEffect {
public:
    virtual ~AdvEffect() = default;
    // One frame; true once the effect has ended (its slot then releases it).
    [[nodiscard]] virtual bool Update() = 0;
    virtual void Draw() = 0;
    virtual void Command(const std::vector<std::int32_t>& vars, const std::vector<std::string>& strings) = 0;

    // rand % n as the effects draw it: always one draw, 0 for n of 0 or below.
    static std::int32_t RandomBelow(std::int32_t n);
};
