/*
 * Runs timed building work for clubs: a job is started, advanced by UpdateConstruction and, when
 * its time is up, turned into a new level on the club. The shared state is the list that Jobs
 * returns, which belongs to the current user or is a fallback when there is none.
 * BeginNewConstructionJob checks the type, duplicates and the list size before it changes
 * anything, and Complete is the step that sets the club's levels. Mail, headlines and achievements
 * go out only for the user's own club. The cost passed in serves only the mail here.
 */
#include "simulation/ConstructionController.h"

#include "host/core/Log.h"
#include "host/core/Random.h"
#include "media/MatchDayPrePressConference.h"
#include "messages/Newspaper.h"
#include "model/Achievement.h"
#include "model/Club.h"
#include "model/ClubMessages.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/PreConferenceType.h"
#include "model/SavedPart.h"
#include "model/SavedParts.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "simulation/SquadController.h"

#include <algorithm>
#include <limits>

namespace {

std::vector<ConstructionJob> s_noUserJobs;

// Values can come from stored jobs as well as from callers, so both ends are checked; max itself
// is not a type.
bool KnownType(ConstructionType type)
{
    const int value = static_cast<int>(type);
    return value >= 0 && value < static_cast<int>(ConstructionType::max);
}

void BoardMail(MailType type, const Club& club, int32_t value1 = 0, int32_t value2 = 0, int32_t value3 = 0)
{
    NewMail mail = ClubMessages::FromTheBoard(type, 7, 0);
    mail.clubID = club._clubID;
    mail.value1 = value1;
    mail.value2 = value2;
    mail.value3 = value3;
    MailManager::AddMail(mail);
}

// Grounds clamp their own tiers; a facility takes the level as it comes, so it is checked here.
bool KnownLevel(const ConstructionJob& job)
{
    if (job._newLevel < 0) return false;
    const bool ground = job._jobType == ConstructionType::stadium || job._jobType == ConstructionType::seating;
    return ground || job._newLevel <= Club::GetMaxFacilityTier();
}

// Clamps before narrowing: 200 becomes 127, where a bare cast would turn it into -56.
int8_t Level(int level) { return static_cast<int8_t>(std::clamp(level, 0, 127)); }

// The board's confirmation and the achievement of each facility job the user starts.
struct FacilityStart {
    ConstructionType type;
    MailType mail;
    Achievement achievement;
};
constexpr FacilityStart kFacilityStarts[] = {
    {ConstructionType::facilities, MailType::UpgradeFacilitiesConfirmed, Achievement::UpgradeFacilities},
    {ConstructionType::trainingGround, MailType::UpgradeTrainingGConfirmed, Achievement::UpgradeTraining},
    {ConstructionType::academy, MailType::UpgradeAcademyConfirmed, Achievement::UpgradeYouth},
    {ConstructionType::fitness, MailType::UpgradeFitnessConfirmed, Achievement::UpgradeFacilities},
    {ConstructionType::medical, MailType::UpgradeMedicalConfirmed, Achievement::UpgradeFacilities},
};

const FacilityStart* FindFacilityStart(ConstructionType type)
{
    for (const FacilityStart& start : kFacilityStarts)
        if (start.type == type) return &start;
    // Stadium and seating are not in the table, since BeginNewConstructionJob handles them in
    // cases of their own.
    return nullptr;
}

} // namespace

std::vector<ConstructionJob>& ConstructionController::Jobs()
{
    if (TRVUser* user = World::CurrentUser()) return user->constructionJobs;
    return s_noUserJobs;
}

// The length follows from the type: a stadium going to level 2 takes 56 * 2 + 168 = 280 days; a
// seating increase of 2 at stadium level 3 takes (105 - 28) * 2 + 35 = 189; an academy going to
// level 3 takes 180, fitness or medical 120. A seating increase of 2 at stadium level 0 comes to
// -21 and is clamped to 0. The expedited flag has no influence.
int ConstructionController::GetDefaultJobDuration(ConstructionType type, int newLevel, bool /*expedited*/,
                                                  int stadiumLevel, int increaseAmount)
{
    // Worked out in 64 bits so that a large level is clamped at the end rather than overflowing an
    // int on the way.
    int64_t days = 0;
    switch (type) {
    case ConstructionType::stadium: days = 56LL * newLevel + 168; break;
    case ConstructionType::seating: days = (35LL * stadiumLevel - 28) * increaseAmount + 35; break;
    case ConstructionType::facilities:
    case ConstructionType::trainingGround:
    case ConstructionType::academy: days = 60LL * newLevel; break;
    case ConstructionType::fitness:
    case ConstructionType::medical: days = 40LL * newLevel; break;
    default: return 0;
    }
    // The job record keeps its length in 16 bits.
    return static_cast<int>(std::clamp<int64_t>(days, 0, std::numeric_limits<int16_t>::max()));
}

