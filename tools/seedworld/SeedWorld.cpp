/*
 * Builds the whole seed world from one number and writes it out as three binary files and a
 * manifest. Generate runs in a fixed order: clubs, staff, squads, nationalities, unattached
 * players, ids, money and history, each part using what the earlier ones left in the world. The
 * steps draw from streams seeded with the seed plus a small offset, while game code draws from the
 * host's shared source. WriteSeedFiles then serialises the result and proves that the leagues can
 * be built from the club bytes before anything reaches the disk.
 */
#include "tools/seedworld/SeedWorld.h"

#include "competitions/CompetitionManager.h"
#include "host/core/Random.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/SaveVersions.h"
#include "simulation/SquadController.h"
#include "tools/seedworld/ClubBuilder.h"
#include "tools/seedworld/NameGenerator.h"
#include "tools/seedworld/NationalTeamBalancer.h"
#include "tools/seedworld/SeedDate.h"
#include "tools/seedworld/SeedRandom.h"
#include "tools/seedworld/SeedWriter.h"
#include "host/core/Sha256.h"
#include "tools/seedworld/SquadBuilder.h"
#include "tools/seedworld/StaffBuilder.h"
#include "tools/seedworld/StandInFinance.h"
#include "tools/seedworld/WorldPlan.h"

#include <algorithm>
#include <map>
#include <sstream>

SeedWorld SeedWorld::Generate(uint64_t seed)
{
    SeedWorld world;
    world.seed = seed;
    // Game code the generator runs draws from the host's source and reads the game date: seed it
    // too, and date the world's birth dates from its first day.
    host::Random::InitState(seed);
    // Kept so that the caller's game date can be put back once the world is finished.
    const host::Date previousDate = DateManager::gameDate;
    DateManager::gameDate = host::Date(SeedDate::Start().year, SeedDate::Start().month, SeedDate::Start().day);

    // Each step draws from its own stream, so changing one step leaves the others, and the ids
    // that name packs refer to, as they were.
    SeedRandom planRandom(seed);
    world.clubs = WorldPlan::Build(planRandom);

    SeedRandom clubRandom(seed + 1);
    NameGenerator clubNames(clubRandom);
    ClubBuilder(clubRandom, clubNames).Build(world.clubs);
    // Comes before the staff and the squads, because the under-23 flag it sets asks for a larger
    // squad.
    world.PlanScoutsAndUnder23Managers();
    for (SeedClub& club : world.clubs)
        StandInFinance::DrawHealthAndBalance(club, clubRandom);

    SeedRandom staffRandom(seed + 2);
    NameGenerator staffNames(staffRandom);
    world.staff = StaffBuilder(staffRandom, staffNames).Build(world.clubs);
    // Taken from the finished staff, so staff must be built before the squads that are shaped by
    // their manager's formation.
    std::map<int, int> formationOf = world.ManagerFormations();

    // Record 0 is a free record, so no real player has the id every "paid to approach" flag starts at.
    SeedRandom playerRandom(seed + 3);
    NameGenerator playerNames(playerRandom);
    SquadBuilder squads(playerRandom, playerNames);
    world.players = squads.BuildFreeRecords(1);
    for (SeedClub& club : world.clubs) {
        // A club without a manager has no entry, and operator[] then supplies formation 0.
        std::vector<SeedPlayer> squad = squads.BuildSquad(club, formationOf[club.record->_clubID]);
        world.players.insert(world.players.end(), squad.begin(), squad.end());
    }
    // Runs once the squads are complete and before the unattached players are appended, so those
    // are neither counted nor converted. New names continue the player name generator used for the
    // squads.
    NationalTeamBalancer(playerNames).Balance(world.clubs, world.players);
    const std::vector<SeedPlayer> agents = squads.BuildFreeAgents(world.clubs);
    world.players.insert(world.players.end(), agents.begin(), agents.end());
    const std::vector<SeedPlayer> free = squads.BuildFreeRecords(SquadBuilder::FreeRecordCount);
    world.players.insert(world.players.end(), free.begin(), free.end());
    // Ids are positions in the list, so they are given after the last append; inserting or
    // reordering players later would break the match. An int16_t id reaches 32767 at most.
    for (size_t i = 0; i < world.players.size(); ++i)
        world.players[i]._pID = static_cast<int16_t>(i);

    SeedRandom moneyRandom(seed + 4);
    world.SettleMoney(moneyRandom);
    SeedRandom historyRandom(seed + 5);
    world.history = HistoryBuilder(historyRandom, world.clubs).Build();
    DateManager::gameDate = previousDate;
    return world;
}

