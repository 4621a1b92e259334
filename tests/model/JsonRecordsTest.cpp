// Every member of the records kept as JSON ("User.txt" and what it holds) reads back as written,
// also a 0 (or false) where the record's own construction gives something else.
#include "host/core/Json.h"
#include "model/CompetitionHistoryManager.h"
#include "model/ConstructionJob.h"
#include "model/FanbaseCampaignController.h"
#include "model/NewspaperData.h"
#include "model/PlayerRetrainingTimer.h"
#include "model/StaffKeyPair.h"
#include "model/TRVUser.h"
#include "model/TargetsController.h"
#include "model/UserMessageData.h"
#include "model/UserMoraleData.h"

#include <gtest/gtest.h>

#include <memory>
#include <type_traits>

namespace {

// Sets the n-th plain member (a number, flag or enumeration) to zero; counts them all.
struct ZeroNth {
    int n;
    int seen = 0;
    template <typename T>
    void operator()(const char*, T& value)
    {
        if constexpr (std::is_arithmetic_v<T> || std::is_enum_v<T>) {
            if (seen++ == n) value = T{};
        }
    }
};

// Every member, none left out: two records with equal texts hold equal values.
template <typename T>
std::string Whole(T& record)
{
    host::JsonWriter all(host::Json::TypeName<T>());
    record.Visit(all);
    return host::Json::Dump(all.Take());
}

// Some records (the user) can be neither copied nor moved: read into one made for it.
template <typename T>
std::unique_ptr<T> ReadBack(const T& record)
{
    auto back = std::make_unique<T>();
    host::Json::Decode(host::Json::Parse(host::Json::ToJSON(record, host::Json::TypeName<T>())), *back, "the text");
    return back;
}

template <typename T>
void ExpectEveryMemberRoundTrips(const char* type)
{
    T fresh{};
    ZeroNth counter{-1};
    fresh.Visit(counter);
    for (int n = -1; n < counter.seen; ++n) { // -1: the default construction itself
        T record{};
        ZeroNth zero{n};
        record.Visit(zero);
        EXPECT_EQ(Whole(*ReadBack(record)), Whole(record)) << type << " member " << n;
    }
}

TEST(JsonRecords, EveryMemberWrittenAsZeroOrAsItsDefaultReadsBackEqual)
{
    ExpectEveryMemberRoundTrips<TRVUser>("TRVUser");
    ExpectEveryMemberRoundTrips<TRVUser::ClubRecord>("ClubRecord");
    ExpectEveryMemberRoundTrips<TRVUser::LoanOffer>("LoanOffer");
    ExpectEveryMemberRoundTrips<TRVUser::LoanedPlayerMatchStats>("LoanedPlayerMatchStats");
    ExpectEveryMemberRoundTrips<TRVUser::LoanedPlayerData>("LoanedPlayerData");
    ExpectEveryMemberRoundTrips<TRVUser::TopScorerInfo>("TopScorerInfo");
    ExpectEveryMemberRoundTrips<TRVUser::MonthlyLeagueAwards>("MonthlyLeagueAwards");
    ExpectEveryMemberRoundTrips<UserMessageData>("UserMessageData");
    ExpectEveryMemberRoundTrips<UserMoraleData>("UserMoraleData");
    ExpectEveryMemberRoundTrips<PlayerRetrainingTimer>("PlayerRetrainingTimer");
    ExpectEveryMemberRoundTrips<FanbaseCampaignController>("FanbaseCampaignController");
    ExpectEveryMemberRoundTrips<ConstructionJob>("ConstructionJob");
    ExpectEveryMemberRoundTrips<CompetitionHistoryManager>("CompetitionHistoryManager");
    ExpectEveryMemberRoundTrips<StaffKeyPair>("StaffKeyPair");
    ExpectEveryMemberRoundTrips<TargetsController>("TargetsController");
    ExpectEveryMemberRoundTrips<NewspaperData>("NewspaperData");
}

TEST(JsonRecords, TheValuesThatCameBackWrongAreKept)
{
    TRVUser user;
    user.champsWinner = 0;
    user.uefaWinner = 0;
    user.copaWinner = 0;
    TRVUser::ClubRecord record;
    record._clubID = 0;
    record.leastGoalsConceededSeason = 0;
    user._playerClubRecords = std::vector<TRVUser::ClubRecord>{record};
    const std::unique_ptr<TRVUser> back = ReadBack(user);
    EXPECT_EQ(back->champsWinner, 0);
    EXPECT_EQ(back->uefaWinner, 0);
    EXPECT_EQ(back->copaWinner, 0);
    ASSERT_TRUE(back->_playerClubRecords && back->_playerClubRecords->size() == 1u);
    EXPECT_EQ(back->_playerClubRecords->front()._clubID, 0);
    EXPECT_EQ(back->_playerClubRecords->front().leastGoalsConceededSeason, 0);
}

} // namespace
