#pragma once
// SaveFailedNotice: the line "セーブに失敗しました" a save screen shows when a save did not reach the
// disk, so that the player does not take a failed save for a good one; the load panel shows
// "ロードに失敗しました" the same way for a slot that does not load. Main thread only.

#include "game/menus/MenuTextLine.h"

class SaveFailedNotice {
public:
    static constexpr int kX = 40;
    static constexpr int kY = 440;
    static constexpr const char* kSaveFailed =
        "\x83\x5a\x81\x5b\x83\x75\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd";
    static constexpr const char* kLoadFailed =
        "\x83\x8d\x81\x5b\x83\x68\x82\xc9\x8e\xb8\x94\x73\x82\xb5\x82\xdc\x82\xb5\x82\xbd";

    explicit SaveFailedNotice(const char* text = kSaveFailed) : mLine(text) {}

    void Show() { mShown = true; }
    void Hide() { mShown = false; }
    bool IsShown() const { return mShown; }
    void Draw();

private:
    MenuTextLine mLine;
    bool mShown = false;
};
