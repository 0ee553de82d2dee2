#pragma once
// KaisouSceneImpl: the recollection mode. 28 replayable scenes on three pages of picture buttons (10,
// 10 and 8); an unlocked entry shows its picture and caption and can be chosen, a locked one shows the
// placeholder. Choosing an entry ends the scene with a replay request; back (or a new right-button
// press) ends it towards the title. Pages slide sideways over 36 steps, during which the page being
// left stays usable. Main thread only.

#include "engine/gui/TovGUIButton.h"
#include "engine/sprite/TovSprite.h"
#include "game/menus/BackdropLayer.h"
#include "game/menus/ButtonRow.h"
#include "game/menus/PageSlide.h"
#include "game/menus/ScenePriorityKeys.h"
#include "game/shell/gui/TovGUIManager.h"

#include <array>

class MenuHost;

class KaisouSceneImpl {
public:
    static constexpr int kEntries = 28;
    static constexpr int kPages = 3;
    static constexpr int kSlideFrames = PageSlide::kFrames;
    static constexpr int kSlideDistance = PageSlide::kDistance;
    enum ControlId { kBack = 0, kNext = 1, kPrevious = 2, kFirstEntry = 3 };
    enum Direction { kNone = 0, kToNext = 1, kToPrevious = 2 };
    static constexpr ButtonRow kControlRows[3] = {{kBack, 452, 408, 0}, {kNext, 576, 408, 1}, {kPrevious, 328, 408, 2}};

    // finished: the owning scene's flag.
    KaisouSceneImpl(bool* finished, MenuHost* host);
    ~KaisouSceneImpl();

    int Init();
    void Execute();

    // Entry n's page and its place on that page (its position without a slide).
    static int PageOf(int entry) { return entry / 10; }
    static int EntryX(int entry) { return 65 + 100 * (entry % 10 % 5); }
    static int EntryY(int entry) { return entry % 10 < 5 ? 135 : 260; }

    int GetPage() const { return mPage; }
    int GetDirection() const { return mDirection; }
    int GetSlideCounter() const { return mSlide.GetCounter(); }
    TovGUIButton& GetEntry(int n) { return mEntryButtons[static_cast<std::size_t>(n)]; }
    TovGUIButton& GetControl(int id) { return mControls[static_cast<std::size_t>(id)]; }
    TovGUIManager& GetGui() { return mGui; }
    const BackdropLayer& GetBackdrop() const { return mBackdrop; }

private:
    void OnGui(int id, int event);
    void ShowPage(int page);
    void StepSlide();
    void EndSlide();
    void StartSlide(int direction);
    // Puts every entry of page at its table place moved by dx.
    void PlacePage(int page, int dx);
    void SetPageActive(int page, bool active);
    void SetControl(int id, bool on);
    void Back();
    void Choose(int entry);
    bool IsUnlocked(int entry) const;

    bool* mFinished;
    MenuHost* mHost;
    MenuPriorities mPriorities{};
    BackdropLayer mBackdrop{"kaisou01.dgf"};
    int mDirection = kNone;
    PageSlide mSlide;
    int mPage = 0;
    TovGUIManager mGui;
    std::array<TovGUIButton, kEntries> mEntryButtons;
    std::array<TovGUIButton, 3> mControls;
    TovSprite mSprite;
};
