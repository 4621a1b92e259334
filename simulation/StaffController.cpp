/*
 * Keeps a club's staff posts filled and derives ratings, wages and morale from whoever holds them.
 * The posts are raw pointers in the club's _allStaff array: stored staff belong to the world's
 * list, while caretakers are owned here in m_caretakers. Initialise must run before empty posts
 * are filled on reading; it matches records to posts and adds caretakers. After that
 * GetStaffMember creates a missing caretaker on demand, whereas PostHolder just reports what is
 * there. Both pointers to a caretaker must change together, which TakeCaretaker and PlaceCaretaker
 * see to.
 */
#include "simulation/StaffController.h"

#include "host/core/Random.h"
#include "model/Club.h"
#include "model/DateManager.h"
#include "model/FinanceController.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "services/AchievementManager.h"
#include "services/Avatar.h"
#include "simulation/GameController.h"
#include "simulation/MoraleManager.h"
#include "simulation/StaffRules.h"

#include <algorithm>
#include <cmath>
#include <unordered_set>

using namespace StaffRules;

StaffController::StaffController(Club& club) : _parentClub(&club) {}

StaffController::~StaffController()
{
    // The club may outlive its controller in a test: it must not keep pointing at our caretakers.
    if (_parentClub == nullptr) return;
    for (int post = 0; post < PostCount; ++post)
        if (m_caretakers[static_cast<size_t>(post)]) Post(static_cast<StaffType>(post)) = nullptr;
}

// Returns a reference into the club's array, so assigning to it changes the post. There is no
// range check: the type must be a real role.
Staff*& StaffController::Post(StaffType type) { return _parentClub->_allStaff[static_cast<size_t>(type)]; }

Staff* StaffController::PostHolder(StaffType type) const { return _parentClub->_allStaff[static_cast<size_t>(type)]; }

// Treats a caretaker as nobody, which is why IsVacant is true for a post that a caretaker is
// minding.
Staff* StaffController::RealHolder(StaffType type) const
{
    Staff* holder = PostHolder(type);
    return IsCaretaker(holder) ? nullptr : holder;
}

bool StaffController::IsVacant(StaffType type) const { return RealHolder(type) == nullptr; }

bool StaffController::IsMyClub() const { return _parentClub != nullptr && _parentClub == World::MyClub(); }

const StaffController::Posts& StaffController::GetAllStaff() const { return _parentClub->_allStaff; }

// A separate rule from the one in GetStaffMember, which does fill an empty SportsScientist post.
bool StaffController::ShouldHireCaretaker(StaffType type)
{
    return type != StaffType::SportsScientist && type != StaffType::OverseasScout && type != StaffType::U23Manager;
}

// Compares addresses, not IDs, so a copy of a record is not found and gives -1.
int StaffController::FindPost(const Staff& staff) const
{
    for (int post = 0; post < PostCount; ++post)
        if (PostHolder(static_cast<StaffType>(post)) == &staff) return post;
    return -1;
}

// ---- Caretakers.

std::unique_ptr<Staff> StaffController::TakeCaretaker(StaffType type)
{
    // The post is cleared only if it still points at the kept caretaker, so a stored holder stays
    // in place. Ownership passes to the caller; ignoring the result destroys the caretaker, and
    // other pointers to it then dangle.
    std::unique_ptr<Staff>& kept = m_caretakers[static_cast<size_t>(type)];
    if (kept && Post(type) == kept.get()) Post(type) = nullptr;
    return std::move(kept);
}

Staff* StaffController::PlaceCaretaker(StaffType type, std::unique_ptr<Staff> caretaker)
{
    // Destroys an earlier caretaker of this post first. A stored holder is simply overwritten,
    // with no change to that person's record.
    TakeCaretaker(type);
    ++tally.caretakers[static_cast<size_t>(type)];
    // The raw pointer has to be taken before the move below empties the unique_ptr.
    Post(type) = caretaker.get();
    m_caretakers[static_cast<size_t>(type)] = std::move(caretaker);
    return Post(type);
}

