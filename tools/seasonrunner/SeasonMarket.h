#pragma once

#include "host/core/Date.h"
#include "host/core/Event.h"

#include <array>
#include <cstdint>
#include <set>
#include <string>
#include <vector>

class Club;
class Player;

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
        std::string Line() const;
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
    void Moved(const Club* from, const Club* to, int32_t fee);
    void NoteSearches();
    Window m_current;
    bool m_inWindow = false;
    host::Date m_lastWindowDay;
    std::set<int32_t> m_seenRequests;
    std::vector<Window> m_closed;
    host::Event<Player*, Club*, Club*, int32_t>::Token m_moved{};
};
