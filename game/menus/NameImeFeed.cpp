/*
 * Updates the text input box each frame and hands the input method's committed text to the panel's
 * InsertText. It draws the composition where the panel last placed it.
 */
#include "game/menus/NameImeFeed.h"

#include "engine/text/TovTextInputBox.h"
#include "game/menus/NameEntryPanel.h"

#include <string>

void NameImeFeed::SetPosition(int x, int y) {
    mX = x;
    mY = y;
}

void NameImeFeed::Poll() {
    if (mInputBox == nullptr)
        return;
    mInputBox->Update();
    if (!mInputBox->IsCommitted())
        return;
    std::string text;
    mInputBox->TakeText(text);
    mPanel->InsertText(text);
}

void NameImeFeed::Draw() {
    if (mInputBox != nullptr)
        mInputBox->Draw(float(mX), float(mY), 0);
}
