/*
 * Stores the user's career in a binary and a JSON form, and keeps the coin balance and the gate
 * price. The binary form has one routine per record, Serialise, which walks the fields in file
 * order and reads or writes them through the RecordStream, so both directions share one layout.
 * Reordering or resizing a field there makes existing saves unreadable. Sections added by later
 * save versions stand at the end behind version checks. The JSON form goes through Visit and the
 * data store instead.
 */
#include "model/TRVUser.h"

#include "host/core/Json.h"
#include "host/core/Log.h"
#include "host/core/Prefs.h"
#include "model/RecordStream.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/PrefKeys.h"

#include <algorithm>

namespace {

using ClubRecord = TRVUser::ClubRecord;

// The least bytes one entry takes, handed over with its list's count. A timer is 2 + 2 + 1: player
// id, countdown and position.
constexpr int kRetrainingTimerBytes = 5;
// An empty text still takes 2 bytes, and the number after it 4.
constexpr int kMinTrophyBytes = 2 + 4;
constexpr int kMinCupWinnerBytes = 2 + 4;

// A competition id and a 32-bit club or year, as the cup winners and trophies store them.
void IdAndNumber(RecordStream& s, std::string& id, int32_t& number)
{
    s.String(id);
    s.Int32(number);
}

} // namespace

// ---- ClubRecord ----

std::vector<uint8_t> TRVUser::ClubRecord::Serialize() const { return WriteRecord(*this); }

int TRVUser::ClubRecord::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void TRVUser::ClubRecord::Serialise(RecordStream& s)
{
    // Texts lie between the numbers in the file, so the runs of integers break wherever a text
    // falls. These lists can be neither merged nor sorted.
    for (int32_t* v : {&_played, &_won, &_drawn, &_lost, &_goalsFor, &_goalsAgainst, &_leaguePlayed, &_points, &_clubID})
        s.Int32(*v);
    s.String(_startDate);
    s.String(_endDate);
    for (int32_t* v : {&leagueTitles, &cupWins, &promotions, &relegations, &transfersInValue, &transfersOutValue,
                       &highestAttendanceAmount, &highestAttendanceSeason, &highestAttendanceOpponent, &recordWinOpponent,
                       &recordWinHomeScore, &recordWinAwayScore, &recordWinSeason, &recordLossOpponent,
                       &recordLossHomeScore, &recordLossAwayScore, &recordLossSeason, &leadingScorerAvatar})
        s.Int32(*v);
    s.String(leadingScorerName);
    for (int32_t* v : {&leadingScorerGoals, &leadingScorerSeason, &mostGoalsScoredAmount, &mostGoalsScoredSeason,
                       &leastGoalsConceededAmount, &leastGoalsConceededSeason, &mostPlayedGamesAvatar})
        s.Int32(*v);
    s.String(mostPlayedGamesName);
    s.Int32(mostPlayedGamesAmount);
    s.Int32(longestManagerAvatar);
    s.String(longestManagerName);
    s.Int32(longestManagerGames);
    s.Int32(recordSigningAvatar);
    s.String(recordSigningName);
    s.Int32(recordSigningFee);
    s.Int32(recordSaleAvatar);
    s.String(recordSaleName);
    for (int32_t* v : {&recordSaleFee, &longestwinningStreak, &longestwinningStreakSeason, &longestUnbeatenStreak,
                       &longestUnbeatenStreakSeason, &mostSuccessfulManagerAvatar})
        s.Int32(*v);
    s.String(mostSuccessfulManagerName);
    s.Float(mostSuccessfulManagerPtsPerGame);
}

// ---- LoanOffer ----

int TRVUser::LoanOffer::StoredBytes(int saveVersion)
{
    // 12 bytes are the first three fields, 16 add the expiry month and 28 hold all seven.
    if (saveVersion < SaveVersion::kMonthlyAwardsVersion) return 12;
    if (saveVersion < SaveVersion::kLoanOfferTermsVersion) return 16;
    return RecordBytes;
}

std::vector<uint8_t> TRVUser::LoanOffer::Serialize() const { return WriteRecord(*this); }

int TRVUser::LoanOffer::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void TRVUser::LoanOffer::Serialise(RecordStream& s)
{
    // The array follows the file order, so a new field may only go at its end. With 16 stored
    // bytes, 16 / 4 = 4 fields are handled, and baseWage, increments and maxOffer keep what the
    // object held, 0 in a new offer.
    int32_t* fields[] = {&playerID, &clubID, &daysRemaining, &expiryMonth, &baseWage, &increments, &maxOffer};
    const int stored = StoredBytes(s.Version()) / 4;
    for (int i = 0; i < stored; ++i) s.Int32(*fields[i]);
}

// ---- LoanedPlayerData ----

