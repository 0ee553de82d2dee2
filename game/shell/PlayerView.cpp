/*
 * Fills a PlayerView: a window-name lookup, and a scan that finds, for each usable GUI button, a
 * point its listener accepts as a hit. FindHitPoint first tries the button's own position. Failing
 * that, it averages every hit on a 4-pixel grid and uses that mean if it hits, otherwise the first
 * grid hit.
 */
#include "game/shell/PlayerView.h"

#include "engine/gui/TovGUIButton.h"
#include "engine/gui/TovGUIManagerBase.h"

#include <algorithm>

bool PlayerView::HasWindow(const std::string& name) const {
    return std::find(windows.begin(), windows.end(), name) != windows.end();
}

namespace {

// Faces hit around their position (centred cells) or to its lower right (slot faces): the grid point
// nearest the middle of all grid hits, or none.
bool FindHitPoint(TovGUIButton::Listener& face, int& outX, int& outY) {
    if (face.HitTest(0, 0)) {
        outX = 0;
        outY = 0;
        return true;
    }
    constexpr int kStep = 4;
    long sumX = 0, sumY = 0, hits = 0;
    // Offsets run from -48 to 64 down and from -128 to 256 across, reaching further to the lower
    // right, where slot faces lie.
    for (int y = -48; y <= 64; y += kStep)
        for (int x = -128; x <= 256; x += kStep)
            if (face.HitTest(x, y)) {
                sumX += x;
                sumY += y;
                ++hits;
            }
    if (hits == 0)
        return false;
    // For example, hits at x = 0, 4 and 8 give cx = 12 / 3 = 4. Integer division truncates toward
    // zero.
    const int cx = static_cast<int>(sumX / hits);
    const int cy = static_cast<int>(sumY / hits);
    // The mean can miss an odd-shaped face, such as a ring, so it is tested before use.
    if (face.HitTest(cx, cy)) {
        outX = cx;
        outY = cy;
        return true;
    }
    for (int y = -48; y <= 64; y += kStep)
        for (int x = -128; x <= 256; x += kStep)
            if (face.HitTest(x, y)) {
                outX = x;
                outY = y;
                return true;
            }
    return false;
}

} // namespace

void AddGuiButtons(const TovGUIManagerBase& gui, const std::string& label, PlayerView& view, PlayerTarget::Kind kind) {
    if (!gui.IsUpdateEnabled())
        return;
    for (const auto& [id, part] : gui.GetAllParts()) {
        auto* button = dynamic_cast<TovGUIButton*>(part);
        // Disabled, hidden or mouse-less buttons, and buttons without a listener, take no clicks
        // and are skipped.
        if (button == nullptr || !button->IsEnabled() || !button->IsVisible() || button->GetMouse() == nullptr ||
            button->GetListener().IsNull())
            continue;
        int dx = 0, dy = 0;
        if (FindHitPoint(*button->GetListener(), dx, dy))
            view.Add(button->GetX() + dx, button->GetY() + dy, kind, id, label);
    }
}
