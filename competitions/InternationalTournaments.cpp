// The four summer tournaments: their qualifiers, the squads they call up and the winners drawn
// from their favourites.
#include <algorithm>
#include <initializer_list>

#include "competitions/CompetitionManager.h"
#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "messages/MailManager.h"
#include "messages/Newspaper.h"
#include "model/MailType.h"
#include "model/NewsPaperHeadline.h"
#include "model/Player.h"
#include "model/ScreenRequests.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

using Type = CompetitionManager::InternationalType;
using Nations = std::vector<int>;

// Country values.
const Nations WorldCupFixedAmericas = {108, 102};
const Nations WorldCupCentralPool = {111, 871, 110, 107};
const Nations WorldCupFixedSouth = {1, 3, 4};
const Nations WorldCupSouthPool = {7, 6, 10, 2, 8, 9, 5};
const Nations WorldCupAfricaPool = {848, 403, 811, 402, 835, 855, 404, 829};
const Nations WorldCupFixedAsia = {511, 526};
const Nations WorldCupAsiaPool = {701, 711, 600, 506};
// Used by two tournaments: the World Cup and the European Championship both take all twelve of
// these, then draw 2 or 12 more from EuropePool. A nation must not stand in both lists, or it
// could qualify twice.
const Nations EuropeFixed = {310, 319, 307, 301, 312, 335, 328, 325, 303, 330, 337, 336};
const Nations EuropePool = {339, 300, 218, 219, 327, 332, 333, 305, 207, 306, 317, 326, 314, 318, 215};
const Nations CopaAmericaNations = {108, 102, 3, 1, 4, 7, 6, 10, 2, 8, 9, 5};
const Nations AfricanNations = {848, 403, 811, 402, 835, 855, 404, 829, 840, 872, 842, 831,
                                401, 876, 837, 800, 809, 832, 846, 875, 822, 806, 868, 860};

// What End needs to close a tournament: the type decides which nations leave the qualifier list,
// the term is the localisation key for the headline, and the favourites are the only possible
// finalists.
struct Tournament {
    Type type;
    const char* term;
    Nations favourites;
};

// The favourites are drawn without a look at the qualifier list. That works because each of them,
// here and in the three below, is in a list its tournament adds in full and so always qualifies;
// keep to that when changing either side.
const Tournament WorldCup{Type::WorldCup, "WorldCup", {1, 301, 3, 307, 310, 312, 319, 335}};
const Tournament EuroChamps{Type::EuroChamps, "EuroChamps", {301, 303, 307, 310, 312, 325, 328, 319, 335}};
const Tournament CopaAmerica{Type::CopaAmerica, "CopaAmerica", {1, 3, 4, 9, 108, 5}};
const Tournament AfricanCup{Type::AfricanCupOfNations, "AfricanNations", {811, 404, 829, 835, 402, 848, 855, 403}};

bool InRegion(Type type, int nation) { return CompetitionManager::IsInTournamentRegion(type, nation); }

// All tournaments share the one optional list kept on the user. With create false a missing list
// stays missing and gives null, as does having no current user, so callers must check the result.
std::vector<Country>* Qualifiers(bool create)
{
    TRVUser* user = CompetitionManager::CurrentUser();
    if (!user) return nullptr;
    if (!user->IntTournamentQualifiers && create) user->IntTournamentQualifiers.emplace();
    return user->IntTournamentQualifiers ? &*user->IntTournamentQualifiers : nullptr;
}

// Takes one nation out of the pool at random, so a second draw cannot return it again. The pool
// must not be empty, and the index relies on Range leaving out its upper bound.
int Draw(Nations& pool)
{
    const size_t index = static_cast<size_t>(host::Random::Range(0, static_cast<int>(pool.size())));
    const int nation = pool[index];
    pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(index));
    return nation;
}

class QualifierList {
public:
    explicit QualifierList(std::vector<Country>& list) : m_list(list) {}
    void Add(const Nations& nations)
    {
        for (int nation : nations) m_list.push_back(static_cast<Country>(nation));
    }
    // The pool is taken by value because Draw erases from it; the shared constants must stay whole
    // for the next season's draw. A pool smaller than count simply runs out.
    void Pick(Nations pool, int count)
    {
        for (int i = 0; i < count && !pool.empty(); ++i) m_list.push_back(static_cast<Country>(Draw(pool)));
    }

private:
    std::vector<Country>& m_list;
};

// Names only the nations in the tournament's region. The European and South American qualifiers
// are chosen on the same day into the same list, and without the filter the second mail would name
// the first one's nations too.
void AnnounceQualifiers(Type type)
{
    const std::vector<Country>* list = Qualifiers(false);
    if (!list) return;
    std::string names;
    for (Country nation : *list)
        if (InRegion(type, static_cast<int>(nation))) names += (names.empty() ? "" : ", ") + Utils::GetCountryString(nation);
    NewMail mail;
    mail.mailType = MailType::QualifiedTeams;
    mail.sender = host::Localisation::Get("The_Board");
    mail.expiry = 14;
    mail.actionFlag = -1;
    mail.value1 = static_cast<int32_t>(type);
    mail.fixedText = names;
    MailManager::AddMail(mail);
}

// Appends to the shared list without clearing it, so that two tournaments can be prepared one
// after the other. Removing a tournament's nations is left to End.
template <typename Fill>
void SelectQualifiers(Type type, Fill fill)
{
    std::vector<Country>* list = Qualifiers(true);
    if (!list) return;
    QualifierList qualifiers(*list);
    fill(qualifiers);
    AnnounceQualifiers(type);
}