void SeedWorld::PlanScoutsAndUnder23Managers()
{
    // Overseas scouts: every top-league club, then the best second-tier clubs, about 45 % of all
    // clubs. Under-23 managers only at top-league clubs: a club with one wants 16 more players, and
    // a larger squad everywhere would crowd the player list past what the game handles well.
    const int wanted = static_cast<int>(clubs.size()) * 45 / 100;
    // The target rounds down: 210 clubs give 210 * 45 / 100 = 94. Top-league clubs are not held to
    // it.
    std::vector<SeedClub*> second;
    int count = 0;
    for (SeedClub& club : clubs) {
        if (club.record->_tier == 1 && club.leagueCount > 0) {
            club.hasOverseasScout = true;
            club.hasU23Manager = true;
            ++count;
        } else if (club.record->_tier == 2 && club.leagueCount >= 2) {
            second.push_back(&club);
        }
    }
    // A stable sort keeps clubs of equal target rating in plan order, so the same clubs get scouts
    // whichever standard library is used.
    std::stable_sort(second.begin(), second.end(),
                     [](const SeedClub* a, const SeedClub* b) { return a->targetRating > b->targetRating; });
    // Second-tier clubs only fill what the top leagues left open: with 94 wanted and 60 already
    // counted, the best 34 get a scout. If the top leagues reach the target alone, none does.
    for (SeedClub* club : second) {
        if (count >= wanted)
            break;
        club->hasOverseasScout = true;
        ++count;
    }
}

std::map<int, int> SeedWorld::ManagerFormations() const
{
    std::map<int, int> formationOf;
    // Managers without a club are left out. Should a club have two, the later one in the staff
    // list decides.
    for (const Staff& s : staff)
        if (s._position == StaffType::Manager && s._clubID > 0 && s._clubID != StaffBuilder::FreeAgent)
            formationOf[s._clubID] = static_cast<int>(s._preferredFormation);
    return formationOf;
}

void SeedWorld::SettleMoney(SeedRandom& random)
{
    StandInFinance::StandInCalculateBudgets(clubs);
    // The game's wage rules draw from the host's source: its own stream for this step.
    host::Random::InitState(random.Next());
    // The maps below hold pointers into clubs and players, so neither vector may grow or be
    // reordered while they are in use.
    std::map<int, SeedClub*> byID;
    for (SeedClub& club : clubs)
        byID[club.record->_clubID] = &club;

    // Player wages and minimum fees at their clubs, priced by the squad statuses the game's own
    // rule gives them under the manager's formation; the stored status stays None.
    std::map<int, std::vector<Player*>> squads;
    // Players whose club id is not in the world are passed over here and keep the wages they came
    // with.
    for (SeedPlayer& p : players)
        if (byID.count(p._clubID))
            squads[p._clubID].push_back(&p);
    std::map<int, int> formationOf = ManagerFormations();
    for (auto& [id, squad] : squads) {
        SeedClub& club = *byID[id];
        // Statuses are given to a squad as a whole, so each squad has to be gathered in full
        // before its first player is priced.
        SquadController::AssignSquadStatuses(squad, static_cast<FormationID>(formationOf[id]));
        for (Player* player : squad) {
            // Read before the reset on the next line, because pricing needs the status that the
            // record is not to keep.
            const SquadStatus status = player->_squadStatus;
            player->_squadStatus = SquadStatus::None;
            // The downcast holds because every pointer in squads was taken from a SeedPlayer.
            StandInFinance::PricePlayerAtClub(static_cast<SeedPlayer&>(*player), club, status);
        }
    }

    // Staff outside the world's clubs are skipped and keep their wage unchanged.
    for (Staff& s : staff)
        if (byID.count(s._clubID))
            s._wage(StandInFinance::StandInInitialiseWage(s, *byID[s._clubID]));
}

// Sizes and digests are taken from the byte vectors passed in, so these must be the very ones
// written to disk. The text is put together by hand, which fixes the order of the keys.
std::string SeedWorld::Manifest(const std::vector<uint8_t>& clubsFile, const std::vector<uint8_t>& playersFile,
                                const std::vector<uint8_t>& staffFile) const
{
    std::ostringstream out;
    out << "{\n"
        << "  \"seed\": " << seed << ",\n"
        << "  \"saveVersion\": " << SaveVersion::kCurrent << ",\n"
        << "  \"clubs\": " << clubs.size() << ",\n"
        << "  \"players\": " << players.size() << ",\n"
        << "  \"staff\": " << staff.size() << ",\n"
        << "  \"files\": {\n"
        << "    \"ClubsBinary.trv\": {\"bytes\": " << clubsFile.size() << ", \"sha256\": \"" << host::HexDigest(clubsFile) << "\"},\n"
        << "    \"PlayerBinary.trv\": {\"bytes\": " << playersFile.size() << ", \"sha256\": \"" << host::HexDigest(playersFile) << "\"},\n"
        << "    \"StaffBinary.trv\": {\"bytes\": " << staffFile.size() << ", \"sha256\": \"" << host::HexDigest(staffFile) << "\"}\n"
        << "  }\n"
        << "}\n";
    return out.str();
}

