/*
 * Connects a text entry box to one window's input method and shows what is typed. A function-local
 * map from window to box records attachments, and AttachWindow keeps at most one box in it by
 * detaching the others. Each frame, Update copies the composition into mText until a commit
 * arrives, then holds the committed text and appends further commits until TakeText or Clear
 * empties the box. Draw re-renders the text only after such a change, tells the input method where
 * the text is, and places the caret from the input method's cursor.
 */
#include "engine/text/TovTextInputBox.h"

#include "engine/log/TovLog.h"
#include "engine/text/TovSpriteCaret.h"
#include "platform/os/Window.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::uint32_t kTextColor = 0xFFFF0000u;
constexpr int kFontWidth = 16;
constexpr int kFontHeight = 32;
// Caret steps per byte of composition: a full-width character moves it 32 pixels.
constexpr int kCaretStepPerByte = 16;

// Built on first use; holds the boxes currently attached, keyed by their window.
std::map<TovWindowHandle, TovTextInputBox*>& WindowMap() {
    static std::map<TovWindowHandle, TovTextInputBox*> map;
    return map;
}

} // namespace

// The drawer gets its font and colour here so that later SetText calls use them; the empty text
// builds no texture.
TovTextInputBox::TovTextInputBox() : mCaret(std::make_unique<TovSpriteCaret>()) {
    (void)mDrawer.SetTextAndFont("", kFontWidth, kFontHeight, TovFontDrawer::kDefaultFaceName, kTextColor);
}

TovTextInputBox::~TovTextInputBox() {
    AttachWindow(nullptr);
}

TovTextInputBox* TovTextInputBox::FindBox(TovWindowHandle hwnd) {
    const auto found = WindowMap().find(hwnd);
    return found != WindowMap().end() ? found->second : nullptr;
}

void TovTextInputBox::AttachWindow(TovWindowHandle hwnd) {
    auto& map = WindowMap();
    if (mEditWindow != nullptr) {
        // Removed by value, since the box is the entry's value and its window is the key.
        std::erase_if(map, [this](const auto& entry) { return entry.second == this; });
        mIme.Release();
        mEditWindow = nullptr;
    }
    // Makes the next Draw send the input rectangle again.
    mRectSet = false;
    if (hwnd == nullptr)
        return;
    // The input method's events form one stream: another attached box would share (and stop) it.
    std::vector<TovTextInputBox*> others;
    // Others are collected first: detaching one erases it from the map, which would invalidate an
    // iterator held during the loop.
    for (const auto& [window, box] : map) {
        if (box != this)
            others.push_back(box);
    }
    for (TovTextInputBox* box : others)
        box->AttachWindow(nullptr);
    mIme.Attach(hwnd);
    map[hwnd] = this;
    mEditWindow = hwnd;
}

void TovTextInputBox::SetCaret(std::unique_ptr<TovTextInputCaret> caret) {
    mCaret = std::move(caret);
}

void TovTextInputBox::LoadCaret(const char* spriteFile, int cell, int offsetX, int offsetY) {
    // Cell and offset are kept even if loading fails.
    mCaretCell = cell;
    mCaretX = offsetX;
    mCaretY = offsetY;
    if (!mCaret) {
        TovLog::Printf("TovTextInputBox::LoadCaret() no caret to load %s into", spriteFile ? spriteFile : "(null)");
        return;
    }
    if (spriteFile == nullptr || mCaret->Load(spriteFile) != 0)
        TovLog::Printf("TovTextInputBox::LoadCaret() %s cannot be loaded", spriteFile ? spriteFile : "(null)");
}

void TovTextInputBox::Update() {
    // A closed edit window takes the box off by itself.
    if (mEditWindow != nullptr && mEditWindow->IsDestroyed())
        AttachWindow(nullptr);
    if (!mIme.IsAttached())
        return;
    std::string result;
    // A second commit before TakeText is appended: commits of A then B leave AB.
    if (mIme.TakeResultString(result)) {
        // The committed string itself, not the last composition shown: a candidate chosen at the
        // moment of the commit would otherwise be lost.
        if (mCommitted)
            mText += result;
        else
            mText = std::move(result);
        mCommitted = true;
        mChanged = true;
    }
    // Once committed, the composition is no longer mirrored until TakeText clears mCommitted.
    if (mCommitted)
        return;
    std::string composition;
    (void)mIme.GetCompositionString(composition);
    if (composition != mText) {
        mText = std::move(composition);
        mChanged = true;
    }
}

void TovTextInputBox::Draw(float x, float y, float z) {
    if (mChanged) {
        if (mDrawer.SetText(mText) != 0)
            TovLog::Write("TovTextInputBox::Draw() the text cannot be shown");
        mChanged = false;
    }
    mDrawer.Draw(x, y, z);

    if (mIme.IsAttached()) {
        // At least two character cells wide (32 pixels), so an empty box still gives the candidate
        // window a place.
        const int width = std::max(mDrawer.HasText() ? mDrawer.GetTextuer().GetMaxWidth() : 0, kFontWidth * 2);
        // The rectangle is sent only on the first draw after attaching or when the position or
        // width changes.
        if (!mRectSet || x != mRectX || y != mRectY || width != mRectWidth) {
            mIme.SetInputRect(static_cast<int>(x), static_cast<int>(y), width, kFontHeight);
            mRectSet = true;
            mRectX = x;
            mRectY = y;
            mRectWidth = width;
        }
    }

    if (!mText.empty() && mCaret) {
        // Example: a cursor after 4 bytes (two double-byte characters) puts the caret 64 pixels
        // plus mCaretX right of x.
        const float caretX = x + static_cast<float>(mCaretX + kCaretStepPerByte * mIme.GetCursorPos());
        mCaret->DrawCell(mCaretCell, caretX, y + static_cast<float>(mCaretY), 0.0f);
    }
}

void TovTextInputBox::TakeText(std::string& out) {
    // The moved-from string is cleared explicitly, since its contents after a move are
    // unspecified.
    out = std::move(mText);
    mText.clear();
    mDrawer.Clear();
    mChanged = false;
    mCommitted = false;
}

void TovTextInputBox::Clear() {
    std::string dropped;
    TakeText(dropped);
}
