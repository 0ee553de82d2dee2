#include "tools/dwrun/policies/LibraryPolicy.h"

#include <algorithm>

namespace {
constexpr int kBooks = 10;
} // namespace

PolicyMouse LibraryPolicy::Play(int, SceneBase* scene) {
    PolicyMouse mouse;
    const PlayerView view = See(scene);
    std::vector<PlayerSprite> row = SpritesNamed(view, "book");
    if (!row.empty()) {
        std::sort(row.begin(), row.end(), [](const PlayerSprite& a, const PlayerSprite& b) { return a.x < b.x; });
        std::vector<int> books;
        for (const PlayerSprite& b : row)
            books.push_back(b.id);
        // A row seen anew is a new set (or one more book of it): no book of it has been clicked yet.
        if (books != mPresented) {
            mPresented = books;
            mClicked = 0;
        }
    }
    const bool turn =
        std::any_of(view.targets.begin(), view.targets.end(), [](const PlayerTarget& t) { return t.label == "books"; });
    mAwaitTurnEnd = mAwaitTurnEnd && turn;
    const PlayerTarget* button = nullptr;
    if (!mAwaitTurnEnd && mClicked < mPresented.size()) {
        const int next = mPresented[mClicked];
        const int book = mWrong ? (next + 1) % kBooks : next;
        for (const PlayerTarget& t : view.targets)
            if (t.label == "books" && t.id == book)
                button = &t;
    }
    if (button == nullptr) {
        mPhase = 0;
        return mouse;
    }
    mouse.x = button->x;
    mouse.y = button->y;
    // Over the button first, then press, then release: the button needs all three to report a click.
    mouse.left = mPhase == 1;
    mPhase = (mPhase + 1) % 3;
    if (mPhase == 0) {
        ++mClicked;
        mAwaitTurnEnd = true;
    }
    return mouse;
}