std::string SeedWorld::Summary() const
{
    static const char* const positions[] = {"GK", "CB", "FB", "CDM", "CM", "WM", "CAM", "WF", "CF"};
    struct Totals {
        int count = 0;
        double overall = 0, potential = 0;
    };
    std::map<int, int> tierOf;
    for (const SeedClub& club : clubs)
        tierOf[club.record->_clubID] = club.record->_tier;
    std::map<int, int> perPosition;
    // Ordered by key, so the unattached line is printed before tier 1.
    std::map<int, Totals> perTier;   // tier 0: the unattached pool
    for (const SeedPlayer& p : players) {
        // Players with club id 0 count neither by position nor by tier.
        if (p._clubID == 0)
            continue;
        ++perPosition[p.Position()];
        const auto tier = tierOf.find(p._clubID);
        // A club id that no club of the world has falls into entry 0.
        Totals& totals = perTier[tier == tierOf.end() ? 0 : tier->second];
        ++totals.count;
        totals.overall += p._overall;
        totals.potential += p._potential;
    }
    std::ostringstream out;
    out.setf(std::ios::fixed);
    out.precision(1);
    out << "players per position:";
    // The bounds test guards the name table; a position outside 0 to 8 is printed as "?".
    for (const auto& [position, count] : perPosition)
        out << ' ' << (position >= 0 && position <= 8 ? positions[position] : "?") << ' ' << count;
    out << '\n';
    for (const auto& [tier, totals] : perTier) {
        // The count is never zero here, since an entry only comes into being together with its
        // first player.
        out << (tier == 0 ? std::string("unattached") : "tier " + std::to_string(tier)) << ": " << totals.count
            << " players, mean overall " << totals.overall / totals.count << ", mean potential "
            << totals.potential / totals.count << '\n';
    }
    return out.str();
}

// Reads the clubs back from their bytes, not from memory, so a mistake in writing them shows up as
// well. Failure is reported by the exception that escapes.
void SeedWorld::CheckLeaguesBuild(const std::vector<uint8_t>& clubsFile)
{
    DataManager store;
    // Deserialize returns the offset of the next club, which drives the loop to the end of the
    // file.
    for (int index = 0; index < static_cast<int>(clubsFile.size());) {
        auto club = std::make_unique<Club>();
        index = club->Deserialize(clubsFile, index, SaveVersion::kCurrent);
        store.world.AddClub(std::move(club));
    }
    DataManager* previous = DataManager::Instance;
    // League building works on the global instance, so the local store takes its place for the
    // duration. The reset that follows clears leagues left from earlier use.
    DataManager::Instance = &store;
    CompetitionManager::HardReset();
    try {
        CompetitionManager::InitialiseLeagues();
    } catch (...) {
        // The same clean-up as on success: the store dies when this function is left, so the
        // global pointer must be restored before the exception travels on.
        CompetitionManager::HardReset();
        DataManager::Instance = previous;
        throw;
    }
    // Reset while the store still exists, so the competition manager does not carry the trial
    // leagues past its lifetime.
    CompetitionManager::HardReset();
    DataManager::Instance = previous;
}

void SeedWorld::WriteSeedFiles(const std::string& folder) const
{
    const std::vector<uint8_t> clubsFile = SeedWriter::ClubsFile(clubs);
    // Done before the first write, so a world whose leagues cannot be built throws here and leaves
    // the files in the folder as they were.
    CheckLeaguesBuild(clubsFile);
    const std::vector<uint8_t> playersFile = SeedWriter::PlayersFile(players);
    const std::vector<uint8_t> staffFile = SeedWriter::StaffFile(staff);
    SeedWriter::WriteFile(folder + "/ClubsBinary.trv", clubsFile);
    SeedWriter::WriteFile(folder + "/PlayerBinary.trv", playersFile);
    SeedWriter::WriteFile(folder + "/StaffBinary.trv", staffFile);
    SeedWriter::WriteFile(folder + "/SeedManifest.json", Manifest(clubsFile, playersFile, staffFile));
}
