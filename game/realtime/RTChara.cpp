/*
 * Default answers for the optional slots: an empty sprite file, no talk event (-1), Poll false,
 * and messages ignored.
 */
#include "game/realtime/RTChara.h"

std::string RTChara::SpriteFile() {
    return std::string();
}

int RTChara::TalkEvent() {
    return -1;
}

void RTChara::OnMessage(int /*message*/, int /*argument*/) {}

bool RTChara::Poll() {
    return false;
}

void RTChara::OnAdvFinished() {}
