#pragma once
// A rectangle of a picture in pixels: left and top inside, right and bottom just outside.

struct TovRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};