std::vector<uint8_t> TRVUser::LoanedPlayerData::Serialize() const { return WriteRecord(*this); }

int TRVUser::LoanedPlayerData::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void TRVUser::LoanedPlayerData::Serialise(RecordStream& s)
{
    s.Int32(playerID);
    // One match takes 17 bytes: three integers of 4, a flag of 1 and a float of 4. RecordBytes has
    // to change together with the element code below.
    const int count = s.Count16LowByte(matchStats.size(), LoanedPlayerMatchStats::RecordBytes, "loan matches");
    s.Elements(matchStats, count, [](RecordStream& e, LoanedPlayerMatchStats& m) {
        for (int32_t* v : {&m.minutesPlayed, &m.goals, &m.assists}) e.Int32(*v);
        e.Bool(m.startPlayer);
        e.Float(m.rating);
    });
}

// ---- MonthlyLeagueAwards ----

std::vector<uint8_t> TRVUser::MonthlyLeagueAwards::Serialize() const { return WriteRecord(*this); }

int TRVUser::MonthlyLeagueAwards::Deserialize(const std::vector<uint8_t>& data, int index, int saveVersion)
{
    return ReadRecord(*this, data, index, saveVersion);
}

void TRVUser::MonthlyLeagueAwards::Serialise(RecordStream& s)
{
    s.String(competitionId);
    s.Int32(managerOfTheMonthID);
    const int count = s.Count16LowByte(topScorerInfo.size(), TopScorerInfo::RecordBytes, "top scorers");
    s.Elements(topScorerInfo, count, [](RecordStream& e, TopScorerInfo& t) {
        for (int32_t* v : {&t.playerID, &t.leagueGoals, &t.totalGoals}) e.Int32(*v);
    });
}

// ---- TRVUser: simple operations ----

int32_t TRVUser::GatePrice()
{
    // Zero is told apart so that a price never set becomes 100 without a warning. 85 misses the
    // step of 10 and 130 the upper bound, so both are logged. The correction is stored in the
    // field, not just returned.
    const bool unset = gatePrice == 0;
    // A damaged record's price off the pop-up's steps is never charged nor stepped from.
    const bool offGrid = gatePrice < 80 || gatePrice > 120 || gatePrice % 10 != 0;
    if (!unset && offGrid) host::Log::Warning("Gate price " + std::to_string(gatePrice) + " read as 100");
    if (unset || offGrid) gatePrice = static_cast<int32_t>(GatePriceEnum::Medium);
    return gatePrice;
}

void TRVUser::AddCoins(int32_t amount, bool storeBackup)
{
    _coins += amount;
    if (storeBackup) {
        // The coins kept aside reach the preference at once. SaveClassObject sets both the field
        // and the preference back to 0.
        _additionalCoins += amount;
        PrefKeys::AdditionalCoins.Set(_additionalCoins);
    }
    // Told last, so that listeners read the new balance.
    BalanceChanged.Invoke();
}

bool TRVUser::SpendCoins(int32_t amount)
{
    // A negative price would pay the user.
    if (amount < 0) {
        host::Log::Warning("Coins: a negative amount " + std::to_string(amount) + " is not spent");
        return false;
    }
    // A price equal to the balance is accepted and leaves 0. A refusal changes nothing and raises
    // no event, so the caller has to look at the result.
    if (_coins < amount) return false;
    _coins -= amount;
    BalanceChanged.Invoke();
    return true;
}

int32_t TRVUser::GetStoreMultiplier() const
{
    // The highest limit is tested first and the first match wins. The limits themselves do not
    // count: exactly 5000000 coins give 10, and exactly 350000 give 1.
    if (_coins > 5000000) return 40;
    if (_coins > 1000000) return 10;
    if (_coins > 600000) return 4;
    if (_coins > 350000) return 2;
    return 1;
}

void TRVUser::OverrideCoinBalance(int32_t amount)
{
    // Only ever raises the balance: with 500 coins, an amount of 300 changes nothing.
    // BalanceChanged is not invoked.
    if (_coins < amount) _coins = amount;
}

// ---- TRVUser: the file ----

std::vector<uint8_t> TRVUser::Serialize()
{
    // Serialise writes only the field, so the running game's date is copied into it first.
    _gameDate = DateManager::gameDate.ToString();
    // Called for its side effect: an unset or odd price is put right before it is written.
    GatePrice();
    // Assigned rather than emplaced: clang judges the nested record not default-constructible here
    // (its member defaults are settled after the enclosing class) and refuses emplace().
    if (!_currentManagerRecords) _currentManagerRecords = ClubRecord();
    // Serialise dereferences these optionals without a check, so each must hold a value before
    // writing starts.
    if (!_currentClubRecords) _currentClubRecords = ClubRecord();
    if (!_playerClubRecords) _playerClubRecords.emplace();
    return WriteRecord(*this);
}