std::unique_ptr<Staff> StaffController::NewCaretaker(StaffType position) const
{
    auto caretaker = std::make_unique<Staff>();
    Staff& c = *caretaker;
    c._name = "Caretaker";
    c._staffID = CaretakerID;
    c._position = position;
    c._preferredPlaystyle(_parentClub->_playingStyle);
    // A career being set up has no date yet: its first day stands in.
    const host::Date today = DateManager::gameDate.Year() > 1900 ? DateManager::gameDate : DateManager::GetGameStartDate();
    // Ages are counted in years of 365 days, so the 30-year case is 10950 days, about a week short
    // of thirty calendar years.
    c._dateOfBirth = today.AddDays(-host::Random::Range(30, 61) * 365).ToString();
    c._preferredFormation = static_cast<FormationID>(host::Random::Range(0, 16));
    c._mentality = static_cast<int8_t>(host::Random::Range(0, 3));
    c._tactic = static_cast<int8_t>(host::Random::Range(0, 3));
    c._personality = static_cast<int8_t>(host::Random::Range(1, 6));
    c._nationality = Utils::GetNationality(_parentClub->GetCountry());
    c._morale = host::Random::Range(50.0f, 75.0f);
    // Lower divisions get weaker caretakers: before the random spread, tier 1 gives 55 and tier 4
    // gives 40.
    c._rating = static_cast<int8_t>(60 - 5 * _parentClub->GetTier(true) + host::Random::Range(-2, 3));
    c._wage(static_cast<int32_t>(Utils::RoundToSignificantFigure(static_cast<int32_t>(c.GetMinimumWage() * 1.5))));
    c.SetClub(_parentClub);
    c._avatarID = Avatar::GetRandomSeed(0, 3);
    return caretaker;
}

Staff* StaffController::CreateCaretaker(StaffType position)
{
    return PlaceCaretaker(position, NewCaretaker(position));
}

// Builds an ordinary caretaker, then copies the assistant's style and character over it. The
// rating is four fifths of the assistant's, cut to a whole number: 71 gives 56. Name, age, morale
// and wage remain as NewCaretaker set them. The assistant keeps the old post, and a caretaker
// assistant is not used as a model.
Staff* StaffController::CreateCaretakerFromAssistantManager(StaffType position)
{
    const Staff* assistant = RealHolder(StaffType::AssistantManager);
    if (assistant == nullptr) return CreateCaretaker(position);
    std::unique_ptr<Staff> caretaker = NewCaretaker(position);
    caretaker->_preferredPlaystyle(assistant->GetPreferredPlaystyle(true));
    caretaker->_preferredFormation = assistant->_preferredFormation;
    caretaker->_mentality = assistant->_mentality;
    caretaker->_tactic = assistant->_tactic;
    caretaker->_personality = assistant->_personality;
    caretaker->_nationality = assistant->_nationality;
    caretaker->_rating = static_cast<int8_t>(static_cast<float>(assistant->_rating) * 0.8f);
    return PlaceCaretaker(position, std::move(caretaker));
}

// ---- Posts.

void StaffController::SetStaffMember(StaffType type, Staff* staff)
{
    if (!IsRole(type)) return;
    TakeCaretaker(type);
    Post(type) = staff;
}

// Not a plain read: an empty post up to SportsScientist gets a new caretaker, so two calls return
// the same person. Later posts may stay null, and before Initialise has run no caretaker is made.
Staff* StaffController::GetStaffMember(StaffType type)
{
    if (!IsRole(type)) return nullptr;
    if (Staff* holder = PostHolder(type)) return holder;
    if (!m_postsFilled) return nullptr;
    return static_cast<int>(type) <= static_cast<int>(StaffType::SportsScientist) ? CreateCaretaker(type) : nullptr;
}

namespace {

// The pointers are borrowed from the world's list and keep its order, which decides who is first
// in a role.
std::vector<Staff*> ClubRecords(const Club& club)
{
    std::vector<Staff*> mine;
    for (const auto& staff : World::StaffList())
        if (staff && staff->_clubID == club._clubID) mine.push_back(staff.get());
    return mine;
}

Staff* FirstOfRole(const std::vector<Staff*>& records, StaffType role)
{
    for (Staff* staff : records)
        if (staff->_position == role) return staff;
    return nullptr;
}

// A second record in the same role is a fault of the data: only the first keeps the post.
bool RetireDuplicates(const std::vector<Staff*>& records)
{
    bool retired = false;
    for (int role = 0; role < StaffController::PostCount; ++role) {
        bool seen = false;
        for (Staff* staff : records) {
            if (staff->_position != static_cast<StaffType>(role)) continue;
            if (seen) {
                staff->Retire();
                retired = true;
            }
            seen = true;
        }
    }
    return retired;
}

} // namespace

