#pragma once
// The Shift-JIS texts of the in-game menus built from the saved state: held-item names, the current
// goal and the held-items lines. Character names come from the name roster.

#include <string>
#include <vector>

class StateBlock;

// The display name of a held item; ids without a name give "知らんアイテム".
std::string HeldItemName(int id);
// The goal the story has reached ("" before the prologue has been played).
std::string GoalLine(const StateBlock& state);
// "[所持アイテム：" + the names joined by a full-width space (or "なし") + "]".
std::string ItemLine(const std::vector<int>& items);
// The caption under the result report's character cards: two items, a line break, seven full-width
// spaces, the third item.
std::string HeldItemsCaption(const std::vector<int>& items);
