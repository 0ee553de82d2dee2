/*
 * Builds the scene's parts in Init and steps the adventure system each frame until it reports the
 * end. Init initialises the system, then starts the stage at the system's priorities and the
 * message window at those plus the parts' message offsets. DescribeForPlayer checks the choice
 * bars, then the item window, then a click wait, and adds to the view only for the first that
 * applies.
 */
#include "game/adventure/ADVScene.h"

#include "game/adventure/AdvSceneParts.h"
#include "game/shell/GameRoot.h"
#include "platform/text/ShiftJis.h"

ADVScene::ADVScene() = default;

ADVScene::~ADVScene() {
    mParts = smart_ptr<AdvSceneParts>();
}

int ADVScene::Init() {
    mParts = smart_ptr<AdvSceneParts>(new AdvSceneParts(*root));
    AdvSceneParts& parts = *mParts;
    parts.system.Init();
    const auto move = static_cast<std::uint32_t>(parts.system.GetMovePriority());
    const auto draw = static_cast<std::uint32_t>(parts.system.GetDrawPriority());
    parts.stage.Start(move, draw);
    static_cast<void>(
        parts.message.Start(move + AdvSceneParts::kMessageMove, draw + AdvSceneParts::kMessageDraw, true));
    return 0;
}

void ADVScene::Execute() {
    if (!mParts || finished)
        return;
    // Once set, finished stops both Execute and DescribeForPlayer.
    if (mParts->system.Execute())
        finished = true;
}

AdvSystem* ADVScene::GetSystem() {
    return mParts ? &mParts->system : nullptr;
}

AdvSceneStage* ADVScene::GetStage() {
    return mParts ? &mParts->stage : nullptr;
}

void ADVScene::DescribeForPlayer(PlayerView& view) {
    if (!mParts || finished)
        return;
    if (mParts->stage.GetChoices().DescribeForPlayer(view))
        return;
    AdvItemWindow& items = mParts->stage.GetItems();
    if (items.IsShown()) {
        if (items.GetSelection() != 0)
            return;
        view.windows.emplace_back("item");
        const std::size_t first = view.targets.size();
        AddGuiButtons(items.GetGui(), "item", view, PlayerTarget::Kind::kItem);
        // Item buttons come back with their icon index as id; each is replaced by the item number
        // at that index, or 0 past the list, e.g. id 1 with items {7, 9} becomes 9.
        for (std::size_t i = first; i < view.targets.size(); ++i) {
            const auto index = static_cast<std::size_t>(view.targets[i].id);
            view.targets[i].id = index < items.GetItems().size() ? items.GetItems()[index] : 0;
        }
        return;
    }
    if (mParts->system.IsWaitingForClick()) {
        view.windows.emplace_back("message");
        view.Add(320, 240, PlayerTarget::Kind::kAnywhere, 0, "message");
        if (mParts->message.IsTextVisible())
            view.text = platform::text::SjisToUtf8(mParts->message.GetShownText());
    }
}
