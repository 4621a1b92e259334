#include "simulation/GameController.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/MailType.h"
#include "model/ScreenRequests.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/JobManager.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_map>

namespace {

// No agent offer in the first 90 days of a job, no club offer in the first 180.
constexpr int kAgentQuietDays = 90;
constexpr int kClubQuietDays = 180;
constexpr int kAgentOffers = 3;
// An agent offers clubs rated up to this much above the best job the user may apply for.
constexpr float kAgentReach = 6.0f;
// Clubs of the league above look at a manager whose club ranks this high or higher.
constexpr int kNoticedFromRank = 5;
// A struggling employer ranks below this place.
constexpr int kStrugglingBelowRank = 15;
// The good club and the rich club are rated this far above the best job the user may apply for.
constexpr float kGoodClubReach = 5.0f;
constexpr float kRichClubReach = 10.0f;
constexpr int kRichFinancialHealth = 3;
constexpr int kOfferExpiryDays = 4;
// An answer is due: the day loop waits for it.
constexpr int32_t kAnswerDue = 0;

void PostJobOffer(MailType type, const Club& club, std::string sender, int delay, int32_t value1)
{
    NewMail mail;
    mail.mailType = type;
    mail.sender = std::move(sender);
    mail.expiry = kOfferExpiryDays;
    mail.delay = delay;
    mail.actionFlag = kAnswerDue;
    mail.clubID = club._clubID;
    mail.value1 = value1;
    MailManager::AddMail(mail);
}

void PostClubOffer(MailType type, const Club& club, int delay, int32_t value1 = 0)
{
    PostJobOffer(type, club, club._clubName, delay, value1);
}

// One club drawn uniformly; none from an empty list.
Club* DrawOne(const std::vector<Club*>& clubs)
{
    if (clubs.empty()) return nullptr;
    return clubs[static_cast<size_t>(host::Random::Range(0, static_cast<int>(clubs.size())))];
}

template <typename Pred>
std::vector<Club*> ClubsWhere(Pred&& pred)
{
    std::vector<Club*> found;
    for (const auto& club : World::Clubs())
        if (pred(*club)) found.push_back(club.get());
    return found;
}

bool Near(int32_t rating, float target) { return std::fabs(static_cast<float>(rating) - target) < 1.0f; }

// Whether a club's tier lies within its country's league pyramid; each country is looked up once.
class Pyramid {
public:
    bool Contains(const Club& club)
    {
        auto [entry, added] = m_leagueCounts.try_emplace(static_cast<int>(club.GetCountry()), 0);
        if (added) entry->second = CompetitionManager::GetLeagueCountForCountry(club.GetCountry());
        return club.GetTier(true) <= entry->second;
    }

private:
    std::unordered_map<int, int32_t> m_leagueCounts;
};

// A job the user may apply for at a club he has not just left.
bool OpenTo(TRVUser& user, Club& club)
{
    return user.CanApplyForJob(club) && !user.HasManangedClubInTheLastYear(club);
}

// The current club record names a club and was started less than `days` ago.
bool StartedJobWithin(const TRVUser& user, int days)
{
    const std::optional<TRVUser::ClubRecord>& record = user._currentClubRecords;
    if (!record || record->_clubID == -1) return false;
    const std::optional<host::Date> start = host::Date::Parse(record->_startDate);
    return start && host::Date::DaysBetween(*start, DateManager::gameDate) < days;
}

// From a long list the draw stays among the best: a tenth of more than 100, a fifth of more than 50.
int AgentDrawRange(int candidates)
{
    if (candidates > 100) return candidates / 10;
    if (candidates > 50) return candidates / 5;
    return candidates;
}

// The clubs of the vacancies now open (the slots are refilled first where empty).
std::vector<int32_t> JobSlotClubIDs()
{
    std::vector<int32_t> ids;
    for (const std::unique_ptr<Job>& job : JobManager::GetJobs())
        if (job) ids.push_back(job->_clubID);
    return ids;
}

} // namespace

void GameController::CheckForAgentJobOffers()
{
    TRVUser* user = _currentUser;
    if (!user || user->currentAgent == -1 || StartedJobWithin(*user, kAgentQuietDays)) return;
    const std::vector<int32_t> inSlots = JobSlotClubIDs();
    const float ceiling = user->MaxRatedJobYouCanApplyFor() + kAgentReach;
    Pyramid pyramid;
    std::vector<Club*> candidates = ClubsWhere([&](Club& club) {
        return &club != _myClub && pyramid.Contains(club) && OpenTo(*user, club) &&
               static_cast<float>(club.GetClubRating()) < ceiling &&
               std::find(inSlots.begin(), inSlots.end(), club._clubID) == inSlots.end();
    });
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](Club* a, Club* b) { return a->GetClubRating() > b->GetClubRating(); });
    const std::string agent = Utils::GetAgentName(user->currentAgent);
    for (int offer = 0; offer < kAgentOffers && !candidates.empty(); ++offer) {
        const int index = host::Random::Range(0, AgentDrawRange(static_cast<int>(candidates.size())));
        PostJobOffer(MailType::AgentJobOffer, *candidates[static_cast<size_t>(index)], agent, 1, 0);
        ++jobOffersPosted.agent;
        candidates.erase(candidates.begin() + index);
    }
}

