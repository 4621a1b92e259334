#include "tools/seedworld/HistoryBuilder.h"

#include "tools/seedworld/SeedCountries.h"

#include <cmath>
#include <map>
#include <sstream>

using C = SeedCountries;

// What the game fixes of one list: its size, its -1 entries and the entries it names.
struct HistoryBuilder::ListSpec {
    const char* filler;
    const char* compID;
    bool cup;
    int country;   // 0: European clubs; -1: Copa countries
    int tier;      // league tier; 0 for a cup
    int entries;
    int missing;   // entries of -1
    bool lastMissing;
    std::vector<int> fixed;   // the whole row when it is fixed
    std::map<int, int> pinned;   // entry index from the newest (0) -> club id
};

namespace {

const int kMissing = -1;

} // namespace

std::vector<int> HistoryBuilder::Candidates(const ListSpec& spec) const
{
    std::vector<int> candidates;
    for (size_t i = 0; i < m_clubs.size(); ++i) {
        const SeedClub& club = m_clubs[i];
        if (club.youthPool)
            continue;
        bool fits;
        if (spec.country == 0)
            fits = club.Country() >= 200 && club.Country() <= 399 && club.record->_tier == 1;
        else
            fits = club.Country() == spec.country && (spec.cup ? club.record->_tier <= 2 : std::abs(club.record->_tier - spec.tier) <= 1);
        if (fits)
            candidates.push_back(static_cast<int>(i));
    }
    return candidates;
}

int HistoryBuilder::Draw(const std::vector<int>& candidates, const std::vector<double>& weights)
{
    double total = 0;
    for (double w : weights)
        total += w;
    double roll = m_random.Range(0.0f, 1.0f) * total;
    for (size_t i = 0; i < candidates.size(); ++i) {
        roll -= weights[i];
        if (roll <= 0)
            return m_clubs[candidates[i]].record->_clubID;
    }
    return m_clubs[candidates.back()].record->_clubID;
}

int HistoryBuilder::RankOneOf(int country, int tier) const
{
    for (const SeedClub& club : m_clubs)
        if (club.Country() == country && club.record->_tier == tier && club.record->_lastSeasonRank == 1 && !club.IsDummy())
            return club.record->_clubID;
    return kMissing;
}

