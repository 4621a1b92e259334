#pragma once

// Small pieces of real world state for tests: each function stands alone and puts its records
// where the game keeps them.

#include "competitions/BuiltInCompetitions.h"
#include "competitions/CompetitionManager.h"
#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "competitions/League.h"
#include "host/core/Date.h"
#include "messages/MailManager.h"
#include "messages/MessageCounts.h"
#include "messages/ShownPopUps.h"
#include "messages/Newspaper.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/NewspaperData.h"
#include "model/Player.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"
#include "simulation/GameController.h"
#include "simulation/SquadController.h"
#include "simulation/StaffController.h"

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

// The country's built-in league of that tier, its size and places those of the built-in table,
// holding only the clubs given (the rest of its table left out), in that order, registered with
// the competitions. The clubs are moved to its country and tier; the store must hold no other
// club there.
inline League& AddBuiltInLeague(Country country, int tier, const std::vector<Club*>& clubs)
{
    const BuiltInCompetitions::LeagueRow* row = BuiltInCompetitions::FindLeague(country, tier);
    if (!row) throw std::logic_error("no built-in league of that country and tier");
    for (Club* club : clubs) {
        club->_countryID = country;
        club->_tier = static_cast<int8_t>(tier);
    }
    auto league = std::make_shared<League>(std::string(row->id), std::string(row->displayName),
                                           std::string(row->displayNameShort), country, tier,
                                           static_cast<int32_t>(clubs.size()), row->automaticRelegation,
                                           row->automaticPromotion, std::string(row->playoffID), row->playoffs,
                                           row->bottomLeague, row->splitLeague);
    league->_teams = clubs;
    league->_teamCount = row->teamCount;
    CompetitionManager::Leagues.push_back(league);
    return *league;
}

// A fixture of the competition in the store's list, not played yet.
inline Fixture& AddFixture(const std::string& compID, Club& home, Club& away, const host::Date& date, int round = 1)
{
    auto fixture = std::make_unique<Fixture>();
    fixture->_compID = compID;
    fixture->_gameID = static_cast<int32_t>(FixtureManager::AllFixtures.size() + 1);
    fixture->_round = static_cast<uint8_t>(round);
    fixture->_homeTeam = &home;
    fixture->_awayTeam = &away;
    fixture->_homeTeamID = home._clubID;
    fixture->_awayTeamID = away._clubID;
    fixture->_matchDate = date;
    fixture->_dateString = date.ToString();
    FixtureManager::AllFixtures.push_back(std::move(fixture));
    return *FixtureManager::AllFixtures.back();
}

// The same, played with that score.
inline Fixture& AddPlayedFixture(const std::string& compID, Club& home, Club& away, const host::Date& date,
                                 int homeScore, int awayScore, int round = 1)
{
    Fixture& fixture = AddFixture(compID, home, away, date, round);
    fixture._played = true;
    fixture._homeScore = static_cast<uint8_t>(homeScore);
    fixture._awayScore = static_cast<uint8_t>(awayScore);
    return fixture;
}

// The played final of the competition (its last round), won 1-0 by `winner` at home. A domestic
// cup's rounds come from the built-in table: the cups are built first when there are none.
inline Fixture& AddWonFinal(const std::string& compID, Club& winner, Club& runnerUp,
                            const host::Date& date = host::Date(2022, 5, 21))
{
    if (CompetitionManager::Cups.empty()) CompetitionManager::InitialiseCups();
    return AddPlayedFixture(compID, winner, runnerUp, date, 1, 0, CompetitionManager::GetRoundCount(compID));
}

// A club of that id, country and tier in the world.
inline Club& AddClubInTier(World& world, int id, Country country, int tier)
{
    auto club = std::make_unique<Club>();
    club->_clubID = static_cast<int16_t>(id);
    club->_countryID = country;
    club->_tier = static_cast<int8_t>(tier);
    return *world.AddClub(std::move(club));
}

// A club set up in code takes its posts and its squad from the store's records as a load's set-up
// does: caretakers stand in the empty posts, and players given to it afterwards stay its own.
inline void BindControllers(Club& club)
{
    club._staffController->Initialise(club);
    club._squadController->Initialise(club);
}

// A running career at the user's club (none for an unemployed user): the game controller made as
// a loaded career makes it. Tests without the host fixture destroy it with the host's objects.
inline GameController& StartCareer(TRVUser& user, Club* club)
{
    user._club = club ? club->_clubID : TRVUser::Unemployed;
    GameController::Create();
    return *GameController::Instance;
}

// A squad the match engine can play: a keeper and seventeen outfield players of one skill, at the
// club and in the store.
inline void AddSquad(World& world, Club& club, float skill = 60.0f)
{
    constexpr int kSquadSize = 18;
    for (int i = 0; i < kSquadSize; ++i) {
        auto player = std::make_unique<Player>();
        player->_pID = static_cast<int16_t>(world.PlayerRecords().size() + 1);
        player->_position = i == 0 ? PlayingPosition::GK : PlayingPosition::CM;
        player->_goalkeeping = player->_defending = player->_midfielding = skill;
        player->_attacking = player->_finishing = skill;
        player->_overall = skill;
        player->_fitness = 100.0f;
        player->_dateOfBirth = "6/15/1996";
        player->_clubID = club._clubID;
        Player* held = world.AddPlayer(std::move(player));
        held->SetClub(&club);
        club._squad._allPlayers.push_back(held);
    }
}

// ---- The messages' queues.

