#pragma once
// NameImeFeed: carries the input method's committed text from the title's text input box into the
// name entry, and shows the composition at the caret of the active name box. Main thread only.

class NameEntryPanel;
class TovTextInputBox;

class NameImeFeed {
public:
    explicit NameImeFeed(NameEntryPanel* panel) : mPanel(panel) {}

    void SetInputBox(TovTextInputBox* box) { mInputBox = box; }
    // Where the composition is drawn (the active box's caret).
    void SetPosition(int x, int y);
    // Follows the input method; committed text goes into the name entry.
    void Poll();
    void Draw();

    int GetX() const { return mX; }
    int GetY() const { return mY; }

private:
    NameEntryPanel* mPanel;
    TovTextInputBox* mInputBox = nullptr;
    int mX = 0;
    int mY = 0;
};
