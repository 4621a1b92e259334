#include "model/TRVUser.h"

#include "host/core/Json.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "model/BinaryReader.h"
#include "model/BinaryWriter.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/Player.h"
#include "model/PrefKeys.h"
#include "model/ScreenRequests.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"

#include <algorithm>

namespace {

using ClubRecord = TRVUser::ClubRecord;

// The initial winners of the domestic main cups.
const std::pair<const char*, int32_t> kInitialDomCupWinners[] = {
    {"E_1C", 26}, {"F_1C", 3}, {"I_1C", 163}, {"G_1C", 39}, {"S_1C", 149},
    {"B_1C", 480}, {"A_1C", 119}, {"M_1C", 402}, {"U_1C", 342},
};

constexpr int kRetrainingTimerBytes = 5;
constexpr int kMinTrophyBytes = 2 + 4;
constexpr int kMinCupWinnerBytes = 2 + 4;

// Lets a nested record read from the reader's position and moves the reader past it.
template <typename ReadFn>
void ReadNested(BinaryReader& r, ReadFn read)
{
    const int next = read(r.Position());
    r.Skip(next - r.Position());
}

void WriteCount16LowByte(BinaryWriter& w, size_t count, const char* what)
{
    // Read back by its low byte only, so a longer list could never be read again.
    w.WriteCount8(count, what);
    w.WriteByte(0);
}

int ReadCount16LowByte(BinaryReader& r)
{
    const int count = r.ReadByte();
    r.Skip(1);
    return count;
}

void WriteCount32(BinaryWriter& w, size_t count)
{
    w.WriteInt32(static_cast<int32_t>(count));
}

} // namespace

// ---- ClubRecord ----

void TRVUser::ClubRecord::AddResult(int result, bool leagueGame, int goalsFor, int goalsAgainst)
{
    ++_played;
    _goalsFor += goalsFor;
    _goalsAgainst += goalsAgainst;
    if (leagueGame) ++_leaguePlayed;
    if (result == 1) {
        ++_won;
        if (leagueGame) _points += 3;
    } else if (result == 0) {
        ++_drawn;
        if (leagueGame) _points += 1;
    } else {
        ++_lost;
    }
}

void TRVUser::ClubRecord::SetFromRecord(const ClubRecord& oldRecord)
{
    const std::string endDate = _endDate;
    *this = oldRecord;
    _endDate = endDate;
}

void TRVUser::ClubRecord::AddToRecord(const ClubRecord& o)
{
    _played += o._played;
    _won += o._won;
    _drawn += o._drawn;
    _lost += o._lost;
    _goalsFor += o._goalsFor;
    _goalsAgainst += o._goalsAgainst;
    _leaguePlayed += o._leaguePlayed;
    _points += o._points;
    leagueTitles += o.leagueTitles;
    cupWins += o.cupWins;
    promotions += o.promotions;
    relegations += o.relegations;
    transfersInValue += o.transfersInValue;
    transfersOutValue += o.transfersOutValue;
}

std::vector<uint8_t> TRVUser::ClubRecord::Serialize() const
{
    BinaryWriter w;
    for (int32_t v : {_played, _won, _drawn, _lost, _goalsFor, _goalsAgainst, _leaguePlayed, _points, _clubID})
        w.WriteInt32(v);
    w.WriteString(_startDate);
    w.WriteString(_endDate);
    for (int32_t v : {leagueTitles, cupWins, promotions, relegations, transfersInValue, transfersOutValue,
                      highestAttendanceAmount, highestAttendanceSeason, highestAttendanceOpponent, recordWinOpponent,
                      recordWinHomeScore, recordWinAwayScore, recordWinSeason, recordLossOpponent, recordLossHomeScore,
                      recordLossAwayScore, recordLossSeason, leadingScorerAvatar})
        w.WriteInt32(v);
    w.WriteString(leadingScorerName);
    for (int32_t v : {leadingScorerGoals, leadingScorerSeason, mostGoalsScoredAmount, mostGoalsScoredSeason,
                      leastGoalsConceededAmount, leastGoalsConceededSeason, mostPlayedGamesAvatar})
        w.WriteInt32(v);
    w.WriteString(mostPlayedGamesName);
    w.WriteInt32(mostPlayedGamesAmount);
    w.WriteInt32(longestManagerAvatar);
    w.WriteString(longestManagerName);
    w.WriteInt32(longestManagerGames);
    w.WriteInt32(recordSigningAvatar);
    w.WriteString(recordSigningName);
    w.WriteInt32(recordSigningFee);
    w.WriteInt32(recordSaleAvatar);
    w.WriteString(recordSaleName);
    for (int32_t v : {recordSaleFee, longestwinningStreak, longestwinningStreakSeason, longestUnbeatenStreak,
                      longestUnbeatenStreakSeason, mostSuccessfulManagerAvatar})
        w.WriteInt32(v);
    w.WriteString(mostSuccessfulManagerName);
    w.WriteFloat(mostSuccessfulManagerPtsPerGame);
    return w.Take();
}

