#pragma once
// Different numbers drawn at random from 0..size-1: the library's book order and the rabbits' holes.

#include <vector>

// `count` different numbers in drawing order (at most `size`): each draw takes TovRandom::Next() modulo
// the numbers still left, in ascending order, and removes the one it took.
std::vector<int> DrawDistinct(int size, int count);
