#pragma once

// Event codes that GUI parts queue for their manager. The values are fixed: screens switch on the
// numbers and the manager delivers a frame's events in ascending code order.

inline constexpr int kGUIEventLeave = 1;        // the pointer left the part
inline constexpr int kGUIEventEnter = 2;        // the pointer came onto the part
inline constexpr int kGUIEventPress = 3;        // the left button went down on the part
inline constexpr int kGUIEventRelease = 4;      // the press ended (released, or the pointer left while held)
inline constexpr int kGUIEventClick = 5;        // released on the part after a press on it
inline constexpr int kGUIEventValueChanged = 6; // a slider's value changed
