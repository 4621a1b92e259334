#include "simulation/YouthManager.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/MailType.h"
#include "model/Player.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/ScreenRequests.h"
#include "model/TickerTapePanelType.h"
#include "model/World.h"

#include <algorithm>
#include <cmath>

YouthManager::Year YouthManager::firstYearScholars{};
YouthManager::Year YouthManager::secondYearScholars{};

namespace {

constexpr int16_t kFirstYearMarker = -20;
constexpr int16_t kSecondYearMarker = -10;
constexpr int kScholarAge = 17;
constexpr int kReleaseMailDays = 14;

YouthManager::Year& YearPlaces(int scholarYear)
{
    return scholarYear == 1 ? YouthManager::firstYearScholars : YouthManager::secondYearScholars;
}

Staff* AcademyManager(Club& club) { return club.GetStaffMember(StaffType::AcademyManager); }

// A marked player without a place would belong nowhere: he goes to the pool instead. His marker
// goes first, so that the pool release does not look for a place he never held.
void ReleaseSurplus(Player& player)
{
    player._clubID = Club::FREE_AGENT;
    player.SetClub(nullptr);
}

// The players carrying the year's marker, in store order, take the year's places from the first;
// each is re-marked for the year and his contract dates are read again.
void FillFromMarker(int16_t marker, int scholarYear)
{
    YouthManager::Year& places = YearPlaces(scholarYear);
    places.fill(nullptr);
    size_t filled = 0;
    bool tooMany = false;
    for (const auto& player : World::Players()) {
        if (player->_clubID != marker) continue;
        if (filled == places.size()) {
            tooMany = true;
            ReleaseSurplus(*player);
            continue;
        }
        player->SetAsUserYouth(scholarYear);
        player->InitialiseContract();
        places[filled++] = player.get();
    }
    if (tooMany) host::Log::Error("Too many youth players exist");
}

PlayerRole DrawRole()
{
    const int r = host::Random::Range(0, 100);
    if (r < 9) return PlayerRole::GoalKeeper;
    if (r < 44) return PlayerRole::Defender;
    if (r < 79) return PlayerRole::Midfielder;
    return PlayerRole::Forward;
}

// The academy's floor for a scholar: the level's worth less the tier's, never below 45.
int PotentialFloor(const Club& club, int base)
{
    const int tier = std::min(club.GetTier(true), 6);
    return std::max(static_cast<int>(club._youthLevel * 6 + base - 1.5 * tier), 45);
}

// The scholar's contract and birth date for his year, and the academy's look.
void SetUpScholar(Player& player, Club& club, int scholarYear, int8_t playStyle)
{
    const host::Date today = DateManager::GetDate();
    player.SetAsUserYouth(scholarYear);
    player._preferredPlaystyle = playStyle;
    const int lastYear = DateManager::GetEndOfSeasonDate().Year() + (scholarYear == 1 ? 1 : 0);
    player.SetContract(today, host::Date(lastYear, 6, 30));
    const int birthYear = today.Year() - (scholarYear == 1 ? kScholarAge : kScholarAge + 1);
    player._dateOfBirth = host::Date(birthYear, 8, 31).AddDays(host::Random::Range(0, 365)).ToString();
    player._dobInitialised = false;
    player._countryID = club.GetCountry();
}

} // namespace

void YouthManager::Install()
{
    static ResetOnlyPart youth("Youth", &YouthManager::HardReset);
    SavedParts::Register(youth);
}

void YouthManager::HardReset()
{
    firstYearScholars.fill(nullptr);
    secondYearScholars.fill(nullptr);
}

void YouthManager::Load()
{
    FillFromMarker(kSecondYearMarker, 2);
    FillFromMarker(kFirstYearMarker, 1);
}

int YouthManager::GetYouthPlayerPotential()
{
    Club* club = World::MyClub();
    if (!club) return 45;
    const int r = host::Random::Range(0, 25);
    // host::Random::Range gives its lower bound when the upper one does not exceed it: a weak
    // academy's scholars get the floor.
    if (r < 15) return host::Random::Range(PotentialFloor(*club, 35), std::min(club->GetAcademyRating(), 90) + 2);
    if (r < 23) return host::Random::Range(PotentialFloor(*club, 32) - 2, std::min(club->GetAcademyRating(), 84) + 2);
    return host::Random::Range(50, 85);
}

void YouthManager::GenerateNewYouth(int scholarYear)
{
    Club* club = World::MyClub();
    if (!club || !DataManager::Instance) return;
    const Staff* academyManager = AcademyManager(*club);
    const int8_t playStyle = academyManager ? academyManager->_preferredPlaystyle() : club->_playingStyle;
    for (Player*& place : YearPlaces(scholarYear)) {
        const PlayerRole role = DrawRole();
        Player* player = DataManager::Instance->GetEmptyPlayer(club);
        player->GenerateAsNewPlayer(static_cast<float>(GetYouthPlayerPotential()), role, true, kScholarAge);
        SetUpScholar(*player, *club, scholarYear, playStyle);
        place = player;
    }
}

void YouthManager::GenerateYouthAtNewClub()
{
    ReleaseAllYouth(1, false);
    ReleaseAllYouth(2, false);
    GenerateNewYouth(1);
    GenerateNewYouth(2);
}

void YouthManager::GenerateNewYouthAtStartOfSeason()
{
    Club* club = World::MyClub();
    if (!club) return;
    ReleaseAllYouth(2, false);
    firstYearScholars.fill(nullptr);
    FillFromMarker(kFirstYearMarker, 2);
    GenerateNewYouth(1);
    if (Staff* academyManager = AcademyManager(*club))
        TickerTapeList::NewMessage(academyManager, TickerTapePanelType::YouthIntake, "ButtonOkay", "Youth Academy", 0);
}

void YouthManager::ReleaseAllYouth(int scholarYear, bool informAcademyMgr)
{
    Club* club = World::MyClub();
    if (!club) return;
    const Staff* academyManager = informAcademyMgr ? AcademyManager(*club) : nullptr;
    for (Player*& place : YearPlaces(scholarYear)) {
        if (!place) continue;
        Player* player = place;
        if (academyManager) {
            NewMail mail;
            mail.mailType = MailType::YouthPlayerReleased;
            mail.sender = academyManager->_name;
            mail.expiry = kReleaseMailDays;
            mail.actionFlag = -2;
            mail.fixedText = player->_playerName;
            MailManager::AddMail(mail);
        }
        // The release empties his place through RemoveYouth; the place is emptied here too, for a
        // world run without the season simulation's service.
        player->SetClub(nullptr);
        place = nullptr;
    }
}

void YouthManager::RemoveYouth(Player& player)
{
    for (Year* year : {&secondYearScholars, &firstYearScholars}) {
        const auto place = std::find(year->begin(), year->end(), &player);
        if (place == year->end()) continue;
        *place = nullptr;
        return;
    }
    host::Log::Error("Trying to remove non registered youth player");
}

int YouthManager::GetNumYouthPlayers()
{
    const auto filled = [](const Year& year) {
        return static_cast<int>(std::count_if(year.begin(), year.end(), [](const Player* p) { return p != nullptr; }));
    };
    return filled(firstYearScholars) + filled(secondYearScholars);
}