void Start(Type type)
{
    const std::vector<Country>* list = Qualifiers(false);
    if (!list || list->empty()) return;
    // The squad has to be picked before its mail goes out, as the mail lists the players flagged
    // as on duty. The check of the user's own club comes after the loop, when every nation has set
    // its flags.
    for (Country nation : *list) {
        if (!InRegion(type, static_cast<int>(nation))) continue;
        CompetitionManager::SelectInternationalSquad(nation, type);
        CompetitionManager::SendSquadEmail(nation, type);
    }
    CompetitionManager::CheckForInternationalCallUpsForTournament(type);
}

// The best player of the winning nation's squad, the first of equals in list order.
const Player* Star(int winner)
{
    const Player* star = nullptr;
    for (const auto& player : World::Players()) {
        if (!player->_onInternationalDuty || static_cast<int>(player->_countryID) != winner) continue;
        if (!star || player->GetRoundedOverallRating() > star->GetRoundedOverallRating()) star = player.get();
    }
    return star;
}

// Draws a winner and a runner-up, who differ because Draw removes the first from the copied pool.
// The headline needs a star player, so it is left out when the winner has nobody on duty.
void End(const Tournament& tournament, void (*sendHome)())
{
    Nations pool = tournament.favourites;
    const int winner = Draw(pool);
    const int runnerUp = Draw(pool);
    if (const Player* star = Star(winner))
        Newspaper::SetPendingNewspaper(NewsPaperHeadline::TournamentWin, star->_pID,
                                                     host::Localisation::Get(tournament.term), winner, runnerUp, 1);
    // Must follow the search for the star: sending the players home clears the duty flags that
    // Star reads.
    sendHome();
    std::vector<Country>* list = Qualifiers(false);
    if (!list) return;
    if (tournament.type == Type::WorldCup) {
        list->clear();
        return;
    }
    // Only this region's nations go. When the Copa America ends just before the European
    // Championship, the European nations must still be in the list for their own end.
    list->erase(std::remove_if(list->begin(), list->end(),
                               [&](Country nation) { return InRegion(tournament.type, static_cast<int>(nation)); }),
                list->end());
}

// End wants a function without parameters, so this one fixes the type. The World Cup's region is
// the whole world, so every duty flag is cleared.
void SendWorldCupHome() { CompetitionManager::EndInternationalBreakForAllNations(Type::WorldCup); }

} // namespace

// The steps add up to 32 nations: 2 + 1 + 3 + 2 + 5 + 2 + 3 + 12 + 2. Changing one count means
// changing another to keep that total.
void CompetitionManager::SelectWorldCupQualifiers()
{
    SelectQualifiers(InternationalType::WorldCup, [](QualifierList& q) {
        q.Add(WorldCupFixedAmericas);
        q.Pick(WorldCupCentralPool, 1);
        q.Add(WorldCupFixedSouth);
        q.Pick(WorldCupSouthPool, 2);
        q.Pick(WorldCupAfricaPool, 5);
        q.Add(WorldCupFixedAsia);
        q.Pick(WorldCupAsiaPool, 3);
        q.Add(EuropeFixed);
        q.Pick(EuropePool, 2);
    });
}

void CompetitionManager::SelectEuropeanChampsQualifiers()
{
    SelectQualifiers(InternationalType::EuroChamps, [](QualifierList& q) {
        q.Add(EuropeFixed);
        // Twelve fixed and twelve drawn make 24; the pool holds 15, so three miss out each time.
        q.Pick(EuropePool, 12);
    });
}

void CompetitionManager::SelectCopaAmericaQualifiers()
{
    SelectQualifiers(InternationalType::CopaAmerica, [](QualifierList& q) { q.Add(CopaAmericaNations); });
}

void CompetitionManager::SelectAfricanCupOfNationsQualifiers()
{
    SelectQualifiers(InternationalType::AfricanCupOfNations, [](QualifierList& q) { q.Add(AfricanNations); });
}

void CompetitionManager::StartWorldCup() { Start(InternationalType::WorldCup); }
void CompetitionManager::StartEuropeanChamps() { Start(InternationalType::EuroChamps); }
void CompetitionManager::StartCopaAmerica() { Start(InternationalType::CopaAmerica); }
void CompetitionManager::StartAfricanCupOfNations() { Start(InternationalType::AfricanCupOfNations); }

void CompetitionManager::EndWorldCup() { End(WorldCup, SendWorldCupHome); }
void CompetitionManager::EndEuropeanChamps() { End(EuroChamps, EndInternationalBreakForEuroChampionships); }
void CompetitionManager::EndCopaAmerica() { End(CopaAmerica, EndInternationalBreakForCopaAmerica); }
void CompetitionManager::EndAfricanCupOfNations() { End(AfricanCup, EndInternationalBreakForAfricanCupNations); }

// Ends everything at once, without the fitness loss, injuries, mails or headline of a normal end.
// The schedule runs it a week after the tournaments' own ends to clear any flag or qualifier left
// over.
void CompetitionManager::ForceEndAllInternationals()
{
    for (const auto& player : World::Players()) player->_onInternationalDuty = false;
    if (std::vector<Country>* list = Qualifiers(false)) list->clear();
}
