#pragma once
// The message window: one speaker name and text centred as a group near the bottom of the screen,
// revealed character by character, over an optional frame picture. It draws in screen space after
// every layer, so the camera never moves or zooms it. Main thread only.

#include <memory>
#include <string>

#include "engine/graphics/TovTextuerImage.h"
#include "engine/sprite/TovSpriteSurface2D.h"
#include "engine/task/TovGameObject.h"
#include "game/adventure/AdvMessageLine.h"
#include "game/adventure/AdvMessagePanel.h"
#include "game/shell/LinearRamp.h"

class AdvMessageWindow : public TovGameObject, public AdvMessagePanel {
public:
    static constexpr int kFrameX = 320;
    static constexpr int kFrameY = 430;
    static constexpr std::uint32_t kTextColor = 0xFFFFFFFFu;

    void Show(int x, int y, int w, int h, int framesPerCharacter, const std::string& name,
              const std::string& text) override;
    bool IsComplete() const override { return mReveal.frames <= mReveal.elapsed; }
    void ShowAll() override;
    void Clear() override;
    void SetFramePicture(const std::string& file) override;
    void SetFrameShown(bool shown) override { mFrameShown = shown; }
    void SetTextVisible(bool visible) override { mTextVisible = visible; }
    bool IsTextVisible() const override { return mTextVisible; }

    void Move() override;
    void Draw() override;

    // Characters of the text drawn this frame.
    int GetVisibleCount() const { return mReveal.GetValue(); }
    const AdvMessageLine* GetLine() const { return mLine.get(); }
    // The text of the message shown now, as the script gave it (Shift-JIS); empty once cleared.
    const std::string& GetShownText() const { return mShownText; }
    bool IsFrameShown() const { return mFrameShown; }

private:
    std::unique_ptr<AdvMessageLine> mLine;
    std::string mShownText;
    LinearRamp mReveal;
    bool mFrameShown = false;
    bool mTextVisible = true;
    TovTextuerImage mFramePicture;
    TovSpriteSurface2D mFrameSurface;
};
