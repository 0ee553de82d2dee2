#pragma once
// Notebook: what the people of the sample story tell the hero in words about where and when someone can be
// found, as a player would note it down while reading: a phrase of a message, the place it names and the
// stretch of the afternoon it names. The autoplayer reads the messages the screen shows (PlayerView::text) and
// keeps an appointment for each phrase it meets. Minutes count from 14:00, when the school's afternoon starts.

#include <string_view>
#include <vector>

struct NotebookEntry {
    std::string_view phrase;
    int place = 0;
    // The stretch of the afternoon, in minutes from 14:00; relative entries count from when it was read.
    int fromMinute = 0;
    int toMinute = 0;
    bool relative = false;
    // For how many game days (the day it was read counts as the first) the appointment stands.
    int days = 1;
    // Only to be there (something happens at the time named), not to talk to anyone meanwhile: a talk lets the
    // time named pass while the words are read.
    bool waitOnly = false;
    // A place to look round once a day (something lies there), not a time to wait for someone.
    bool visit = false;
    // Where in the place to look, as the screen's scroll directions from where the hero comes in ('0' left,
    // '1' right, '2' up, '3' down, 240 pixels each; "." the view as it comes in): the corner the words name.
    // Empty: a look all around.
    std::string_view look;
    // The words name tomorrow: the appointment starts with the next game day.
    bool fromTomorrow = false;
    // The person or thing the words name, as the hero knows them by sight (a map object id; 0: whoever or
    // whatever is there).
    int who = 0;
    // The words name tonight, when the school is dark: kept at night only (the day's appointments are not).
    bool tonight = false;
    // A spot on the floor the words tell the hero to stand on (something happens there): where it shows on the
    // screen once the look is done from where the hero comes in. (0, 0): no spot.
    int spotX = 0;
    int spotY = 0;
    // The words tell that what the one named (who) was sought for is done: the appointments with them are
    // dropped, as a player crosses out the errand in the notebook.
    bool done = false;
};

// The entries whose phrase the text holds.
std::vector<NotebookEntry> NotebookEntriesIn(std::string_view text);
// Every phrase the notebook knows.
std::vector<std::string_view> NotebookPhrases();