int TRVUser::ClubRecord::Deserialize(const std::vector<uint8_t>& data, int index)
{
    BinaryReader r(data, index);
    for (int32_t* v : {&_played, &_won, &_drawn, &_lost, &_goalsFor, &_goalsAgainst, &_leaguePlayed, &_points, &_clubID})
        *v = r.ReadInt32();
    _startDate = r.ReadString();
    _endDate = r.ReadString();
    for (int32_t* v : {&leagueTitles, &cupWins, &promotions, &relegations, &transfersInValue, &transfersOutValue,
                       &highestAttendanceAmount, &highestAttendanceSeason, &highestAttendanceOpponent, &recordWinOpponent,
                       &recordWinHomeScore, &recordWinAwayScore, &recordWinSeason, &recordLossOpponent,
                       &recordLossHomeScore, &recordLossAwayScore, &recordLossSeason, &leadingScorerAvatar})
        *v = r.ReadInt32();
    leadingScorerName = r.ReadString();
    for (int32_t* v : {&leadingScorerGoals, &leadingScorerSeason, &mostGoalsScoredAmount, &mostGoalsScoredSeason,
                       &leastGoalsConceededAmount, &leastGoalsConceededSeason, &mostPlayedGamesAvatar})
        *v = r.ReadInt32();
    mostPlayedGamesName = r.ReadString();
    mostPlayedGamesAmount = r.ReadInt32();
    longestManagerAvatar = r.ReadInt32();
    longestManagerName = r.ReadString();
    longestManagerGames = r.ReadInt32();
    recordSigningAvatar = r.ReadInt32();
    recordSigningName = r.ReadString();
    recordSigningFee = r.ReadInt32();
    recordSaleAvatar = r.ReadInt32();
    recordSaleName = r.ReadString();
    for (int32_t* v : {&recordSaleFee, &longestwinningStreak, &longestwinningStreakSeason, &longestUnbeatenStreak,
                       &longestUnbeatenStreakSeason, &mostSuccessfulManagerAvatar})
        *v = r.ReadInt32();
    mostSuccessfulManagerName = r.ReadString();
    mostSuccessfulManagerPtsPerGame = r.ReadFloat();
    return r.Position();
}

// ---- LoanOffer ----

int TRVUser::LoanOffer::StoredBytes(int saveVersion)
{
    if (saveVersion <= 4) return 12;
    if (saveVersion == 5) return 16;
    return RecordBytes;
}

std::vector<uint8_t> TRVUser::LoanOffer::Serialize() const
{
    BinaryWriter w;
    for (int32_t v : {playerID, clubID, daysRemaining, expiryMonth, baseWage, increments, maxOffer}) w.WriteInt32(v);
    return w.Take();
}

int TRVUser::LoanOffer::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    BinaryReader r(data, index);
    int32_t* fields[] = {&playerID, &clubID, &daysRemaining, &expiryMonth, &baseWage, &increments, &maxOffer};
    const int stored = StoredBytes(saveVersion) / 4;
    for (int i = 0; i < stored; ++i) *fields[i] = r.ReadInt32();
    return r.Position();
}

// ---- LoanedPlayerData ----

