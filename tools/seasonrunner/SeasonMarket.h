#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

class Club;
class Player;
class Staff;
struct PlayerSearchRequest;

// What the player market did in each transfer window of a headless run: the searches filed by
// priority, what was left after the close, and the moves with their fees.
class SeasonMarket {
public:
    struct Window {
        host::Date closed;
        // First string, reserve, first-string upgrade, reserve upgrade, under 23.
        std::array<int64_t, 5> searches{};
        int64_t searchesLeft = 0;
        int64_t offerListsLeft = 0;
        // Moves with a fee between computer clubs.
        int64_t transfers = 0;
        int64_t feesTotal = 0;
        // Booked by a selling club, and paid to no club.
        int64_t feesReceived = 0;
        int64_t feesOutside = 0;
        int64_t loans = 0;
        int64_t free = 0;
        // Moves with a fee: buyer, seller and fee.
        struct Fee {
            int32_t buyer = 0;
            int32_t seller = 0;
            int32_t fee = 0;
        };
        std::vector<Fee> fees;
        // Players moved out of the youth pool.
        int64_t youthOut = 0;
        // Searches by how they ended: won, loan, recommended, backup, step 20, wiped at the close.
        std::array<int64_t, 6> ended{};
        // Offers between clubs made, and signings from them at the fifth step.
        int64_t offersMade = 0;
        int64_t offersWon = 0;
        int64_t userOfferMails = 0;
        int64_t userLoanOffers = 0;
        // Moves into each country's clubs, by country id.
        std::map<int32_t, int64_t> movesByCountry;
        std::string Line() const;
        std::string DetailLine() const;
    };

    SeasonMarket();
    ~SeasonMarket();
    SeasonMarket(const SeasonMarket&) = delete;
    SeasonMarket& operator=(const SeasonMarket&) = delete;

    // The date has moved on: a window's searches are noted each day, and its figures closed on the
    // first day after its close.
    void DateChanged(const host::Date& date);
    const std::vector<Window>& Windows() const { return m_closed; }
    // The market's state outside a window, each fault named: no search or offer left, the
    // user's history about his club with ids of clubs or -1, global entries at most a week old.
    static std::vector<std::string> CheckOutsideWindow();

private:
    // A search as last seen: where it was filed and how long it had looked.
    struct Tracked {
        std::weak_ptr<PlayerSearchRequest> request;
        int32_t position = 0;
        int32_t clubID = 0;
        int32_t duration = 0;
        bool usersClub = false;
    };
    void Moved(const Club* from, const Club* to, int32_t fee);
    void FeePaid(const Club* from, int32_t fee);
    void NoteSearches();
    void NoteEndedSearches(bool closed);
    void NoteOffersAndMail();
    std::map<int32_t, Tracked> m_tracked;
    // Clubs that borrowed since the searches were last looked at.
    std::set<int32_t> m_borrowed;
    int64_t m_cycleOffers = 0;
    std::set<uint32_t> m_seenMails;
    std::set<std::pair<int32_t, int32_t>> m_seenLoanOffers;
    Window m_current;
    bool m_inWindow = false;
    host::Date m_lastWindowDay;
    std::set<int32_t> m_seenRequests;
    std::vector<Window> m_closed;
    host::Event<Player*, Club*, Club*, int32_t>::Token m_moved{};
    host::Event<Staff*, Club*, Club*, int32_t>::Token m_staffMoved{};
};
