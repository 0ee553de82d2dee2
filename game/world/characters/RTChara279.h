#pragma once
// The stroller of place 12 (x 2-12, y 24-27). Late in the day, once ADV 173 was played, it walks to
// its bench by type 5; its partner pointer is taken afresh every morning and never saved.

#include "game/world/characters/RTCharaKit.h"

class RTChara279 : public RTCharaKit {
public:
    void BeginDay(int dayIndex) override;
    void Think() override;
    int TalkEvent() override;
    void OnMessage(int message, int argument) override;

    RTChara* PartnerChara() const { return mPartnerChara; }

private:
    bool GoesToBench() const;

    RTChara* mPartnerChara = nullptr; // the object of type 5; not owned
};
