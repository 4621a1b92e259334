#pragma once

#include <cstdint>
#include <string>
#include <vector>

class Club;
class Player;

// The headless run's manager at the negotiating table: each window day he approaches the best
// affordable listed or free player for his weakest position (the club's least fee, then the
// agent's demanded package), and once a month he renews one of his own expiring contracts.
class ScriptedDeals {
public:
    struct Tally {
        int64_t feeTalks = 0;
        int64_t feesAgreed = 0;
        int64_t contractTalks = 0;
        int64_t contractsSigned = 0;
        int64_t placed = 0;
        int64_t blocked = 0;
        int64_t renewals = 0;
        int32_t offersMax = 0;
        std::vector<int32_t> signedIDs;

        std::string Line() const;
    };

    void BetweenDays();
    const Tally& GetTally() const { return m_tally; }

private:
    void Approach(Club& club);
    void TalkTerms(Player& player, bool renewal);
    void RenewOne(Club& club);
    void NoteOffers();

    Tally m_tally;
    int32_t m_lastRenewalMonth = -1;
    int32_t m_lastDealDay = -1;
};
