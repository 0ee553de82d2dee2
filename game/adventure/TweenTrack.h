#pragma once
// One float track of an adventure tween: the shared ramp over floats. Plain data.

#include "game/shell/LinearRamp.h"

using TweenTrack = LinearRampOf<float>;
