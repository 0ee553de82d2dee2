#pragma once
// The pitch builders: before every pitch they install new behaviours into some of the ball's slots, by the
// level and the pitch index (the runs scored so far; 8 and above use the last row). Slots a row leaves
// alone keep their behaviour, so a ball's character builds up over a game. Random values are drawn in the
// order a row reads, left to right. Main thread only.

class BattingBall;

// level 0 hard, 1 normal, 2 easy (anything else plays the normal table).
void BuildBattingPitch(int level, BattingBall& ball, int index);
void BuildHardPitch(BattingBall& ball, int index);
void BuildNormalPitch(BattingBall& ball, int index);
void BuildEasyPitch(BattingBall& ball, int index);
