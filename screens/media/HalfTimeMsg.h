#pragma once

#include "screens/media/GrowInCard.h"

#include <cstdint>

class Club;
class Fixture;
class MatchEngine;

// A staff member's word at half time: his face, his name and the score so far.
class HalfTimeMsg : public GrowInCard {
public:
    enum class MsgType : int32_t { manager = 0, assistant = 1, sportsScientist = 2 };

    // Hidden when the club has nobody in the card's role.
    void SetMessage(const Fixture& fixture, const MatchEngine& matchEngine, Club& myClub);

    MsgType msgType = MsgType::manager;
};