std::vector<uint8_t> TRVUser::LoanedPlayerData::Serialize() const
{
    BinaryWriter w;
    w.WriteInt32(playerID);
    WriteCount16LowByte(w, matchStats.size(), "loan matches");
    for (const LoanedPlayerMatchStats& m : matchStats) {
        w.WriteInt32(m.minutesPlayed);
        w.WriteInt32(m.goals);
        w.WriteInt32(m.assists);
        w.WriteBool(m.startPlayer);
        w.WriteFloat(m.rating);
    }
    return w.Take();
}

int TRVUser::LoanedPlayerData::Deserialize(const std::vector<uint8_t>& data, int index, int /*saveVersion*/)
{
    BinaryReader r(data, index);
    playerID = r.ReadInt32();
    const int count = ReadCount16LowByte(r);
    r.CheckCount(count, LoanedPlayerMatchStats::RecordBytes, "loan matches");
    for (int i = 0; i < count; ++i) {
        LoanedPlayerMatchStats m;
        m.minutesPlayed = r.ReadInt32();
        m.goals = r.ReadInt32();
        m.assists = r.ReadInt32();
        m.startPlayer = r.ReadBool();
        m.rating = r.ReadFloat();
        matchStats.push_back(m);
    }
    return r.Position();
}

// ---- MonthlyLeagueAwards ----

std::vector<uint8_t> TRVUser::MonthlyLeagueAwards::Serialize() const
{
    BinaryWriter w;
    w.WriteString(competitionId);
    w.WriteInt32(managerOfTheMonthID);
    WriteCount16LowByte(w, topScorerInfo.size(), "top scorers");
    for (const TopScorerInfo& t : topScorerInfo) {
        w.WriteInt32(t.playerID);
        w.WriteInt32(t.leagueGoals);
        w.WriteInt32(t.totalGoals);
    }
    return w.Take();
}

int TRVUser::MonthlyLeagueAwards::Deserialize(const std::vector<uint8_t>& data, int index)
{
    BinaryReader r(data, index);
    competitionId = r.ReadString();
    managerOfTheMonthID = r.ReadInt32();
    const int count = ReadCount16LowByte(r);
    r.CheckCount(count, TopScorerInfo::RecordBytes, "top scorers");
    for (int i = 0; i < count; ++i) {
        TopScorerInfo t;
        t.playerID = r.ReadInt32();
        t.leagueGoals = r.ReadInt32();
        t.totalGoals = r.ReadInt32();
        topScorerInfo.push_back(t);
    }
    return r.Position();
}

// ---- TRVUser: simple operations ----

int32_t TRVUser::GatePrice()
{
    if (gatePrice == 0) gatePrice = static_cast<int32_t>(GatePriceEnum::Medium);
    return gatePrice;
}

void TRVUser::AddCoins(int32_t amount, bool storeBackup)
{
    _coins += amount;
    if (storeBackup) {
        _additionalCoins += amount;
        PrefKeys::AdditionalCoins.Set(_additionalCoins);
    }
    BalanceChanged.Invoke();
}

bool TRVUser::SpendCoins(int32_t amount)
{
    if (_coins < amount) return false;
    _coins -= amount;
    BalanceChanged.Invoke();
    return true;
}

void TRVUser::OverrideCoinBalance(int32_t amount)
{
    if (_coins < amount) _coins = amount;
}

void TRVUser::SetDomCupWinner(const std::string& comp, int32_t clubID)
{
    for (auto& [cup, club] : domCupWinners) {
        if (cup != comp) continue;
        club = clubID;
        return;
    }
    domCupWinners.emplace_back(comp, clubID);
}

int32_t TRVUser::GetDomCupWinner(const std::string& cupID)
{
    if (domCupWinners.empty()) SetInitialDomCupWinners();
    for (const auto& [cup, club] : domCupWinners)
        if (cup == cupID) return club;
    return -1;
}

void TRVUser::SetInitialDomCupWinners()
{
    for (const auto& [cup, club] : kInitialDomCupWinners) SetDomCupWinner(cup, club);
}

void TRVUser::AddMonthlyAward(const std::string& compID, int32_t managerID, std::vector<TopScorerInfo> topScorers)
{
    monthlyLeagueAwards.emplace_back(compID, managerID, std::move(topScorers));
}

