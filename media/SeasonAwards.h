#pragma once

#include "model/Country.h"

#include <cstdint>
#include <string>
#include <vector>

class Player;

// The season's awards ceremony as it reads: the presenter's pages (the continental competitions
// and the world's best player, then the user's country, then every other country with leagues)
// and what each award card names. It only reads the world.
class SeasonAwards {
public:
    enum class AwardState : int32_t {
        Intro = 0,
        YourCountryAwards = 1,
        YourCountryAwardsPage2 = 2,
        OtherCountryAwards = 3,
        OtherCountryAwardsPage2 = 4,
        Outro = 5,
    };

    static constexpr int32_t kPresenterSeed = 128520505;
    static constexpr float timeToNextLetter = 0.015f;

    // What one card shows. A league card shows all five lines; a cup or an individual award only
    // the winner's.
    struct Card {
        std::string competitionID;
        std::string competitionName;
        bool league = false;
        bool badge = false;
        Country trophyCountry = Country::Max;
        bool trophyLeague = false;
        int32_t trophyTier = 0;
        std::string winnerTxt;
        std::string managerOTYTxt;
        std::string topScorerTxt;
        std::string playerOTYTxt;
        std::string youngPlayerOTYTxt;
    };

    // The day loop's request on the eve of the season's end: the ceremony is due, and the scheduler
    // asks the screens for it when it next looks.
    static void RequestCeremony();

    // The user's country, the first other country and the intro page.
    void Prepare();
    void SetState(AwardState newState);
    void OnNext();

    // The presenter's text of the page.
    std::string GetDisplayText() const;
    // The competitions of the page, in card order; the intro's individual award comes on top.
    std::vector<std::string> PageCompetitions() const;
    // The largest page any country of the built-in tables has.
    static int32_t LargestPage();

    // Fills a league or cup card; false, logged and the card unchanged, for an id no table holds.
    static bool SetCompetition(const std::string& competitionID, Card& card);
    // The card of an individual award.
    static void SetCompetition(const std::string& name, const std::string& winner, const std::string& winnerClub,
                               Card& card);
    // The world's player of the year among the top leagues' best ten; none without candidates.
    static Player* GetPlayerOfTheYear();
    // "EndOfSeasonPlayerStaffAward" for a person and his club.
    static std::string PersonLine(const std::string& name, const std::string& clubName);

    AwardState awardState = AwardState::Intro;
    Country currentCountry = Country::Max;
    Country startCountry = Country::Max;
    int32_t countryPageNum = 0;

private:
    // The first country from `from` upward with leagues that is not the user's; Max past the end.
    Country NextOtherCountry(int32_t from) const;
    Country ShownCountry() const;
};