std::vector<Club*> GameController::GetPotentialEmployers() const
{
    const League* league = _myClub ? _myClub->GetCurrentLeague() : nullptr;
    if (!league || _myClub->GetCurrentRank() > kNoticedFromRank) return {};
    const League* above = CompetitionManager::GetLeague(league->_country, std::max(league->_tier - 1, 1));
    return above ? above->GetLeagueTable() : std::vector<Club*>{};
}

void GameController::CheckForJobOfferAfterErraticSackings()
{
    if (!_currentUser || _currentUser->GetTimeInCurrentJob() < kClubQuietDays) return;
    std::vector<Club*> candidates = GetPotentialEmployers();
    std::erase_if(candidates, [this](Club* club) {
        const Staff* manager = club == _myClub ? nullptr : club->GetStaffMember(StaffType::Manager);
        return !manager || manager->_staffID != -1;
    });
    const Club* club = DrawOne(candidates);
    if (!club) return;
    PostClubOffer(MailType::JobEmail2, *club, 1);
    ++jobOffersPosted.erraticSackings;
}

void GameController::CheckForJobOfferFromTeamBelowExpectations()
{
    if (!_currentUser || !_myClub || _currentUser->GetTimeInCurrentJob() < kClubQuietDays) return;
    std::vector<Club*> candidates = GetPotentialEmployers();
    std::erase_if(candidates, [this](const Club* club) {
        const int rank = club->GetCurrentRank();
        return club == _myClub || rank <= kStrugglingBelowRank || club->_expectedRank >= rank;
    });
    const Club* club = DrawOne(candidates);
    if (!club) return;
    PostClubOffer(MailType::JobEmail1, *club, 0);
    ++jobOffersPosted.belowExpectations;
}

void GameController::CheckForEndOfSeasonJobOffers(bool targetsReached, bool financesAcceptable)
{
    TRVUser* user = _currentUser;
    if (!user || !_myClub || !targetsReached || user->GetTimeInCurrentJob() < kClubQuietDays) return;
    Pyramid pyramid;
    const auto atHome = [&](Club& club) {
        return club.GetCountry() == user->_prefCountry && &club != _myClub;
    };

    // The best club open to the user; the first in store order on equal ratings.
    Club* best = nullptr;
    for (Club* club : ClubsWhere([&](Club& c) { return atHome(c) && pyramid.Contains(c) && OpenTo(*user, c); }))
        if (!best || club->GetClubRating() > best->GetClubRating()) best = club;
    int64_t& posted = jobOffersPosted.endOfSeason;
    if (best) {
        PostClubOffer(MailType::JobEmail3, *best, 0, 1);
        ++posted;
    }

    const float maxRated = user->MaxRatedJobYouCanApplyFor();
    Club* good = DrawOne(ClubsWhere([&](Club& club) {
        return atHome(club) && pyramid.Contains(club) && &club != best &&
               Near(club.GetClubRating(), maxRated + kGoodClubReach);
    }));
    if (good) {
        PostClubOffer(MailType::JobEmail3, *good, 0, 0);
        ++posted;
    }
    if (!financesAcceptable) return;

    Club* rich = DrawOne(ClubsWhere([&](Club& club) {
        return atHome(club) && club.GetCurrentLeague() &&
               club.GetFinanceController()._financialHealth > kRichFinancialHealth &&
               Near(club.GetClubRating(), maxRated + kRichClubReach) && &club != best && &club != good;
    }));
    if (rich) {
        PostClubOffer(MailType::JobEmail4, *rich, 0);
        ++posted;
    }

    // A club one division below the user's, with an owner's money behind the job.
    const League* league = _myClub->GetCurrentLeague();
    if (!league || league->IsBottomLeague()) return;
    const Country country = _myClub->GetCountry();
    const int tierBelow = _myClub->GetTier(true) + 1;
    Club* funded = DrawOne(ClubsWhere([&](const Club& club) {
        return club.GetCountry() == country && club.GetCurrentLeague() && club.GetTier(true) == tierBelow;
    }));
    if (!funded || funded == rich) return;
    funded->SetUpNewJobWithFunding();
    PostClubOffer(MailType::JobEmail5, *funded, 0);
    ++posted;
}
