#pragma once
// One phone mail of the day: the clock's hour and minute when it was posted and its Shift-JIS text. Plain
// data; written on the thread that advances the world, read by the mail notice and the mail history.

#include <string>

struct MailRecord {
    int hour = 0;
    int minute = 0;
    std::string text;

    bool operator==(const MailRecord&) const = default;
};