// Works in two passes: the first gives each post its stored holder or null, the second fills gaps
// and ties the holders to the club. Caretakers from an earlier run are destroyed on the way.
void StaffController::Initialise(Club& club)
{
    _parentClub = &club;
    m_postsFilled = true;
    std::vector<Staff*> records = ClubRecords(club);
    // Gathered again because the first list was taken before Retire changed the records.
    if (RetireDuplicates(records)) records = ClubRecords(club);
    TRVUser* user = World::CurrentUser();
    const bool youAsManager = user && user->PlayingInManagerRole && &club == World::MyClub();
    for (int post = 0; post < PostCount; ++post) {
        const auto role = static_cast<StaffType>(post);
        TakeCaretaker(role);
        Staff* holder = FirstOfRole(records, role);
        // The user playing as manager takes the post even when the club has a stored manager.
        if (role == StaffType::Manager && youAsManager) holder = user->GetYourselfAsManager();
        Post(role) = holder;
    }
    for (int post = 0; post < PostCount; ++post) {
        const auto role = static_cast<StaffType>(post);
        if (Post(role) == nullptr && post <= static_cast<int>(StaffType::SportsScientist)) CreateCaretaker(role);
        if (Staff* holder = Post(role)) {
            if (holder->_staffID == YouAsManagerID) {
                holder->SetClubForYouAsManager(&club);
            } else {
                holder->SetClub(&club);
            }
            holder->InitialiseContract();
        }
    }
}

// A wage of 0 means none has been set yet. Other wages are left alone, including those
// NewCaretaker has already given.
void StaffController::InitialiseWages()
{
    const FinanceController& finance = _parentClub->GetFinanceController();
    for (Staff* holder : _parentClub->_allStaff) {
        if (holder == nullptr || holder->_wage() != 0) continue;
        holder->_wage(FirstWage(*holder, _parentClub->GetClubRating(), finance.GetTotalWageBudget()));
    }
}

int32_t StaffController::GetRoleWageEstimate(const Staff& staff, float base) const
{
    return RoleWageEstimate(staff._rating, _parentClub->GetClubRating(), base,
                            _parentClub->GetFinanceController()._wageBudget, staff._position);
}

// ---- Ratings, levels, wages and morale.

int32_t StaffController::GetStaffRating()
{
    int sum = 0;
    int count = 0;
    for (int post = 0; post < PostCount; ++post) {
        if (const Staff* staff = GetStaffMember(post)) {
            sum += staff->_rating;
            ++count;
        }
    }
    const float mean = count == 0 ? 0.0f : static_cast<float>(sum) / static_cast<float>(count);
    if (GameController::Instance && mean >= 90.0f && IsMyClub())
        AchievementManager::UnlockAchievement(Achievement::Have90PlusRatedStaff);
    return static_cast<int32_t>(mean);
}

// The weights add up to 14, so a staff all rated 70 scores 980 / 14 = 70. The divisor is fixed: an
// empty post counts as zero, not as absent. Posts after the eighth have no influence; a change to
// the weights needs a matching divisor.
float StaffController::GetWeightedStaffRating()
{
    static constexpr std::array<int, 8> weights = {3, 2, 2, 1, 2, 1, 2, 1};
    int sum = 0;
    for (int post = 0; post < static_cast<int>(weights.size()); ++post)
        if (const Staff* staff = GetStaffMember(post)) sum += weights[static_cast<size_t>(post)] * staff->_rating;
    return static_cast<float>(sum) / 14.0f;
}

// Without a coach the manager stands in at three quarters: a rating of 80 counts as 60. PostHolder
// keeps this a pure read, with 0 if both posts are empty.
float StaffController::GetCoachingLevel() const
{
    if (const Staff* coach = PostHolder(StaffType::Coach)) return static_cast<float>(coach->_rating);
    const Staff* manager = PostHolder(StaffType::Manager);
    return manager ? 0.75f * static_cast<float>(manager->_rating) : 0.0f;
}

// The same fallback on a scale of hundredths: a commercial manager rated 80 gives 0.8, a manager
// rated 80 standing in gives 0.6.
float StaffController::GetCommercialLevel() const
{
    if (const Staff* commercial = PostHolder(StaffType::CommercialManager))
        return 0.01f * static_cast<float>(commercial->_rating);
    const Staff* manager = PostHolder(StaffType::Manager);
    return manager ? 0.0075f * static_cast<float>(manager->_rating) : 0.0f;
}