// Returns the new job, or nothing when it is refused, in which case no job or flag has changed.
// newLevel is the level to reach, while upgradeNumber is the size of the increase and only affects
// the length of seating work.
std::optional<ConstructionJob> ConstructionController::BeginNewConstructionJob(Club& club, ConstructionType type,
                                                                              int newLevel, int32_t cost,
                                                                              bool expedited, int upgradeNumber)
{
    std::vector<ConstructionJob>& jobs = Jobs();
    if (!KnownType(type)) {
        host::Log::Warning("Construction job of unknown type " + std::to_string(static_cast<int>(type)) + " refused");
        return std::nullopt;
    }
    if (!CanBeginNewConstructionJob(club._clubID, type)) {
        host::Log::Warning("Construction job refused for club " + std::to_string(club._clubID));
        return std::nullopt;
    }
    const int length = GetDefaultJobDuration(type, newLevel, false, club.GetStadiumTier(), upgradeNumber);
    const ConstructionJob job(club._clubID, type, static_cast<int16_t>(length), Level(newLevel), expedited);
    TRVUser* user = World::CurrentUser();
    if (user) user->RegisterConstructionJob(job);
    else jobs.push_back(job);

    // What follows is news for the user: a job for another club, or one begun without a user, ends
    // with the plain record.
    if (!user || World::MyClub() != &club) return job;
    const size_t flag = static_cast<size_t>(type);
    if (flag < user->upgradesThisSeason.size()) user->upgradesThisSeason[flag] = true;
    switch (type) {
    case ConstructionType::stadium:
        // A stadium job gets the board's mail only at cost 0; the headline and the press question
        // follow either way.
        if (cost == 0) BoardMail(MailType::UpgradeStadiumConfirmed, club);
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewStadiumPlanned, -1, std::nullopt, -1, -1, 1);
        MatchDayPrePressConference::SetPendingPreMatchQuestion(PreConferenceType::PressConfQ7, -1);
        break;
    case ConstructionType::seating:
        BoardMail(MailType::UpgradeSeatingConfirmed, club, Club::GetCapacity(club.GetStadiumTier(), newLevel), cost,
                  club.GetCapacity(true));
        AchievementManager::UnlockAchievement(Achievement::UpgradeSeating);
        break;
    default:
        if (const FacilityStart* start = FindFacilityStart(type)) {
            BoardMail(start->mail, club, cost);
            AchievementManager::UnlockAchievement(start->achievement);
        }
        break;
    }
    return job;
}

bool ConstructionController::CanBeginNewConstructionJob(int32_t clubID, ConstructionType type)
{
    // One job per club and type; MaxJobs limits the whole list, across clubs.
    return KnownType(type) && !JobExists(clubID, type) && Jobs().size() < MaxJobs;
}

