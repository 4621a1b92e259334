/*
 * Fills a social media card for a finished match and keeps its counters running. SetTweet makes
 * the post and copies its counters into the card, StartLerp begins the growth with a sound, and
 * from then on Update advances the counters frame by frame through Tick.
 */
#include "screens/media/SocialMedisTweets.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"
#include "model/Korvel_Enums.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "services/Avatar.h"
#include "ui/framework/SoundManager.h"

#include <string>

namespace {

// A missing text widget counts as black, so the colouring of names and messages still gets a
// value.
std::string HexOf(const host::Text* text) { return Utils::ColorToHex(text ? text->color() : host::Color::Black()); }

void SetNumber(host::Text* text, int32_t value)
{
    if (!text) return;
    const std::string shown = std::to_string(value);
    // Set only when it changed: a new text is laid out again.
    if (text->text() != shown) text->SetText(shown);
}

} // namespace

void SocialMedisTweets::SetTweet(const Fixture& fixture, Club& myClub)
{
    // The enum is cast by number, so TweetType and SocialMediaPosts::Kind must keep matching
    // values.
    const SocialMediaPosts::Post post = SocialMediaPosts::MakePost(static_cast<SocialMediaPosts::Kind>(tweetType), fixture, myClub);
    // A post that is not to be shown switches the card off and leaves its old content in place.
    gameObject()->SetActive(post.shown);
    if (post.shown) SetTweet(post);
}

void SocialMedisTweets::SetTweet(const SocialMediaPosts::Post& post)
{
    Fill(SocialMediaPosts::DisplayName(post.handle, post.displayName, HexOf(fromName)),
         SocialMediaPosts::SetTweeTColours(post.message, HexOf(tweet), HexOf(fromAddress)), post.avatar);
    if (fromAvatar && post.kit) fromAvatar->SetPlayerClothes(1, post.kit->GetKitColor(1), post.kit->GetKitColor(2));
    if (fromAddress) fromAddress->SetText(post.handle);
    comments = post.comments;
    retweets = post.retweets;
    likes = post.likes;
    ShowCounters();
}

void SocialMedisTweets::StartLerp()
{
    GrowInCard::StartLerp();
    SoundManager* sounds = SoundManager::Get();
    // A card switched off by SetTweet, or under an inactive parent, stays silent.
    if (sounds && gameObject()->activeInHierarchy()) sounds->PlaySoundEffect(Korvel_Enums::SFX::tweet, false);
}

void SocialMedisTweets::Update()
{
    GrowInCard::Update();
    Tick();
}

void SocialMedisTweets::Tick()
{
    if (!lerpStarted || !CanAdvance()) return;
    // The rule works on a whole post, so the three counters travel in a temporary one and are
    // copied back; its other fields stay at their defaults.
    SocialMediaPosts::Post counters;
    counters.comments = comments;
    counters.retweets = retweets;
    counters.likes = likes;
    SocialMediaPosts::Tick(counters);
    comments = counters.comments;
    retweets = counters.retweets;
    likes = counters.likes;
    ShowCounters();
}

void SocialMedisTweets::ShowCounters()
{
    SetNumber(numComments, comments);
    SetNumber(numRetweets, retweets);
    SetNumber(numLikes, likes);
}