void TRVUser::AdvanceLoanOffers(int numDays)
{
    for (int i = static_cast<int>(loanOffers.size()) - 1; i >= 0; --i) {
        loanOffers[i].daysRemaining -= numDays;
        // At or past its last day: an offer aged by more than one day at once must not linger.
        if (loanOffers[i].daysRemaining <= 0) loanOffers.erase(loanOffers.begin() + i);
    }
}

void TRVUser::UpdateRetraining()
{
    for (int i = static_cast<int>(_retrainingTimers.size()) - 1; i >= 0; --i) {
        PlayerRetrainingTimer& timer = _retrainingTimers[i];
        Player* player = World::PlayerByID(timer.pID);
        // A player away on loan is not trained by the user's staff: his timer waits.
        if (player && !player->IsOnLoan()) --timer.countdown;
        if (timer.countdown >= 1) continue;
        // Scholars of the academy (club ids below -9) are the user's too.
        if (player && (player->_clubID == _club || player->_clubID < -9)) {
            player->SwitchPosition(timer.newPos);
            Club* club = World::ClubByID(_club);
            if (Staff* coach = club ? club->GetStaffMember(StaffType::Coach) : nullptr) {
                ScreenRequest::TickerTape ticker = ScreenRequest::TickerFromStaff(
                    *coach, static_cast<int32_t>(TickerTapePanelType::PlayerTrainedNewPos), "", "ButtonOkay");
                ticker.param1 = player->_pID;
                ScreenRequests::Post(std::move(ticker));
            }
        }
        // A player who left the club loses the retraining.
        _retrainingTimers.erase(_retrainingTimers.begin() + i);
    }
}

bool TRVUser::IsPlayerRetraining(int32_t pID) const
{
    return std::any_of(_retrainingTimers.begin(), _retrainingTimers.end(),
                       [pID](const PlayerRetrainingTimer& t) { return t.pID == pID; });
}

PlayerRetrainingTimer* TRVUser::GetPlayerRetrainingTimer(int32_t pID)
{
    for (PlayerRetrainingTimer& t : _retrainingTimers)
        if (t.pID == pID) return &t;
    return nullptr;
}

// ---- TRVUser: the file ----