// The inbox, the ticker tape and the pending headlines empty, as a new career finds them. The
// ticker pop-up counts as busy, so what the logic hands to the ticker tape stays in its queue for
// a test to read.
inline void EmptyMessageQueues()
{
    ShownPopUps::tickerTapeShowingMsg = true;
    MailManager::HardReset();
    TickerTapeList::HardReset();
    Newspaper::ClearNewspaperHeadlines();
    Newspaper::HardReset();
    MessageCounts::Reset();
}

// The delivered and the pending mails, in the order they were posted.
inline std::vector<const Mail*> AllMail()
{
    std::vector<const Mail*> all;
    for (const auto& mail : MailManager::MailBox()) all.push_back(mail.get());
    for (const auto& mail : MailManager::PendingMail()) all.push_back(mail.get());
    std::sort(all.begin(), all.end(), [](const Mail* a, const Mail* b) { return a->_mailID < b->_mailID; });
    return all;
}

// The mails of one type, in the order they were posted.
inline std::vector<const Mail*> MailsOfType(MailType type)
{
    std::vector<const Mail*> found;
    for (const Mail* mail : AllMail())
        if (mail->_mailType == type) found.push_back(mail);
    return found;
}

// The queued ticker-tape messages, in queue order.
inline std::vector<const TickerTapeEntry*> TickerMessages()
{
    std::vector<const TickerTapeEntry*> all;
    for (const auto& entry : TickerTapeList::Messages()) all.push_back(entry.get());
    return all;
}

// The queued ticker-tape messages of one kind.
inline std::vector<const TickerTapeEntry*> TickerMessagesOfKind(TickerTapePanelType kind)
{
    std::vector<const TickerTapeEntry*> found;
    for (const TickerTapeEntry* entry : TickerMessages())
        if (entry->panelType == kind) found.push_back(entry);
    return found;
}

// The user's pending newspaper headlines, oldest first (none without a user).
inline std::vector<NewspaperData> PendingHeadlines()
{
    const std::vector<NewspaperData>* pending = Newspaper::Pending(false);
    return pending ? *pending : std::vector<NewspaperData>{};
}

// A mail as the tests compare it, read back from the inbox: what it says by value, its records by
// id, its delay in days from today.
struct PostedMail {
    int32_t mailType = 0;
    std::string sender;
    int32_t expiry = 0;
    int32_t delay = 0;
    int32_t actionFlag = 0;
    int32_t playerID = -1;
    int32_t staffID = -1;
    int32_t clubID = -1;
    int32_t value1 = 0;
    std::string fixedText;
    int32_t value2 = 0;
    int32_t value3 = 0;
    int32_t value4 = 0;
    int32_t value5 = 0;
};

// Every mail held, delivered or pending, in the order they were posted.
inline std::vector<PostedMail> PostedMails()
{
    std::vector<PostedMail> posted;
    for (const Mail* m : AllMail()) {
        int32_t delay = 0;
        while (delay < 366 && DateManager::gameDate.AddDays(delay) < m->_appearDate) ++delay;
        posted.push_back(PostedMail{static_cast<int32_t>(m->_mailType), m->_sender, m->_mailExpiry, delay,
                                    m->_requiresAction, m->_playerID, m->_staffID, m->_clubID, m->_value1,
                                    m->_fixedString1.value_or(std::string()), m->_value2, m->_value3, m->_value4,
                                    m->_value5});
    }
    return posted;
}

// Who a queued ticker-tape message is from.
enum class TickerSubject { Club, Staff, Player, Agent };

// A queued ticker-tape message as the tests compare it: no button is an empty text.
struct QueuedTicker {
    int32_t panelType = 0;
    std::string backBtnText;
    std::string advanceBtnText;
    int32_t delay = 0;
    int32_t param1 = -1;
    int32_t param2 = -1;
    int32_t param3 = -1;
    bool showInstQuit = false;
    TickerSubject subject = TickerSubject::Club;
    int32_t subjectID = -1;
};

// The ticker-tape queue in order.
inline std::vector<QueuedTicker> QueuedTickers()
{
    std::vector<QueuedTicker> queued;
    for (const TickerTapeEntry* e : TickerMessages()) {
        QueuedTicker t{static_cast<int32_t>(e->panelType), e->backBtnText.value_or(std::string()),
                       e->advanceBtnText.value_or(std::string()), e->delay, e->param1, e->param2, e->param3,
                       e->showInstQuit};
        if (e->staffID != -1 || e->CachedStaff()) {
            // A caretaker by his own id, -1, as the record he stands for.
            t.subject = TickerSubject::Staff;
            t.subjectID = e->CachedStaff() ? e->CachedStaff()->_staffID : e->staffID;
        } else if (e->playerID != -1) {
            t.subject = TickerSubject::Player;
            t.subjectID = e->playerID;
        } else if (e->clubID != -1) {
            t.subject = TickerSubject::Club;
            t.subjectID = e->clubID;
        } else {
            t.subject = TickerSubject::Agent;
            t.subjectID = e->agent;
        }
        queued.push_back(t);
    }
    return queued;
}

// A pending headline as the tests compare it.
struct PendingHeadline {
    int32_t headline = 0;
    int32_t intparam1 = -1;
    std::string stringParam;
    int32_t intparam2 = -1;
    int32_t intparam3 = -1;
    int32_t delay = 1;
};

// The user's pending headlines, oldest first.
inline std::vector<PendingHeadline> PendingHeadlineRecords()
{
    std::vector<PendingHeadline> pending;
    for (const NewspaperData& d : PendingHeadlines())
        pending.push_back(PendingHeadline{d.PendingNewsPaperHeadline, d.PendingNewsIntPaperParam1,
                                          d.PendingNewsStringPaperParam1, d.PendingNewsIntPaperParam2,
                                          d.PendingNewsIntPaperParam3, d.PendingNewsDayIdx});
    return pending;
}
