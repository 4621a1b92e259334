/*
 * Creates staff in three blocks: the free record at index 0, each club's post holders in club
 * order, then the unattached pool. MakeStaff builds a person without a club and SignForClub adds
 * the contract for holders, so pool members remain free agents. Build counts the holders of each
 * role to size the pool, and numbers the records last, when their order is final.
 */
#include "tools/seedworld/StaffBuilder.h"

#include "tools/seedworld/SeedDate.h"

#include <algorithm>

int StaffBuilder::RoleTarget(int role, int clubCount)
{
    if (role == 0)
        return clubCount + 30;
    if (role <= 7)
        return clubCount;
    return clubCount / 2;
}

int StaffBuilder::ForeignCountry()
{
    // The club's own country may come out here too, unlike for squads, where it is redrawn.
    const int region = m_random.Range(0, 100);
    if (region < 60)
        return m_random.Pick(SeedCountries::EuropeanPool());
    if (region < 80)
        return m_random.Pick(SeedCountries::SouthAmericanPool());
    if (region < 90)
        return m_random.Pick(SeedCountries::AfricanPool());
    return m_random.Pick(SeedCountries::OtherPool());
}

Staff StaffBuilder::MakeStaff(int role, int rating, int country)
{
    Staff s;
    s._position = static_cast<StaffType>(role);
    s._rating = static_cast<int8_t>(std::clamp(rating, 40, 95));
    s._nationality = SeedCountries::GetNationality(country);
    s._name = m_names.PersonName(SeedCountries::GetCulture(country));
    const int age = m_random.Range(32, 65);
    // Years count as 365 days, so leap days make a person slightly younger than drawn: 40 years
    // are 14600 days here, about ten short.
    s._dateOfBirth = SeedDate::Start().AddDays(-(365L * age + m_random.Range(0, 365))).ToText();
    s._personality = static_cast<int8_t>(m_random.Range(1, 6));
    s._preferredFormation = static_cast<FormationID>(m_random.Range(0, 16));
    s._preferredPlaystyle(static_cast<int8_t>(m_random.Range(1, 5)));
    s._mentality = static_cast<int8_t>(m_random.Range(0, 3));
    s._tactic = static_cast<int8_t>(m_random.Range(0, 3));
    s._morale = m_random.Range(50.0f, 75.0f);
    s._avatarID = m_random.Face(0, 3);
    s._clubID = FreeAgent;
    return s;
}

void StaffBuilder::SignForClub(Staff& s, const SeedClub& club, const std::vector<SeedClub>& clubs)
{
    s._clubID = club.record->_clubID;
    // Most contracts began long enough ago for rivals to approach the holder.
    const int daysAgo = m_random.Chance(0.85f) ? m_random.Range(241, 1800) : m_random.Range(30, 241);
    s._contractStart = SeedDate::Start().AddDays(-daysAgo).ToText();
    s._contractEnd = static_cast<uint16_t>(m_random.Range(2021, 2025));
    s._lastClub = m_random.Chance(0.5f) ? clubs[m_random.Range(0, static_cast<int>(clubs.size()))].record->_clubID : 0;
    // A holder's own club cannot be his previous one, so such a draw becomes 0, the same as no
    // last club.
    if (s._lastClub == club.record->_clubID)
        s._lastClub = 0;
}

std::vector<Staff> StaffBuilder::Build(const std::vector<SeedClub>& clubs)
{
    std::vector<Staff> staff;
    Staff free = MakeStaff(0, 50, SeedCountries::England);
    free._clubID = 0;
    staff.push_back(free);

    int held[RoleCount] = {};
    for (const SeedClub& club : clubs) {
        int managerStyle = 0;
        for (int role = 0; role < RoleCount; ++role) {
            if ((role == 8 && !club.hasOverseasScout) || (role == 9 && !club.hasU23Manager))
                continue;
            const int country = m_random.Chance(0.85f) ? club.Country() : ForeignCountry();
            // Managers of the best clubs are among the best; everyone else sits around the club.
            const int spread = role == 0 && club.targetRating >= 80 ? m_random.Range(0, 6) : m_random.Range(-6, 7);
            Staff s = MakeStaff(role, club.targetRating + spread, country);
            // Role 0 comes first in the loop, so the manager's style is known when posts 1, 2 and
            // 4 may copy it.
            if (role == 0)
                managerStyle = s.GetPreferredPlaystyle(true);
            else if ((role == 1 || role == 2 || role == 4) && m_random.Chance(0.6f))
                s._preferredPlaystyle(static_cast<int8_t>(managerStyle));
            SignForClub(s, club, clubs);
            staff.push_back(s);
            ++held[role];
        }
    }

    const int n = static_cast<int>(clubs.size());
    for (int role = 0; role < RoleCount; ++role) {
        int pool;
        // The sizes keep each role at or above RoleTarget: 60 spare managers cover its extra 30,
        // and posts 1 to 7 already have a holder per club. Later posts are filled only at some
        // clubs, so the pool closes the gap: with 800 clubs and 50 holders it is 400 - 50 + 10 =
        // 360.
        if (role == 0)
            pool = 60;
        else if (role <= 7)
            pool = n * 8 / 100;
        else
            pool = std::max(n * 5 / 100, RoleTarget(role, n) - held[role] + 10);
        for (int k = 0; k < pool; ++k) {
            const int country = m_random.Chance(0.5f) ? clubs[m_random.Range(0, n)].Country() : ForeignCountry();
            Staff s = MakeStaff(role, m_random.Range(45, 81), country);
            s._lastClub = m_random.Chance(0.7f) ? clubs[m_random.Range(0, n)].record->_clubID : 0;
            staff.push_back(s);
        }
    }

    for (size_t i = 0; i < staff.size(); ++i)
        staff[i]._staffID = static_cast<int16_t>(i);
    return staff;
}