std::vector<uint8_t> TRVUser::Serialize()
{
    _gameDate = DateManager::gameDate.ToString();
    GatePrice();
    if (!_currentManagerRecords) _currentManagerRecords.emplace();
    if (!_currentClubRecords) _currentClubRecords.emplace();
    if (!_playerClubRecords) _playerClubRecords.emplace();

    BinaryWriter w;
    w.WriteString(_firstName);
    w.WriteString(_lastName);
    w.WriteString(_nationality);
    w.WriteString(_gameDate);
    w.WriteInt16(static_cast<int16_t>(_prefCountry));
    for (int32_t v : {_avatar, _coins, _club, _clubBadge, _wage, contractExpiry, coachingLevel, experience,
                      managerialRating, playerSales, playerPurchases})
        w.WriteInt32(v);
    w.WriteFloat(reputation);
    w.WriteInt32(repBoosts);
    w.WriteInt32(gatePrice);
    w.WriteByte(PreferredPlaystyle);
    w.WriteFloat(hittingTargetBonus);
    w.WriteInt32(ForceManagerToMatchYourPlayStyle);
    w.WriteInt32(ForceCoachToMatchYourPlayStyle);
    w.WriteInt32(CustomClub);
    w.WriteBool(HitTargets);
    w.WriteBool(FinanceSuitableForJobOffers);
    w.WriteBool(DailyBonusStarted);
    w.WriteString(lastSaveDate);
    w.WriteInt32(TrainingFocus);
    w.WriteBool(RelegatedLastSeason);
    w.WriteInt32(ConsecutiveDaysPlayed);

    w.WriteCount8(constructionJobs.size(), "construction jobs");
    for (const ConstructionJob& job : constructionJobs) w.WriteBytes(job.Serialize());
    w.WriteBytes(_currentManagerRecords->Serialize());
    w.WriteBytes(_currentClubRecords->Serialize());
    w.WriteCount16(_playerClubRecords->size(), "former club records");
    for (const ClubRecord& record : *_playerClubRecords) w.WriteBytes(record.Serialize());
    w.WriteBytes(targets.Serialize());

    // Champions first, although the class declares the second competition first.
    w.WriteInt32(champsWinner);
    w.WriteInt32(uefaWinner);
    w.WriteInt32(copaWinner);
    w.WriteCount8(domCupWinners.size(), "domestic cup winners");
    for (const auto& [cup, club] : domCupWinners) {
        w.WriteString(cup);
        w.WriteInt32(club);
    }
    w.WriteInt32(currentAgent);
    w.WriteInt32(LastPromotionYear);
    w.WriteInt32(PlayersSigned);
    for (bool given : achievementAwardGiven) w.WriteBool(given);
    for (const std::string& name : competitionNames) w.WriteString(name);
    for (int32_t v : {TeamMeddlingCostToDate, agentContractExpireYear, monthlyWage, winBonus, hitTargetBonus})
        w.WriteInt32(v);
    w.WriteBool(restPlayersForNextMatch);
    w.WriteBool(playingAnyClubMode);
    w.WriteInt32(trainingIntensity);

    w.WriteCount8(_retrainingTimers.size(), "retraining timers");
    for (const PlayerRetrainingTimer& t : _retrainingTimers) {
        w.WriteInt16(t.pID);
        w.WriteInt16(t.countdown);
        w.WriteByte(static_cast<uint8_t>(t.newPos));
    }
    w.WriteInt32(U23OpponentClubID);
    w.WriteCount8(trophiesWon.size(), "trophies");
    for (const TrophiesWon& t : trophiesWon) {
        w.WriteString(t.competitionID);
        w.WriteInt32(t.year);
    }
    w.WriteBool(AnyClubModePurchased);
    for (bool upgraded : upgradesThisSeason) w.WriteBool(upgraded);
    w.WriteBool(PlayingInManagerRole);
    w.WriteInt32(LastSeasonTargetRankDiff);
    WriteCount32(w, IntTournamentQualifiers ? IntTournamentQualifiers->size() : 0);
    if (IntTournamentQualifiers)
        for (Country c : *IntTournamentQualifiers) w.WriteInt32(static_cast<int32_t>(c));

    w.WriteBytes(campaignController.Serialize());
    w.WriteBytes(competitionHistoryManager.Serialize());
    w.WriteBool(leaveAddBoardsToStaff);
    w.WriteBool(leaveLoaningOutPlayersToStaff);
    for (int32_t v : {matchSpeed, highlightMode, reviewScoreOneYearAgo, reviewScoreTwoYearsAgo}) w.WriteInt32(v);
    w.WriteBytes(userMessageData.Serialize());
    w.WriteBytes(userMoraleData.Serialize());

    WriteCount32(w, loanedPlayerData.size());
    for (const LoanedPlayerData& loan : loanedPlayerData) w.WriteBytes(loan.Serialize());
    WriteCount32(w, loanOffers.size());
    for (const LoanOffer& offer : loanOffers) w.WriteBytes(offer.Serialize());
    WriteCount32(w, monthlyLeagueAwards.size());
    for (const MonthlyLeagueAwards& award : monthlyLeagueAwards) w.WriteBytes(award.Serialize());
    return w.Take();
}

