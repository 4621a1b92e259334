#pragma once

#include "media/HalfTimeTalk.h"
#include "screens/media/GrowInCard.h"

#include <cstdint>
#include <string>

class Club;
class Fixture;
class MatchEngine;

// A staff member's word at half time: the manager on the score and the shots, the assistant on
// the weakest player, the sports scientist on the most tired one.
class HalfTimeMsg : public GrowInCard {
public:
    enum class MsgType : int32_t { manager = 0, assistant = 1, sportsScientist = 2 };

    // Hidden when the club has nobody in the card's role or he has nothing to say.
    void SetMessage(const Fixture& fixture, const MatchEngine& matchEngine, Club& myClub);
    // Fills the card, waiting at nothing; a face seed of -1 keeps the face.
    void SetMessage(const std::string& fromNameStr, const std::string& tweetStr, int32_t avatar);

    // The staff's cards grow in faster than the posts after the match.
    HalfTimeMsg() { growSeconds = 0.2f; }

    MsgType msgType = MsgType::manager;

private:
    HalfTimeTalk::Candidates CandidatesFor(const Fixture& fixture, const MatchEngine& matchEngine, const Club& myClub) const;
};
