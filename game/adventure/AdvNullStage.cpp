/*
 * Stands in for the choice and item windows: it logs each request and answers with the first added
 * choice text or the cancel entry.
 */
#include "game/adventure/AdvNullStage.h"

#include "engine/log/TovLog.h"

void AdvNullStage::ChoiceOpen(int count) {
    TovLog::Printf("ADV: no choice window; choosing the first of %d bars\n", count);
}

int AdvNullStage::ChoicePoll(std::string& text) {
    text = mChoices.empty() ? std::string() : mChoices.front();
    return 0;
}

int AdvNullStage::ItemPoll() {
    TovLog::Printf("ADV: no item window; choosing the cancel entry\n");
    return kCancelItem;
}
