#pragma once

#include "media/SocialMediaPosts.h"
#include "screens/media/GrowInCard.h"

#include <cstdint>

class Club;
class Fixture;

// A post about the user's finished match: the sports press, a fan or one of his players, with a
// line that fits the result and counters that tick up while it is shown. Friendlies get none.
class SocialMedisTweets : public GrowInCard {
public:
    enum class TweetType : int32_t { press = 0, fans = 1, player = 2 };
    static constexpr float PostGrowSeconds = 0.2f;

    SocialMedisTweets() { growSeconds = PostGrowSeconds; }

    void SetTweet(const Fixture& fixture, Club& myClub);
    // Fills the card from a post: handle, display name, message, face and counters.
    void SetTweet(const SocialMediaPosts::Post& post);
    // Grows in with the post's sound.
    void StartLerp() override;
    // One frame of a grown card: now and then a counter goes up.
    void Tick();

    TweetType tweetType = TweetType::press;
    host::Text* fromAddress = nullptr;
    host::Text* numComments = nullptr;
    host::Text* numRetweets = nullptr;
    host::Text* numLikes = nullptr;
    int32_t comments = 0;
    int32_t retweets = 0;
    int32_t likes = 0;

protected:
    void Update() override;

private:
    void ShowCounters();
};
