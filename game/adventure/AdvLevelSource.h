#pragma once
// The loudness of a playing voice at its play cursor, 0-100 (the voice channel's level meter), read
// by portraits to move their lips. Main thread only.

class AdvLevelSource {
public:
    virtual ~AdvLevelSource() = default;
    // False when no level can be read now (nothing playing).
    [[nodiscard]] virtual bool GetLevel(float& level) = 0;
};
