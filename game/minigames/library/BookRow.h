#pragma once
// The books presented so far in this set, side by side in the six places along the bottom of the screen.
// Main thread only.

#include "engine/sprite/TovSprite.h"
#include "engine/task/TovGameObject.h"

#include <vector>

class BookRow : public TovGameObject {
public:
    static constexpr int kPlaces = 6;
    static constexpr int kFirstBookCell = 16;
    static constexpr int kFirstX = 40;
    static constexpr int kStepX = 64;
    static constexpr int kY = 438;

    BookRow() = default;
    ~BookRow() override;

    int Init() override;
    void Move() override {}
    void Draw() override;

    // Books past the sixth place are kept but not drawn.
    void Add(int book) { mBooks.push_back(book); }
    void Clear() { mBooks.clear(); }
    const std::vector<int>& GetBooks() const { return mBooks; }

private:
    TovSprite mSprite;
    std::vector<int> mBooks;
};