int32_t StaffController::GetTotalStaffWage() const
{
    int32_t total = 0;
    for (const Staff* staff : _parentClub->_allStaff)
        if (staff) total += staff->_wage();
    return total;
}

int32_t StaffController::GetAverageStaffWageExcludingManager() const
{
    int64_t total = 0;
    int count = 0;
    // Starts at 1 because post 0 is the manager. The average is cut to a whole number, and 0 is
    // returned when nobody else is employed.
    for (int post = 1; post < PostCount; ++post) {
        if (const Staff* staff = PostHolder(static_cast<StaffType>(post))) {
            total += staff->_wage();
            ++count;
        }
    }
    return count == 0 ? 0 : static_cast<int32_t>(total / count);
}

int32_t StaffController::GetDefaultSeverence(const Staff& staff) { return staff.GetDefaultSeverence(); }

void StaffController::MaxStaffMorale()
{
    for (Staff* staff : _parentClub->_allStaff)
        if (staff) staff->_morale = 100.0f;
}

void StaffController::BoostStaffMoraleByAmount(float amount)
{
    // Capped at the top: 95 plus 10 gives 100.
    for (Staff* staff : _parentClub->_allStaff)
        if (staff) staff->_morale = std::min(staff->_morale + amount, 100.0f);
}

// Passes on how far the user's rating lies above the club's, negative when it is below. No user
// counts as rating 0.
void StaffController::AdjustStaffMoraleForAnyClubMode()
{
    const TRVUser* user = World::CurrentUser();
    const float userRating = user ? user->GetRating() : 0.0f;
    const float clubRating = static_cast<float>(_parentClub->GetClubRating());
    for (Staff* staff : _parentClub->_allStaff)
        if (staff) staff->_morale = MoraleManager::StartAtNewClub(staff->_morale, userRating - clubRating);
}

int32_t StaffController::GetAverageStaffMorale() const
{
    float sum = 0.0f;
    int count = 0;
    for (const Staff* staff : _parentClub->_allStaff) {
        if (!staff) continue;
        sum += staff->_morale;
        ++count;
    }
    return count == 0 ? 0 : static_cast<int32_t>(sum / static_cast<float>(count));
}

std::string StaffController::GetStaffRoleString(int role)
{
    // The order must match the post numbers, since the role is used directly as the index. Numbers
    // outside the range give an empty string.
    static constexpr std::array<const char*, PostCount> terms = {
        "Manager", "Assistant Manager", "Head Coach", "Physio", "AcademyManager",
        "Scout", "CommercialMan", "SportsScientist", "OverseasScout", "U23Manager"};
    return role >= 0 && role < PostCount ? terms[static_cast<size_t>(role)] : std::string();
}

// ---- Leaving a post.

void StaffController::ReleaseToPool(Staff& staff)
{
    // Must come before the club ID is overwritten. Someone already a free agent keeps the last
    // real club.
    if (staff._clubID != Club::FREE_AGENT) staff._lastClub = staff._clubID;
    staff._clubID = Club::FREE_AGENT;
    staff._wage(0);
    staff._currentClub = nullptr;
}

// Adds to the tally, unlike the duplicates that Initialise retires directly.
void StaffController::RetireStaff(Staff& staff)
{
    staff.Retire();
    ++tally.staffRetired;
}

// Returns a description of the first fault found, or an empty string if there is none. It reads
// through GetStaffMember, so the check itself can create caretakers.
std::string StaffController::CheckWorldPosts()
{
    // One set serves all clubs, so a person is also caught holding posts at two different clubs.
    std::unordered_set<const Staff*> held;
    for (const auto& club : World::Clubs()) {
        StaffController& staff = *club->_staffController;
        for (int post = 0; post < PostCount; ++post) {
            const auto role = static_cast<StaffType>(post);
            const Staff* holder = staff.GetStaffMember(role);
            const std::string where = club->_clubName + " post " + std::to_string(post);
            if (holder == nullptr) {
                if (post <= static_cast<int>(StaffType::SportsScientist)) return where + " is empty after a read";
                continue;
            }
            if (!held.insert(holder).second) return where + ": " + holder->_name + " holds a second post";
            if (holder->_position != role) return where + ": " + holder->_name + " has another role";
            if (holder->_clubID != club->_clubID) return where + ": " + holder->_name + " belongs to another club";
        }
    }
    return {};
}
