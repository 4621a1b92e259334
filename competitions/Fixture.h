#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "competitions/FixtureType.h"
#include "host/core/Date.h"
#include "model/IListData.h"
#include "model/SaveVersions.h"

class Club;
class MatchStats;
class Player;
class RecordStream;

// One match of any competition. The clubs are linked by id in the file and by pointer after
// loading; the date is kept as its "M/d/yyyy" text and parsed into _matchDate by Initialise.
// Fixture lists show it as it is.
class Fixture : public IListData {
public:
    Fixture() = default;

    // Links the clubs from the data store's list and parses the date.
    void Initialise();
    void Initialise(const std::vector<std::unique_ptr<Club>>& clubs);

    std::vector<uint8_t> Serialize() const;
    // Returns the index after the record; a record cut short throws RecordError.
    int Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion = SaveVersion::kCurrent);
    void Serialise(RecordStream& s);

    // Not played, or level on score and penalties: none.
    Club* GetWinner() const;
    Club* GetLoser() const;
    bool WentToPenalties() const { return _homePenalties != 0 || _awayPenalties != 0; }

    // The better of the two clubs' stars of this match; none when a club is missing.
    Player* GetStarPlayer() const;

    // The crowd; on completion of the match also the user's ticket complaints, crowd records and
    // attendance achievements. 0 without both clubs.
    int32_t GetAttendance(bool onMatchCompletion);

    void SetMatchStats(MatchStats* home, MatchStats* away);
    MatchStats* GetTeamStats(bool homeTeam) const { return homeTeam ? homeTeamStats : awayTeamStats; }

    bool InvolvesClub(const Club* club) const { return club && (_homeTeam == club || _awayTeam == club); }
    bool InvolvesClub(int32_t clubID) const { return _homeTeamID == clubID || _awayTeamID == clubID; }

    void LogFixtureStats() const {}

    // Saved fields, in record order.
    std::string _compID;
    int32_t _gameID = 0;
    std::string _dateString;
    uint8_t _round = 1;
    int32_t _replay = -1;
    bool _played = false;
    uint8_t _homeScore = 0;
    uint8_t _awayScore = 0;
    uint8_t _homePenalties = 0;
    uint8_t _awayPenalties = 0;
    int32_t _homeTeamID = 0;
    int32_t _awayTeamID = 0;
    FixtureType _fixtureType = FixtureType::Friendly;

    // Not saved.
    Club* _homeTeam = nullptr;
    Club* _awayTeam = nullptr;
    host::Date _matchDate;
    MatchStats* homeTeamStats = nullptr;
    MatchStats* awayTeamStats = nullptr;
    // The result has gone to its competition: a second report would count it twice.
    bool _reported = false;

private:
    void ReadMatchDate();
};
