#pragma once
// One value word of a text data file: a number (decimal or "0x" hexadecimal) or a text word
// (Shift-JIS bytes kept as they are). The typed getters answer only for their own type.

#include <string>

class TovDataFileValue {
public:
    TovDataFileValue() = default;
    static TovDataFileValue MakeNumber(int number);
    static TovDataFileValue MakeText(std::string text);

    // False when invalid; else stores the number and answers whether the value is a number.
    bool GetInt(int& out) const;
    // False when invalid; else copies the text and answers whether the value is text.
    bool GetString(std::string& out) const;

    bool IsText() const { return mIsText; }
    bool IsInvalid() const { return mInvalid; }

private:
    std::string mText; // empty for a number
    int mNumber = 0;   // 0 for text
    bool mIsText = false;
    bool mInvalid = false; // never set by the parser; a default-made value is a valid 0
};