void TRVUser::Deserialize(const std::vector<uint8_t>& data, int saveVersion)
{
    BinaryReader r(data, 0);
    _firstName = r.ReadString();
    _lastName = r.ReadString();
    _nationality = r.ReadString();
    _gameDate = r.ReadString();
    _prefCountry = static_cast<Country>(r.ReadInt16());
    _avatar = r.ReadInt32();
    _coins += r.ReadInt32();  // added to what the object holds
    _club = r.ReadInt32();
    _clubBadge = r.ReadInt32();
    _wage = r.ReadInt32();
    contractExpiry = r.ReadInt32();
    coachingLevel = r.ReadInt32();
    experience = r.ReadInt32();
    managerialRating = std::max(managerialRating, r.ReadInt32());
    playerSales = r.ReadInt32();
    playerPurchases = r.ReadInt32();
    reputation = r.ReadFloat();
    repBoosts = r.ReadInt32();
    gatePrice = r.ReadInt32();
    PreferredPlaystyle = r.ReadByte();
    if (PreferredPlaystyle == 0) PreferredPlaystyle = 4;  // Counter
    hittingTargetBonus = r.ReadFloat();
    ForceManagerToMatchYourPlayStyle = r.ReadInt32();
    ForceCoachToMatchYourPlayStyle = r.ReadInt32();
    CustomClub = r.ReadInt32();
    HitTargets = r.ReadBool();
    FinanceSuitableForJobOffers = r.ReadBool();
    DailyBonusStarted = r.ReadBool();
    lastSaveDate = r.ReadString();
    TrainingFocus = r.ReadInt32();
    RelegatedLastSeason = r.ReadBool();
    ConsecutiveDaysPlayed = r.ReadInt32();

    const int jobs = r.ReadByte();
    r.CheckCount(jobs, ConstructionJob::RecordBytes, "construction jobs");
    for (int i = 0; i < jobs; ++i) {
        ConstructionJob job;
        ReadNested(r, [&](int at) { return job.Deserialize(data, at); });
        constructionJobs.push_back(job);
    }
    ReadNested(r, [&](int at) { return _currentManagerRecords.emplace().Deserialize(data, at); });
    ReadNested(r, [&](int at) { return _currentClubRecords.emplace().Deserialize(data, at); });
    const int formerClubs = r.ReadInt16();
    r.CheckCount(formerClubs, ClubRecord::FixedBytes, "former club records");
    if (!_playerClubRecords) _playerClubRecords.emplace();
    for (int i = 0; i < formerClubs; ++i)
        ReadNested(r, [&](int at) { return _playerClubRecords->emplace_back().Deserialize(data, at); });
    ReadNested(r, [&](int at) { return targets.Deserialize(data, at); });

    champsWinner = r.ReadInt32();
    uefaWinner = r.ReadInt32();
    copaWinner = r.ReadInt32();
    const int cupWinners = r.ReadByte();
    r.CheckCount(cupWinners, kMinCupWinnerBytes, "domestic cup winners");
    for (int i = 0; i < cupWinners; ++i) {
        const std::string cup = r.ReadString();
        const int32_t club = r.ReadInt32();
        if (!cup.empty()) SetDomCupWinner(cup, club);
    }
    currentAgent = r.ReadInt32();
    LastPromotionYear = r.ReadInt32();
    PlayersSigned = r.ReadInt32();
    for (bool& given : achievementAwardGiven) given = r.ReadBool();
    for (std::string& name : competitionNames) name = r.ReadString();
    for (int32_t* v : {&TeamMeddlingCostToDate, &agentContractExpireYear, &monthlyWage, &winBonus, &hitTargetBonus})
        *v = r.ReadInt32();
    restPlayersForNextMatch = r.ReadBool();
    playingAnyClubMode = r.ReadBool();
    trainingIntensity = r.ReadInt32();

    const int timers = r.ReadByte();
    r.CheckCount(timers, kRetrainingTimerBytes, "retraining timers");
    for (int i = 0; i < timers; ++i) {
        PlayerRetrainingTimer t;
        t.pID = r.ReadInt16();
        t.countdown = r.ReadInt16();
        t.newPos = static_cast<PlayingPosition>(r.ReadByte());
        _retrainingTimers.push_back(t);
    }
    U23OpponentClubID = r.ReadInt32();
    const int trophies = r.ReadByte();
    r.CheckCount(trophies, kMinTrophyBytes, "trophies");
    for (int i = 0; i < trophies; ++i) {
        std::string competition = r.ReadString();
        const int32_t year = r.ReadInt32();
        trophiesWon.emplace_back(std::move(competition), year);
    }
    AnyClubModePurchased = r.ReadBool();
    for (bool& upgraded : upgradesThisSeason) upgraded = r.ReadBool();
    PlayingInManagerRole = r.ReadBool();
    LastSeasonTargetRankDiff = r.ReadInt32();
    const int qualifiers = r.ReadInt32();
    r.CheckCount(qualifiers, 4, "tournament qualifiers");
    IntTournamentQualifiers.emplace();
    for (int i = 0; i < qualifiers; ++i) IntTournamentQualifiers->push_back(static_cast<Country>(r.ReadInt32()));

    ReadNested(r, [&](int at) { return campaignController.Deserialize(data, at); });
    ReadNested(r, [&](int at) { return competitionHistoryManager.Deserialize(data, at); });
    leaveAddBoardsToStaff = r.ReadBool();
    leaveLoaningOutPlayersToStaff = r.ReadBool();
    for (int32_t* v : {&matchSpeed, &highlightMode, &reviewScoreOneYearAgo, &reviewScoreTwoYearsAgo}) *v = r.ReadInt32();
    ReadNested(r, [&](int at) { return userMessageData.Deserialize(data, at, saveVersion); });
    ReadNested(r, [&](int at) { return userMoraleData.Deserialize(data, at, saveVersion); });

    if (saveVersion < 3) return;
    const int loans = r.ReadInt32();
    r.CheckCount(loans, LoanedPlayerData::MinBytes, "loaned players");
    loanedPlayerData.clear();
    for (int i = 0; i < loans; ++i)
        ReadNested(r, [&](int at) { return loanedPlayerData.emplace_back().Deserialize(data, at, saveVersion); });

    if (saveVersion < 4) return;
    const int offers = r.ReadInt32();
    r.CheckCount(offers, LoanOffer::StoredBytes(saveVersion), "loan offers");
    loanOffers.clear();
    for (int i = 0; i < offers; ++i)
        ReadNested(r, [&](int at) { return loanOffers.emplace_back().Deserialize(data, at, saveVersion); });

    if (saveVersion < 5) return;
    const int awards = r.ReadInt32();
    r.CheckCount(awards, MonthlyLeagueAwards::MinBytes, "monthly awards");
    monthlyLeagueAwards.clear();
    for (int i = 0; i < awards; ++i)
        ReadNested(r, [&](int at) { return monthlyLeagueAwards.emplace_back().Deserialize(data, at); });
}

