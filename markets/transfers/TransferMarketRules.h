#pragma once

#include "model/Club.h"
#include "model/Utils.h"

class Player;

// Rules the market's searches, loans and recommendations share.
namespace transfer_rules {

// A selling club keeps more than this many players.
inline constexpr int kSellerSquadFloor = 18;

// The club's league lets it sign the player under its rules on foreign players.
inline bool CanSign(const Club& club, Player& player)
{
    return club.CanClubSignPlayer(player) == Utils::ForeignPlayerPolicy::NoRestriction;
}

// The same for the many players one search weighs: the club's squad is counted once.
class SigningRule {
public:
    explicit SigningRule(const Club& club) : m_club(club), m_counts(club.GetForeignCounts()) {}
    bool Allows(Player& player) const
    {
        return m_club.CanClubSignPlayer(player, m_counts) == Utils::ForeignPlayerPolicy::NoRestriction;
    }
    bool Allows(const Club::SigningFacts& player) const
    {
        return m_club.CanClubSignPlayer(player, m_counts) == Utils::ForeignPlayerPolicy::NoRestriction;
    }

private:
    const Club& m_club;
    Club::ForeignCounts m_counts;
};

} // namespace transfer_rules