// UpdateConstruction calls this once the job has left the list. The level is applied to whichever
// club the id names; messages follow only if it is the user's.
void ConstructionController::Complete(const ConstructionJob& job)
{
    Club* club = World::ClubByID(job._clubID);
    if (!club) {
        host::Log::Warning("Finished construction job of unknown club " + std::to_string(job._clubID) + " dropped");
        return;
    }
    const bool mine = World::MyClub() == club;
    const int level = job._newLevel;
    switch (job._jobType) {
    case ConstructionType::stadium:
        club->SetStadiumTier(level, 1);
        // Read after the tier is set, so the mail reports the capacity that results from it.
        if (mine) BoardMail(MailType::UpgradeStadiumCompleted, *club, club->GetCapacity(false));
        break;
    case ConstructionType::seating:
        club->SetSeatingTier(level);
        if (mine) BoardMail(MailType::UpgradeSeatingCompleted, *club, club->GetCapacity(false));
        break;
    case ConstructionType::facilities:
        club->_facilitiesLevel = Level(level);
        if (mine) BoardMail(MailType::UpgradeFacilitiesCompleted, *club);
        break;
    case ConstructionType::trainingGround:
        club->_trainingLevel = Level(level);
        if (!mine) break;
        BoardMail(MailType::UpgradeTrainingGCompleted, *club);
        // With no first-string players the ticker message is left out, but the headline below is
        // still set.
        if (const std::vector<Player*> firstString = club->_squadController->GetFirstStringPlayers();
            !firstString.empty()) {
            const Player* player = firstString[static_cast<size_t>(
                host::Random::Range(0, static_cast<int>(firstString.size())))];
            TickerTapeList::NewMessage(player, TickerTapePanelType::PlayerLikeTrainingGround, std::nullopt,
                                       "ButtonOkay", 7);
        }
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewTrainingGroundOpen, -1, std::nullopt, -1, -1, 1);
        break;
    case ConstructionType::academy:
        club->_youthLevel = Level(level);
        if (!mine) break;
        BoardMail(MailType::UpgradeAcademyCompleted, *club);
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::NewAcademyFacilitiesOpen, -1, std::nullopt, -1, -1, 1);
        break;
    case ConstructionType::fitness:
        club->_fitnessLevel = Level(level);
        if (mine) BoardMail(MailType::UpgradeFitnessCompleted, *club);
        break;
    case ConstructionType::medical:
        club->_medicalLevel = Level(level);
        if (mine) BoardMail(MailType::UpgradeMedicalCompleted, *club);
        break;
    default: break;
    }
}

void ConstructionController::UpdateConstruction()
{
    std::vector<ConstructionJob>& jobs = Jobs();
    // From the end, so that removing a finished job never skips another.
    for (size_t i = jobs.size(); i-- > 0;) {
        ConstructionJob& job = jobs[i];
        // Checked before advancing, so a damaged record is dropped on this pass and never reaches
        // Complete.
        if (!KnownType(job._jobType) || !KnownLevel(job)) {
            host::Log::Warning("Damaged construction job of club " + std::to_string(job._clubID) + " dropped");
            jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        }
        if (!job.Advance()) continue;
        // Applied by id even while the user has no club: the upgrade was paid for.
        const ConstructionJob done = job;
        // The reference job points into the vector and no longer stands for this record once it is
        // erased, which is why Complete gets the copy. With the entry gone first, JobExists
        // already leaves it out while the upgrade is applied.
        jobs.erase(jobs.begin() + static_cast<std::ptrdiff_t>(i));
        Complete(done);
    }
}

// Stops at the first match, which is enough as CanBeginNewConstructionJob allows one job per club
// and type. Without a match nothing changes and an error is logged.
void ConstructionController::ExpediteConstruction(int32_t clubID, ConstructionType type)
{
    for (ConstructionJob& job : Jobs())
        if (job._clubID == clubID && job._jobType == type) {
            job.Expedite();
            return;
        }
    host::Log::Error("Trying to expedite none existant job");
}

std::vector<ConstructionJob> ConstructionController::GetActiveJobsForClub(int32_t clubID)
{
    std::vector<ConstructionJob> found;
    for (const ConstructionJob& job : Jobs())
        if (job._clubID == clubID) found.push_back(job);
    return found;
}

bool ConstructionController::JobExists(int32_t clubID, ConstructionType type)
{
    const std::vector<ConstructionJob>& jobs = Jobs();
    return std::any_of(jobs.begin(), jobs.end(),
                       [&](const ConstructionJob& job) { return job._clubID == clubID && job._jobType == type; });
}

bool ConstructionController::AnyJobExists(int32_t clubID)
{
    const std::vector<ConstructionJob>& jobs = Jobs();
    return std::any_of(jobs.begin(), jobs.end(), [&](const ConstructionJob& job) { return job._clubID == clubID; });
}

void ConstructionController::Install()
{
    // Static, so the part is built once and outlives this call, keeping the registered object
    // alive.
    static ResetOnlyPart construction("Construction", &ConstructionController::HardReset);
    SavedParts::Register(construction);
}

void ConstructionController::HardReset()
{
    // With a user, Jobs is the user's list, so the fallback needs its own clearing; without one,
    // both lines empty the same list.
    Jobs().clear();
    s_noUserJobs.clear();
}
