#pragma once
// The code halves of the two story books below 1000: the rules that test, loop or compute. Each returns true
// when it has a case for the script; the numbers it has a case for sit next to the data rows of its book.

class StoryEffects;

bool LowRuleCode(StoryEffects& fx);
bool MidRuleCode(StoryEffects& fx);
