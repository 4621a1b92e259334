#pragma once

#include "screens/media/GrowInCard.h"

#include <cstdint>

class Club;
class Fixture;

// A post about the user's finished match: the sports press, a fan or one of his players, with the
// result. Friendlies get none.
class SocialMedisTweets : public GrowInCard {
public:
    enum class TweetType : int32_t { press = 0, fans = 1, player = 2 };

    void SetTweet(const Fixture& fixture, Club& myClub);

    TweetType tweetType = TweetType::press;
};
