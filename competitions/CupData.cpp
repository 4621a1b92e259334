/*
 * Holds the rounds of a domestic cup and works out how many ties in each are still open. The
 * counts are not kept apart from the matches: they are recovered from the shared fixture store, by
 * cup id, round number and played flag, both when a round is added and on Reset. A two-legged tie
 * stays open until its second leg is played, so its legs are told apart by _replay. Rounds are
 * expected to be numbered from 1 without gaps, since the final is recognised by comparing a
 * round's index with the number of rounds.
 */
#include "competitions/CupData.h"

#include <stdexcept>

#include "competitions/Fixture.h"
#include "competitions/FixtureManager.h"
#include "host/core/Log.h"
#include "model/DateManager.h"

namespace {

// True once the season has reached the round's first week, and in the first days of June, when a
// loaded game's fixtures belong to the season just ending.
bool RoundUnderWay(int32_t firstTargetWeek, bool orEarlyJune)
{
    if (DateManager::GetFixtureWeek() >= firstTargetWeek)
        return true;
    const host::Date today = DateManager::GetDate();
    // Only AddRound asks for this June window; RecountOpenTies goes by the fixture week alone, as
    // it prepares a new season.
    return orEarlyJune && today.Month() == 6 && today.Day() >= 1 && today.Day() <= 7;
}

} // namespace

CupData::CupData(std::string ID, std::string displayName, std::string displayNameShort, Country country, int32_t tier)
{
    // These fields are inherited, so they are assigned in the body; a member initialiser list
    // cannot name them. _compID has to be set before AddRound, which counts fixtures by it.
    _compID = std::move(ID);
    _displayName = std::move(displayName);
    _displayNameShort = std::move(displayNameShort);
    _country = country;
    _tier = tier;
}

void CupData::AddRound(int32_t roundIndex, std::string roundName, RoundType roundType,
                       std::vector<std::string> participatingLeagues,
                       std::vector<FixtureGenerator::TargetDate> targetDates, std::vector<Participants> addedParticipants)
{
    auto round = std::make_unique<Round>();
    round->_roundIndex = roundIndex;
    round->_roundName = std::move(roundName);
    round->_roundType = roundType;
    round->_participatingLeagues = std::move(participatingLeagues);
    round->_addParticipants = std::move(addedParticipants);
    // Stamps each date with this round's index, replacing whatever round the caller's dates
    // carried.
    for (auto& date : targetDates)
        date.round = static_cast<uint8_t>(roundIndex);
    round->_targetDates = std::move(targetDates);
    // Taken from the first date only, so for a two-legged round it is the number of ties, not of
    // matches.
    round->_matchCount = round->_targetDates.empty() ? 0 : round->_targetDates[0].matchCount;
    round->_matchesRemaining = round->_matchCount;

    if (!round->_targetDates.empty() && RoundUnderWay(round->_targetDates[0].targetWeek, true)) {
        const bool twoLeg = round->_roundType == RoundType::TwoLeg;
        const int32_t open = CountOpenFixtures(roundIndex, false);
        // In a two-legged round of 8 ties, 12 open fixtures mean first legs are still being
        // played, so all 8 ties stay open. With 5 open the second legs have begun, and only
        // unplayed second legs are counted.
        if (!twoLeg)
            round->_matchesRemaining = open;
        else if (open < round->_matchCount)
            round->_matchesRemaining = CountOpenFixtures(roundIndex, true);
    }
    _rounds.push_back(std::move(round));
}

void CupData::CheckRounds() const
{
    // A first round comes from the calendar without the link from second leg to first.
    if (!_rounds.empty() && _rounds.front()->_roundType == RoundType::TwoLeg)
        throw std::runtime_error("A cup cannot open with a two-legged round: " + _displayName + " round " +
                                 std::to_string(_rounds.front()->_roundIndex));
}

// Searches by round index, not by position in the vector; null when the cup has no such round.
CupData::Round* CupData::GetRound(int32_t roundIndex)
{
    for (auto& round : _rounds) {
        if (round->_roundIndex == roundIndex)
            return round.get();
    }
    return nullptr;
}

std::string CupData::GetRoundName(int32_t roundIndex) const
{
    for (const auto& round : _rounds) {
        if (round->_roundIndex == roundIndex)
            return round->_roundName;
    }
    // An unknown round is logged and yields an empty name, so this lookup does not stop the
    // caller.
    host::Log::Error("Round of tournament wanted but does not exist: " + _displayName + std::to_string(roundIndex));
    return {};
}

void CupData::Reset()
{
    for (auto& round : _rounds)
        RecountOpenTies(*round);
}

void CupData::RecountOpenTies(Round& round) const
{
    // The full count stands for a round that has no dates or whose first week has not come.
    round._matchesRemaining = round._matchCount;
    if (round._targetDates.empty() || !RoundUnderWay(round._targetDates[0].targetWeek, false))
        return;
    round._matchesRemaining = CountOpenFixtures(round._roundIndex, round._roundType == RoundType::TwoLeg);
}

int32_t CupData::CountOpenFixtures(int32_t roundIndex, bool secondLegsOnly) const
{
    int32_t count = 0;
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture->_compID != _compID || fixture->_round != roundIndex || fixture->_played)
            continue;
        // A negative _replay marks a first leg; a second leg carries the game id of its first.
        if (secondLegsOnly && fixture->_replay < 0)
            continue;
        ++count;
    }
    return count;
}

Club* CupData::GetCupWinner() const
{
    if (_rounds.empty())
        return nullptr;
    // The round added last is taken as the final, so rounds have to be added in playing order.
    const int32_t finalRound = _rounds.back()->_roundIndex;
    for (const auto& fixture : FixtureManager::AllFixtures) {
        if (fixture->_compID == _compID && fixture->_round == finalRound)
            return fixture->GetWinner();
    }
    return nullptr;
}

int32_t CupData::GetRevenueType(const Fixture& fixture)
{
    // The final outranks the tier: with six rounds, round 6 gives 2 in any cup, while earlier
    // rounds give 1 for tiers up to 2 and 0 below that.
    if (fixture._round == GetRoundCount())
        return 2;
    return _tier <= 2 ? 1 : 0;
}
