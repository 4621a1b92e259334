/*
 * Fills one social media card about a finished fixture, with the speaker chosen by tweetType and
 * the score as its message, or hides the card when it has nothing to show.
 */
#include "screens/media/SocialMedisTweets.h"

#include "competitions/Fixture.h"
#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "model/Club.h"
#include "model/Player.h"
#include "model/Utils.h"
#include "screens/matchday/MatchNames.h"

namespace {

// The score without shoot-out goals.
std::string ScoreLine(const Fixture& fixture)
{
    // The stored scores include shoot-out goals: a home score of 5 with 4 penalties is shown as 1.
    return Utils::StringFormat(host::Localisation::Get("MatchCardScore"), MatchNames::Of(fixture._homeTeam),
                               fixture._homeScore - fixture._homePenalties, fixture._awayScore - fixture._awayPenalties,
                               MatchNames::Of(fixture._awayTeam));
}

} // namespace

void SocialMedisTweets::SetTweet(const Fixture& fixture, Club& myClub)
{
    // A competition ID of exactly one character marks a friendly, which gets no card.
    const bool friendly = fixture._compID.size() == 1;
    // The player card speaks for the first of the club's last eleven.
    const std::vector<Player*>& eleven = myClub._squad._lastStartingEleven;
    // Null when there is no last eleven. The player card is then hidden, so its case below can use
    // the author without a test.
    const Player* author = eleven.empty() ? nullptr : eleven.front();
    const bool shown = !friendly && (tweetType != TweetType::player || author);
    gameObject()->SetActive(shown);
    if (!shown) return;
    switch (tweetType) {
    case TweetType::press: Fill(host::Localisation::Get("SportsPress"), ScoreLine(fixture), -1); break;
    case TweetType::fans: Fill(host::Localisation::Get("MatchCardFan"), ScoreLine(fixture), -1); break;
    case TweetType::player: Fill(author->_playerName, ScoreLine(fixture), author->_avatarID); break;
    }
}