void TRVUser::Deserialize(const std::vector<uint8_t>& data, int saveVersion) { ReadRecord(*this, data, 0, saveVersion); }

void TRVUser::Serialise(RecordStream& s)
{
    for (std::string* text : {&_firstName, &_lastName, &_nationality, &_gameDate}) s.String(*text);
    // Stored as 16 bits here, while the tournament qualifiers further down store a Country as 32.
    s.As<int16_t>(_prefCountry);
    s.Int32(_avatar);
    // The stored coins are added to what the object holds.
    int32_t coins = s.Reading() ? 0 : _coins;
    s.Int32(coins);
    // A user holding 50 coins who reads a file with 200 ends with 250. Reading twice into the same
    // object therefore counts the stored coins twice.
    if (s.Reading()) _coins += coins;
    for (int32_t* v : {&_club, &_clubBadge, &_wage, &contractExpiry, &coachingLevel, &experience}) s.Int32(*v);
    // The larger of the stored rating and the one the object holds.
    int32_t rating = managerialRating;
    s.Int32(rating);
    // When writing, both values are equal and nothing changes. Reading 60 into an object that
    // holds 75 leaves 75.
    managerialRating = std::max(managerialRating, rating);
    s.Int32(playerSales);
    s.Int32(playerPurchases);
    s.Float(reputation);
    s.Int32(repBoosts);
    s.Int32(gatePrice);
    s.Byte(PreferredPlaystyle);
    s.Float(hittingTargetBonus);
    for (int32_t* v : {&ForceManagerToMatchYourPlayStyle, &ForceCoachToMatchYourPlayStyle, &CustomClub}) s.Int32(*v);
    for (bool* b : {&HitTargets, &FinanceSuitableForJobOffers, &DailyBonusStarted}) s.Bool(*b);
    s.String(lastSaveDate);
    s.Int32(TrainingFocus);
    s.Bool(RelegatedLastSeason);
    s.Int32(ConsecutiveDaysPlayed);

    // A list is its count followed by its elements. The width of the count differs from list to
    // list and is part of the layout.
    const int jobs = s.Count8(constructionJobs.size(), ConstructionJob::RecordBytes, "construction jobs");
    s.Elements(constructionJobs, jobs, [](RecordStream& e, ConstructionJob& job) { e.Record(job); });
    // Fresh records keep earlier values from surviving a read, and give the dereferences below
    // something to point at.
    if (s.Reading()) {
        _currentManagerRecords = ClubRecord();
        _currentClubRecords = ClubRecord();
        _playerClubRecords.emplace();
    }
    s.Record(*_currentManagerRecords);
    s.Record(*_currentClubRecords);
    const int formerClubs = s.Count16(_playerClubRecords->size(), ClubRecord::FixedBytes, "former club records");
    s.Elements(*_playerClubRecords, formerClubs, [](RecordStream& e, ClubRecord& record) { e.Record(record); });
    s.Record(targets);

    // Champions first, although the class declares the second competition first.
    for (int32_t* v : {&champsWinner, &uefaWinner, &copaWinner}) s.Int32(*v);
    SerialiseCupWinners(s);
    for (int32_t* v : {&currentAgent, &LastPromotionYear, &PlayersSigned}) s.Int32(*v);
    // The number of entries comes from the array's type, 100 for these two and 7 for the upgrades
    // below, so those constants belong to the file layout.
    s.Each(achievementAwardGiven, [](RecordStream& e, bool& given) { e.Bool(given); });
    s.Each(competitionNames, [](RecordStream& e, std::string& name) { e.String(name); });
    for (int32_t* v : {&TeamMeddlingCostToDate, &agentContractExpireYear, &monthlyWage, &winBonus, &hitTargetBonus})
        s.Int32(*v);
    s.Bool(restPlayersForNextMatch);
    s.Bool(playingAnyClubMode);
    s.Int32(trainingIntensity);

    const int timers = s.Count8(_retrainingTimers.size(), kRetrainingTimerBytes, "retraining timers");
    s.Elements(_retrainingTimers, timers, [](RecordStream& e, PlayerRetrainingTimer& t) {
        e.Int16(t.pID);
        e.Int16(t.countdown);
        e.As<uint8_t>(t.newPos);
    });
    // Comes before the trophies in the file, although the class declares it after them.
    s.Int32(U23OpponentClubID);
    const int trophies = s.Count8(trophiesWon.size(), kMinTrophyBytes, "trophies");
    s.Elements(trophiesWon, trophies, [](RecordStream& e, TrophiesWon& t) { IdAndNumber(e, t.competitionID, t.year); });
    s.Bool(AnyClubModePurchased);
    s.Each(upgradesThisSeason, [](RecordStream& e, bool& upgraded) { e.Bool(upgraded); });
    s.Bool(PlayingInManagerRole);
    s.Int32(LastSeasonTargetRankDiff);
    // After a read the list is always set, even when the file holds no qualifiers.
    if (s.Reading()) IntTournamentQualifiers.emplace();
    std::vector<Country> noQualifiers;
    // When writing, an unset list goes out as an empty one and the field itself stays unset. The
    // file cannot tell the two apart.
    auto& qualifying = IntTournamentQualifiers ? *IntTournamentQualifiers : noQualifiers;
    const int qualifiers = s.Count32(qualifying.size(), 4, "tournament qualifiers");
    s.Elements(qualifying, qualifiers, [](RecordStream& e, Country& c) { e.As<int32_t>(c); });

    s.Record(campaignController);
    s.Record(competitionHistoryManager);
    s.Bool(leaveAddBoardsToStaff);
    s.Bool(leaveLoaningOutPlayersToStaff);
    for (int32_t* v : {&matchSpeed, &highlightMode, &reviewScoreOneYearAgo, &reviewScoreTwoYearsAgo}) s.Int32(*v);
    s.Record(userMessageData);
    s.Record(userMoraleData);

    // From here on each section exists only from its own save version. A file too old for one
    // section has none of those after it, so returning is enough and the lists keep what they
    // held. A new section belongs at the end, behind its own check.
    if (s.Version() < SaveVersion::kLoanedPlayersVersion) return;
    const int loans = s.Count32(loanedPlayerData.size(), LoanedPlayerData::MinBytes, "loaned players");
    s.Elements(loanedPlayerData, loans, [](RecordStream& e, LoanedPlayerData& loan) { e.Record(loan); });

    if (s.Version() < SaveVersion::kLoanOffersVersion) return;
    // The size of an offer depends on the version, and LoanOffer::Serialise uses the same
    // StoredBytes, so the count and the elements agree: 16 bytes each at version 5.
    const int offers = s.Count32(loanOffers.size(), LoanOffer::StoredBytes(s.Version()), "loan offers");
    s.Elements(loanOffers, offers, [](RecordStream& e, LoanOffer& offer) { e.Record(offer); });

    if (s.Version() < SaveVersion::kMonthlyAwardsVersion) return;
    const int awards = s.Count32(monthlyLeagueAwards.size(), MonthlyLeagueAwards::MinBytes, "monthly awards");
    s.Elements(monthlyLeagueAwards, awards, [](RecordStream& e, MonthlyLeagueAwards& award) { e.Record(award); });
}

