#pragma once
// One motion of the effect icon above a character or a figure: stepped once a frame and drawn from the
// cells of the icon sheet. Each effect draws its base cell (mirrored on request) and then its moving
// part, which is never mirrored. Main thread only.

class TovSprite;

class IconEffect {
public:
    static constexpr int kMinType = 1;
    static constexpr int kMaxType = 8;

    IconEffect() = default;
    virtual ~IconEffect() = default;
    IconEffect(const IconEffect&) = delete;
    IconEffect& operator=(const IconEffect&) = delete;

    virtual void Update() = 0;
    virtual void Draw(TovSprite& sheet, int x, int y, bool mirrored) = 0;

protected:
    // The base cell, turned half about the vertical axis when mirrored.
    static void DrawBase(TovSprite& sheet, int cell, int x, int y, bool mirrored);
};