// ---- TRVUser: the JSON form ----

void TRVUser::SaveClassObject(const std::function<void(bool)>& callback)
{
    try {
        if (!DataManager::Instance) throw std::runtime_error("there is no data store");
        _gameDate = DateManager::gameDate.ToString();
        DataManager::Instance->WriteDataFile(JsonFileName, DataManager::ToJSON(*this), callback);
        _additionalCoins = 0;
        PrefKeys::AdditionalCoins.Set(0);
        host::Prefs::Save();
    } catch (const std::exception& e) {
        host::Log::Error(std::string("An error occurred saving the user : ") + e.what());
        if (callback) callback(false);
    }
}

void TRVUser::LoadUser(const std::function<void(std::unique_ptr<TRVUser>)>& callback)
{
    std::unique_ptr<TRVUser> user;
    try {
        if (!DataManager::Instance) throw std::runtime_error("there is no data store");
        const std::string text = DataManager::Instance->ReadTextFile(JsonFileName);
        if (!text.empty()) {
            auto read = std::make_unique<TRVUser>();
            host::Json::Decode(host::Json::Parse(text), *read, JsonFileName);
            user = std::move(read);
        }
    } catch (const std::exception& e) {
        // A missing or unreadable old file is no user, not a failed load.
        host::Log::Warning(std::string("The user could not be read from ") + JsonFileName + ": " + e.what());
    }
    if (user && !user->contractExpiryDate.empty()) {
        if (const auto date = host::Date::Parse(user->contractExpiryDate)) user->contractExpiry = date->Year();
    }
    if (callback) callback(std::move(user));
}

void TRVUser::LoanOutPlayer(const Player& player)
{
    for (const LoanedPlayerData& data : loanedPlayerData)
        if (data.playerID == player._pID) return;
    LoanedPlayerData data;
    data.playerID = player._pID;
    loanedPlayerData.push_back(std::move(data));
}

int32_t TRVUser::GetRemainingContractYears() const { return contractExpiry - DateManager::GetDate().Year(); }

int TRVUser::GetNumLoanOffersForPlayer(const Player& player) const
{
    return static_cast<int>(std::count_if(loanOffers.begin(), loanOffers.end(),
                                          [&](const LoanOffer& offer) { return offer.playerID == player._pID; }));
}

int TRVUser::GetTimeInCurrentJob() const
{
    if (!_currentClubRecords) return 0;
    const std::optional<host::Date> start = host::Date::Parse(_currentClubRecords->_startDate);
    return start ? host::Date::DaysBetween(*start, DateManager::GetDate()) : 0;
}