std::vector<WinnersList> HistoryBuilder::Build()
{
    const char* en = "AddEnglishWinners";
    const char* sc = "AddScottishWinners";
    const char* es = "AddSpanishWinners";
    const char* fr = "AddFrenchWinners";
    const char* it = "AddItalianWinners";
    const char* nl = "AddDutchWinners";
    const char* pt = "AddPortugesehWinners";
    const char* tr = "AddTurkishWinners";
    const char* ru = "AddRussianWinners";
    const char* ar = "AddArgentianWinners";
    const char* br = "AddBrazilianWinners";
    const char* mx = "AddMexicanWinners";
    const char* in = "AddInternationalCupWinners";
    const std::vector<ListSpec> specs = {
        {en, "E_1", false, C::England, 1, 28, 0, false, {}, {{0, 36}, {1, 90}, {2, 90}, {25, 75}, {26, 25}, {27, 25}}},
        {en, "E_2", false, C::England, 2, 28, 0, false, {}, {}},
        {en, "E_3", false, C::England, 3, 28, 0, false, {}, {}},
        {en, "E_4", false, C::England, 4, 28, 1, false, {}, {}},
        {en, "E_5", false, C::England, 5, 18, 0, false, {}, {}},
        {en, "E_6", false, C::England, 6, 16, 0, false, {}, {}},
        {en, "E_7", false, C::England, 7, 16, 0, false, {}, {}},
        {en, "E_1C", true, C::England, 0, 127, 0, false, {}, {{0, 26}}},
        {en, "E_C2", true, C::England, 0, 60, 0, false, {}, {}},
        {en, "E_C3", true, C::England, 0, 22, 1, true, {}, {}},
        {en, "E_C4", true, C::England, 0, 14, 1, true, {}, {}},
        {sc, "SC1", false, C::Scotland, 1, 22, 0, false, {}, {}},
        {sc, "SC2", false, C::Scotland, 2, 7, 0, false, {185, 203, 52, 108, 478, 601, 185}, {}},
        {sc, "SC3", false, C::Scotland, 3, 7, 0, false, {52, 585, 274, 115, 529, 660, 210}, {}},
        {sc, "SC1C", true, C::Scotland, 0, 75, 1, true, {}, {}},
        {es, "S_1", false, C::Spain, 1, 79, 0, false, {}, {}},
        {es, "S_2", false, C::Spain, 2, 11, 0, false, {}, {}},
        {es, "S_1C", true, C::Spain, 0, 82, 1, true, {}, {}},
        {fr, "F_1", false, C::France, 1, 73, 0, false, {}, {}},
        {fr, "F_2", false, C::France, 2, 27, 0, false, {}, {}},
        {fr, "F_3", false, C::France, 3, 11, 0, false, {}, {}},
        {fr, "F_1C", true, C::France, 0, 20, 0, false, {}, {{0, 3}}},
        {it, "I_1", false, C::Italy, 1, 75, 0, false, {}, {}},
        {it, "I_2", false, C::Italy, 2, 33, 0, false, {}, {}},
        {it, "I_1C", true, C::Italy, 0, 62, 0, false, {}, {{0, 163}}},
        {nl, "N_1", false, C::Netherlands, 1, 64, 1, false, {}, {}},
        {nl, "N_1C", true, C::Netherlands, 0, 66, 3, true, {}, {}},
        {pt, "P_1", false, C::Portugal, 1, 21, 0, false, {}, {}},
        {pt, "P_2", false, C::Portugal, 2, 4, 1, true, {450, 460, 455, kMissing}, {}},
        {pt, "P_1C", true, C::Portugal, 0, 19, 0, false, {}, {}},
        {tr, "T_1", false, C::Turkey, 1, 62, 0, false, {}, {}},
        {tr, "T_2", false, C::Turkey, 2, 6, 0, false, {464, 305, 458, 440, 306, 791}, {}},
        {tr, "T_1C", true, C::Turkey, 0, 21, 0, false, {}, {}},
        {ru, "R_1", false, C::Russia, 1, 28, 1, false, {}, {}},
        {ru, "R_1C", true, C::Russia, 0, 28, 0, false, {}, {}},
        {ar, "A_1", false, C::Argentina, 1, 3, 0, false, {169, 311, 169}, {}},
        {ar, "A_2", false, C::Argentina, 2, 16, 2, true, {}, {}},
        {ar, "A_1C", true, C::Argentina, 0, 9, 1, true, {}, {}},
        {br, "B_1", false, C::Brazil, 1, 50, 1, true, {}, {}},
        {br, "B_2", false, C::Brazil, 2, 6, 1, true, {280, 745, 329, 574, 852, kMissing}, {}},
        {br, "B_1C", true, C::Brazil, 0, 32, 3, true, {}, {}},
        {mx, "M_1", false, C::Mexico, 1, 23, 0, false, {}, {}},
        {mx, "M_2", false, C::Mexico, 2, 6, 2, true, {609, 294, 710, kMissing, 802, kMissing}, {}},
        {mx, "M_1C", true, C::Mexico, 0, 14, 1, true, {}, {}},
        {in, "UEFA_1", true, 0, 0, 66, 1, true, {}, {{1, 90}}},
        {in, "UEFA_2", true, 0, 0, 49, 1, true, {}, {{1, 14}}},
        {in, "COPA_1", true, -1, 0, 16, 3, true,
         {279, 303, 169, kMissing, 310, 303, 259, 114, 201, 533, 119, kMissing, 146, 119, 182, kMissing}, {}},
    };

    std::vector<WinnersList> lists;
    for (const ListSpec& spec : specs) {
        WinnersList list{spec.filler, spec.compID, spec.cup, {}};
        if (!spec.fixed.empty()) {
            list.winners = spec.fixed;
            lists.push_back(list);
            continue;
        }
        const int n = spec.entries;
        std::vector<int> winners(n, 0);
        for (const auto& [fromNewest, id] : spec.pinned)
            winners[n - 1 - fromNewest] = id;
        // The newest league title goes to the club ranked first last season.
        if (!spec.cup && !spec.lastMissing && winners[n - 1] == 0)
            winners[n - 1] = RankOneOf(spec.country, spec.tier);
        int missing = spec.missing;
        if (spec.lastMissing) {
            winners[n - 1] = kMissing;
            --missing;
        }
        while (missing > 0) {
            const int at = m_random.Range(0, n - 1);
            if (winners[at] == 0) {
                winners[at] = kMissing;
                --missing;
            }
        }

        const std::vector<int> candidates = Candidates(spec);
        std::vector<double> weights;
        for (int index : candidates) {
            const SeedClub& club = m_clubs[index];
            const double tierPenalty = spec.cup ? (club.record->_tier == 1 ? 1.0 : 0.15) : (club.record->_tier == spec.tier ? 1.0 : 0.25);
            weights.push_back(std::exp((club.targetRating - 60) / 3.5) * std::sqrt(club.record->_fanbase / 100000.0) * tierPenalty);
        }
        int previous = 0;
        for (int i = 0; i < n; ++i) {
            if (winners[i] != 0) {
                previous = winners[i];
                continue;
            }
            // Dynasties: a winner often keeps the title.
            winners[i] = previous > 0 && m_random.Chance(0.3f) ? previous : Draw(candidates, weights);
            previous = winners[i];
        }
        list.winners = winners;
        lists.push_back(list);
    }
    return lists;
}

std::string HistoryBuilder::WriteSource(const std::vector<WinnersList>& lists)
{
    std::ostringstream out;
    out << "// Historic winners of the built-in competitions, oldest season first, the newest for the season that\n"
           "// ended in 2020; -1 where the winner is no club of the world. Written by trv_seedgen --write-history\n"
           "// from the same world as the seed files, so every id is one of its clubs: regenerate, do not edit.\n\n"
           "#include \"competitions/HistoricWinnersTable.h\"\n\n"
           "const std::vector<HistoricWinnersTable::List>& HistoricWinnersTable::Lists()\n"
           "{\n"
           "    static const std::vector<List> lists = {\n";
    for (const WinnersList& list : lists) {
        out << "        {\"" << list.compID << "\",\n         {";
        for (size_t i = 0; i < list.winners.size(); ++i) {
            if (i > 0)
                out << (i % 16 == 0 ? ",\n          " : ", ");
            out << list.winners[i];
        }
        out << "}},\n";
    }
    out << "    };\n    return lists;\n}\n";
    return out.str();
}
