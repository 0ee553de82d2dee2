#pragma once
// Where the twelve holes of the rabbit field lie: numbered row by row in a 4 x 3 grid, each with the place
// of its cover (and of an item in it) and the place of its hole picture just below. Plain data.

struct RabbitPoint {
    int x, y;
};

namespace RabbitHoles {

inline constexpr int kCount = 12;
inline constexpr int kColumnX[4] = {75, 208, 338, 468};
inline constexpr int kCoverY[3] = {79, 249, 407};
inline constexpr int kHoleY[3] = {111, 281, 436};

// Hole numbers outside 0-11 give hole 0's place.
constexpr RabbitPoint Cover(int hole) {
    if (hole < 0 || hole >= kCount)
        hole = 0;
    return {kColumnX[hole % 4], kCoverY[hole / 4]};
}
constexpr RabbitPoint Hole(int hole) {
    if (hole < 0 || hole >= kCount)
        hole = 0;
    return {kColumnX[hole % 4], kHoleY[hole / 4]};
}

} // namespace RabbitHoles
