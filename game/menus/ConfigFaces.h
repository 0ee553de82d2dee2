#pragma once
// The faces of the settings panel's controls, all drawing cells of "config.spr", which each face loads
// itself. Button faces shift 2 pixels up-left under the pointer and 2 down-right while held; radio and
// thumb faces grow to 1.2 times under the pointer. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUICheckButton.h"
#include "engine/gui/TovGUISlider.h"
#include "engine/sprite/TovSprite.h"

// The sheet every settings face draws from.
class ConfigSheet {
public:
    static constexpr const char* kFile = "config.spr";

    void Load();
    // Inside the cell's width and height centred on (0, 0), half sizes rounded toward zero.
    bool HitCell(int cell, int x, int y) const;
    void DrawCell(int cell, int x, int y, float scale = 1.0f) const;

private:
    TovSprite mSprite;
};

class ConfigButtonFace : public TovGUIButton::Listener {
public:
    explicit ConfigButtonFace(int cell) : mCell(cell) {}

    bool HitTest(int x, int y) override { return mSheet.HitCell(mCell, x, y); }
    void Load() override { mSheet.Load(); }
    void OnEnter() override { mOffset = -2; }
    void OnLeave() override { mOffset = 0; }
    void OnPress() override { mOffset = 2; }
    void OnRelease() override { mOffset = 0; }
    void Draw(int x, int y) override { mSheet.DrawCell(mCell, x + mOffset, y + mOffset); }

    int GetCell() const { return mCell; }
    int GetOffset() const { return mOffset; }

private:
    ConfigSheet mSheet;
    int mCell;
    int mOffset = 0;
};

// A minus or plus button: its click moves its slider by one step.
class ConfigStepButtonFace : public ConfigButtonFace {
public:
    ConfigStepButtonFace(int cell, TovGUISlider* target, int step)
        : ConfigButtonFace(cell), mTarget(target), mStep(step) {}

    void OnClick() override;

private:
    TovGUISlider* mTarget;
    int mStep;
};

// A button of a radio group. It learns whether it is checked through the check button it belongs to
// (the check-button face base keeps that owner).
class ConfigRadioFace : public TovGUICheckButton::Listener {
public:
    static constexpr int kCheckCell = 31;

    ConfigRadioFace(int cell, int checkCell) : mCell(cell), mCheckCell(checkCell) {}

    bool HitTest(int x, int y) override { return mSheet.HitCell(mCell, x, y); }
    void Load() override { mSheet.Load(); }
    void OnEnter() override { mScale = 1.2f; }
    void OnLeave() override { mScale = 1.0f; }
    void Draw(int x, int y) override;

    float GetScale() const { return mScale; }

private:
    ConfigSheet mSheet;
    int mCell;
    int mCheckCell;
    float mScale = 1.0f;
};

class SliderThumbFace : public TovGUIButton::Listener {
public:
    static constexpr int kCell = 13;

    bool HitTest(int x, int y) override { return x >= -16 && x < 16 && y >= -16 && y < 16; }
    void Load() override { mSheet.Load(); }
    void OnEnter() override { mScale = 1.2f; }
    void OnLeave() override { mScale = 1.0f; }
    void Draw(int x, int y) override { mSheet.DrawCell(kCell, x, y, mScale); }

    float GetScale() const { return mScale; }

private:
    ConfigSheet mSheet;
    float mScale = 1.0f;
};

class SliderTrackFace : public TovGUISlider::Listener {
public:
    explicit SliderTrackFace(int cell) : mCell(cell) {}

    void Load() override { mSheet.Load(); }
    void Draw(int x, int y) override { mSheet.DrawCell(mCell, x, y); }

private:
    ConfigSheet mSheet;
    int mCell;
};
