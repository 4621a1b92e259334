#pragma once

#include "model/NewspaperData.h"

#include <cstdint>
#include <optional>
#include <string>

class Club;
class Player;
class Staff;

// One newspaper page: the headline, sub-heading, quote and face that a pending headline gives,
// and the effect of putting the paper down. The names it needs are looked up by the record's ids
// when asked for; a name that cannot be found leaves its text out (none).
class NewspaperPage {
public:
    // A kind outside 1..99 gives an empty page.
    static constexpr int32_t kFirstKind = 1;
    static constexpr int32_t kLastKind = 99;

    // The face the page shows: unchanged, or the face of `seed` dressed in `kit`'s club colours
    // when a player is given.
    struct Picture {
        bool changed = false;
        int32_t seed = 0;
        const Player* kit = nullptr;
    };

    NewspaperPage(const NewspaperData& record, int32_t rnd) : headlineData(record), headlineRnd(rnd) {}

    // The page for the record as the paper fills it: its random number drawn, the flag of an
    // admitted relegation fear set, and an empty page for a kind outside 1..99 logged.
    static NewspaperPage Fill(const NewspaperData& record);

    std::optional<std::string> GetHeadlineText();
    std::optional<std::string> GetSubHeadingText();
    std::optional<std::string> GetQuoteText();
    Picture GetPicture();

    // The headline in capitals as the page prints it, empty for none.
    std::string PrintedHeadline();

    // The effect of the kind on morale and confidence, applied when the paper is put down.
    void OnDismissHeadline();

    Player* GetPlayerFromIntParam();
    Staff* GetStaffFromIntParam();
    Club* GetClubFromIntParam();
    const std::string& GetCompetitionFromStringParam();

    NewspaperData headlineData;
    // In [0, 300): picks the variants of the kinds that have three.
    int32_t headlineRnd = 0;

private:
    bool ValidKind() const;

    Player* playerFromParam = nullptr;
    Staff* staffFromParam = nullptr;
    Club* clubFromParam = nullptr;
    std::string competitionFromParam;
};