void TRVUser::SerialiseCupWinners(RecordStream& s)
{
    // Read through SetDomCupWinner: an id listed twice keeps its last winner, an empty id none.
    std::vector<std::pair<std::string, int32_t>> read;
    // Reading goes through a local list, so winners already held for cups the file does not name
    // are not cleared here.
    auto& list = s.Reading() ? read : domCupWinners;
    const int count = s.Count8(list.size(), kMinCupWinnerBytes, "domestic cup winners");
    s.Elements(list, count, [](RecordStream& e, std::pair<std::string, int32_t>& w) { IdAndNumber(e, w.first, w.second); });
    // When writing, the local list is empty and this loop does nothing.
    for (const auto& [cup, club] : read)
        if (!cup.empty()) SetDomCupWinner(cup, club);
}

// ---- TRVUser: the JSON form ----

void TRVUser::SaveClassObject(const std::function<void(bool)>& callback)
{
    try {
        // Thrown into the handler below, so a missing store is logged and reported to the callback
        // like any other failure.
        if (!DataManager::Instance) throw std::runtime_error("there is no data store");
        _gameDate = DateManager::gameDate.ToString();
        DataManager::Instance->WriteDataFile(JsonFileName, DataManager::ToJSON(*this), callback);
        // The balance just handed over already includes the coins kept aside, so they start again
        // from 0. An exception from the lines above skips this step and keeps them.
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
            // Decoded into a separate object and moved over only when complete, so a failure
            // halfway leaves the result null rather than half filled.
            auto read = std::make_unique<TRVUser>();
            host::Json::Decode(host::Json::Parse(text), *read, JsonFileName);
            user = std::move(read);
        }
    } catch (const std::exception& e) {
        // A missing or unreadable old file is no user, not a failed load.
        host::Log::Warning(std::string("The user could not be read from ") + JsonFileName + ": " + e.what());
    }
    // A readable end date replaces contractExpiry with its year. An empty or unreadable one leaves
    // the decoded number alone.
    if (user && !user->contractExpiryDate.empty()) {
        if (const auto date = host::Date::Parse(user->contractExpiryDate)) user->contractExpiry = date->Year();
    }
    // Stands outside the try block, so an exception from the callback is not mistaken for an
    // unreadable file. The callback takes ownership of the user and must accept null.
    if (callback) callback(std::move(user));
}

