#pragma once
// Japanese text entry through the input method: while attached to a window the box shows the current
// composition with its own font drawer and a caret, and reports when the user has committed text,
// which TakeText then hands over. One box receives the input method at a time. Main thread only.

#include "engine/text/TovFontDrawer.h"
#include "engine/text/TovImeContext.h"
#include "engine/text/TovTextInputCaret.h"

#include <map>
#include <memory>
#include <string>

class TovTextInputBox {
public:
    TovTextInputBox();
    // Detaches, then drops caret, drawer and text.
    ~TovTextInputBox();
    TovTextInputBox(const TovTextInputBox&) = delete;
    TovTextInputBox& operator=(const TovTextInputBox&) = delete;

    // Attaches the box to hwnd (text input starts) after detaching it from its previous window; a box
    // attached elsewhere loses the input method first. Null detaches (text input stops).
    void AttachWindow(TovWindowHandle hwnd);
    // Replaces the caret drawing (a sprite sheet cell by default); null leaves the box without a caret.
    void SetCaret(std::unique_ptr<TovTextInputCaret> caret);
    // Loads the caret's sheet and remembers its cell and offset from the text's top-left.
    void LoadCaret(const char* spriteFile, int cell, int offsetX, int offsetY);
    // Once per frame: follows the composition and takes a commit.
    void Update();
    // Draws the text at screen pixel (x, y) and, while there is text, the caret: 16 pixels right per
    // byte of the composition before the input method's cursor.
    void Draw(float x, float y, float z);
    // out = the text; the box empties and can be committed again.
    void TakeText(std::string& out);
    void Clear();

    bool IsCommitted() const { return mCommitted; }
    const std::string& GetText() const { return mText; }
    TovWindowHandle GetEditWindow() const { return mEditWindow; }
    const TovFontDrawer& GetDrawer() const { return mDrawer; }
    const TovImeContext& GetImeContext() const { return mIme; }

    // The box attached to hwnd, or null.
    static TovTextInputBox* FindBox(TovWindowHandle hwnd);

private:
    TovImeContext mIme;
    TovWindowHandle mEditWindow = nullptr;
    std::string mText;
    bool mChanged = false;
    bool mCommitted = false;
    TovFontDrawer mDrawer;
    std::unique_ptr<TovTextInputCaret> mCaret;
    int mCaretCell = 0;
    int mCaretX = 0;
    int mCaretY = 0;
    bool mRectSet = false;
    float mRectX = 0.0f;
    float mRectY = 0.0f;
    int mRectWidth = 0;
};
