/*
 * Builds one social media post for a match: the fixture and club are boiled down to a State, that
 * selects localised candidate lines, and one line is drawn at random. MakePost produces the whole
 * card. Press and fan lines go through Candidates, while a player's post builds its own list
 * because its author must be found too. Each early exit returns a default Post, whose shown flag
 * is false. SetCounters gives the starting numbers and Tick raises them from a separate random
 * source.
 */
#include "media/SocialMediaPosts.h"

#include "competitions/Fixture.h"
#include "host/core/Localisation.h"
#include "host/core/Random.h"
#include "model/Club.h"
#include "model/MatchSquad.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/Utils.h"
#include "model/World.h"
#include "simulation/SquadController.h"

#include <algorithm>

namespace {

using Kind = SocialMediaPosts::Kind;

// The window and the limit belong together: 5 points or fewer from the last 6 games count as bad
// form.
constexpr int kFormGames = 6;
constexpr int kBadForm = 5;
constexpr float kLowManagerMorale = 45.0f;
constexpr float kLowSquad = 50.0f;
constexpr int kFansPerFollowerStep = 20000;

enum class Result { Win, Loss, Draw };

// What fills a line: the club's name, the manager's, both, or nothing.
enum class Fill { C, M, MC, CM, None };

// Collects formatted lines into the caller's list. The members are references, so the list and
// both names must outlive it.
struct Lines {
    std::vector<std::string>& out;
    const std::string& club;
    const std::string& manager;

    // The arguments must follow the order of the text's placeholders, hence separate MC and CM.
    // None skips StringFormat altogether.
    void Add(const std::string& key, Fill fill) const
    {
        const std::string text = host::Localisation::Get(key);
        switch (fill) {
        case Fill::C: out.push_back(Utils::StringFormat(text, club)); break;
        case Fill::M: out.push_back(Utils::StringFormat(text, manager)); break;
        case Fill::MC: out.push_back(Utils::StringFormat(text, manager, club)); break;
        case Fill::CM: out.push_back(Utils::StringFormat(text, club, manager)); break;
        case Fill::None: out.push_back(text); break;
        }
    }
    // "Key1".."KeyN", each with the club.
    void Range(const std::string& key, int first, int last) const
    {
        for (int i = first; i <= last; ++i) Add(key + std::to_string(i), Fill::C);
    }
    // "Key", "Key1", "Key2" with their fills.
    void Three(const std::string& key, Fill first, Fill second, Fill third) const
    {
        Add(key, first);
        Add(key + "1", second);
        Add(key + "2", third);
    }
};

struct State {
    Result result = Result::Draw;
    bool badForm = false;
    bool lowManager = false;
    bool lowMorale = false;
    bool lowFitness = false;
    std::string manager;
};

// Flags are raised only on evidence: without a manager or a squad controller theirs stay false. If
// the club is neither winner nor loser, the result stays Draw.
State StateOf(const Fixture& fixture, Club& club)
{
    State state;
    if (fixture.GetWinner() == &club) state.result = Result::Win;
    else if (fixture.GetLoser() == &club) state.result = Result::Loss;
    const int form = club.GetPointsEarnedInLastXGames(kFormGames, true);
    // -1 is ruled out first, as it would otherwise fall under the limit and read as bad form.
    state.badForm = form != -1 && form <= kBadForm;
    if (const Staff* manager = club.GetStaffMember(StaffType::Manager)) {
        state.lowManager = manager->_morale < kLowManagerMorale;
        state.manager = manager->_name;
    }
    if (club._squadController) {
        state.lowMorale = club._squadController->GetSquadMorale() < kLowSquad;
        state.lowFitness = club._squadController->GetSquadFitness() < kLowSquad;
    }
    return state;
}

// Each raised flag adds three lines to the general ones instead of replacing them. A defeat with
// bad form and low manager morale offers 8 + 3 + 3 = 14 candidates. A draw ignores the flags.
void PressLines(const State& s, const Lines& lines)
{
    if (s.result == Result::Draw) return lines.Range("SM_Press_Draw", 1, 6);
    const bool won = s.result == Result::Win;
    lines.Range(won ? "SM_Press_Win" : "SM_Press_Lose", 1, 8);
    if (s.badForm) lines.Three(won ? "SM_Press_Win_badform" : "SM_Press_Loss_badform", Fill::C, Fill::C, Fill::C);
    if (s.lowManager)
        lines.Three(won ? "SM_Press_Win_ManagerConflow" : "SM_Press_Loss_ManagerConflow", Fill::M, Fill::MC, Fill::MC);
    if (won) return;
    if (s.lowMorale) lines.Three("SM_Press_Lose_SquadConflow", Fill::C, Fill::C, Fill::C);
    if (s.lowFitness) lines.Three("SM_Press_Lose_Squadfitnesslow", Fill::C, Fill::C, Fill::C);
}

// Works like PressLines, but the fills vary by line and must match each key's placeholders. The
// keys mix SM_Fan with SM_Fans and Loss with Lose; they are lookup strings, so change a spelling
// only together with the localised texts.
void FanLines(const State& s, const Lines& lines)
{
    if (s.result == Result::Draw) return lines.Range("SM_Fan_Draw", 1, 6);
    if (s.result == Result::Win) {
        lines.Range("SM_Fan_Win", 1, 6);
        if (s.badForm) lines.Three("SM_Fans_Win_badform", Fill::None, Fill::C, Fill::C);
        if (s.lowManager) lines.Three("SM_Fans_Win_ManagerConflow", Fill::M, Fill::M, Fill::CM);
        return;
    }
    lines.Range("SM_Fan_Loss", 1, 8);
    if (s.badForm) lines.Three("SM_Fans_Loss_badform", Fill::C, Fill::C, Fill::C);
    if (s.lowManager) lines.Three("SM_Fans_Loss_ManagerConflow", Fill::M, Fill::MC, Fill::C);
    if (s.lowMorale) lines.Three("SM_Fans_Lose_SquadConflow", Fill::None, Fill::C, Fill::C);
    if (s.lowFitness) lines.Three("SM_Fans_Lose_Squadfitnesslow", Fill::None, Fill::C, Fill::C);
}

// Empty slots are dropped, so a non-empty list never makes Pick return null.
std::vector<Player*> ActivePlayers(Club& club)
{
    std::vector<Player*> active;
    if (!club._squadController) return active;
    for (Player* player : club._squadController->GetMatchSquad()._activePlayers)
        if (player) active.push_back(player);
    return active;
}

// A squad player left out of the match who could have played.
std::vector<Player*> LeftOut(Club& club, const std::vector<Player*>& active)
{
    std::vector<Player*> left;
    for (Player* player : club._squad._allPlayers) {
        if (!player || player->IsInjured()) continue;
        const SquadStatus status = player->_squadStatus;
        if (status != SquadStatus::FirstString && status != SquadStatus::Reserves) continue;
        if (std::find(active.begin(), active.end(), player) == active.end()) left.push_back(player);
    }
    return left;
}

// An empty list gives null and uses up no random number. Range's upper bound is taken as
// exclusive, so passing the size reaches exactly the last index.
Player* Pick(const std::vector<Player*>& players)
{
    return players.empty() ? nullptr : players[static_cast<size_t>(host::Random::Range(0, static_cast<int>(players.size())))];
}

// The candidates must not be empty, since one is indexed unchecked; the callers return earlier in
// that case. The kit pointer is borrowed from the player, not owned.
SocialMediaPosts::Post Filled(std::string handle, std::string name, const std::vector<std::string>& candidates,
                              int32_t avatar, const Player* kit)
{
    SocialMediaPosts::Post post;
    post.shown = true;
    post.handle = std::move(handle);
    post.displayName = std::move(name);
    post.message = candidates[static_cast<size_t>(host::Random::Range(0, static_cast<int>(candidates.size())))];
    post.avatar = avatar;
    post.kit = kit;
    return post;
}

// After a win or draw the author comes from the match squad, after a defeat from those left out of
// it. If no author is found, the post stays hidden.
SocialMediaPosts::Post PlayerPost(Club& club, const State& state)
{
    std::vector<std::string> candidates;
    const Lines lines{candidates, club._clubName, state.manager};
    const std::vector<Player*> active = ActivePlayers(club);
    Player* author = nullptr;
    if (state.result == Result::Loss) {
        // Of the values 0 to 99, only 51 to 99 pass, so 49 defeats in 100 go on to look for an
        // author.
        constexpr int kNotPickedAbove = 50;
        if (host::Random::Range(0, 100) > kNotPickedAbove) {
            lines.Add("SM_Player_Loss_Notpicked", Fill::C);
            for (int i = 1; i <= 3; ++i) lines.Add("SM_Player_Loss_Notpicked" + std::to_string(i), Fill::C);
            author = Pick(LeftOut(club, active));
        }
    } else {
        lines.Range(state.result == Result::Win ? "SM_Player_Win" : "SM_Player_Draw", 1,
                    state.result == Result::Win ? 6 : 4);
        author = Pick(active);
    }
    if (!author || candidates.empty()) return {};
    // A player's card carries a club name as its display name: his own club's, or the given club's
    // if he has none.
    const std::string clubName = author->GetClub() ? author->GetClub()->_clubName : club._clubName;
    return Filled(SocialMediaPosts::HandleOf(author->_playerName), clubName, candidates, author->_avatarID, author);
}

} // namespace

// Only collects lines and picks none. For Kind::player the list is empty, as PlayerPost builds
// those.
std::vector<std::string> SocialMediaPosts::Candidates(Kind kind, const Fixture& fixture, Club& club)
{
    std::vector<std::string> candidates;
    if (fixture._compID.size() == 1) return candidates;
    const State state = StateOf(fixture, club);
    const Lines lines{candidates, club._clubName, state.manager};
    if (kind == Kind::press) PressLines(state, lines);
    else if (kind == Kind::fans) FanLines(state, lines);
    return candidates;
}

SocialMediaPosts::Post SocialMediaPosts::MakePost(Kind kind, const Fixture& fixture, Club& club)
{
    if (fixture._compID.size() == 1) return {};
    Post post;
    if (kind == Kind::player) {
        post = PlayerPost(club, StateOf(fixture, club));
    } else {
        const std::vector<std::string> candidates = Candidates(kind, fixture, club);
        if (candidates.empty()) return {};
        if (kind == Kind::press) {
            post = Filled("@kvarne", host::Localisation::Get("SportsPress"), candidates, -1, nullptr);
        } else {
            const auto& staff = World::StaffList();
            if (staff.empty()) return {};
            // The fan borrows name and face from a random staff member of the world; one without a
            // name leaves the card hidden.
            const Staff* fan = staff[static_cast<size_t>(host::Random::Range(0, static_cast<int>(staff.size())))].get();
            if (!fan || fan->_name.empty()) return {};
            post = Filled(HandleOf(fan->_name), fan->_name, candidates, fan->_avatarID, nullptr);
        }
    }
    // A hidden post keeps its zero counters and uses up no draws for them.
    if (post.shown) SetCounters(post, kind, club);
    return post;
}

// All counters scale with f, one step per 20000 fans and at least 1 so that small clubs are not
// multiplied by zero. Each counter draws its own factor.
void SocialMediaPosts::SetCounters(Post& post, Kind kind, const Club& club)
{
    const int32_t f = std::max(1, club._fanbase / kFansPerFollowerStep);
    const auto r = [](int min, int max) { return host::Random::Range(min, max); };
    switch (kind) {
    case Kind::press:
        // Whole-number arithmetic from left to right, so the division drops its remainder before
        // the last multiplication: with f = 7 and a factor of 4, 28 / 10 gives 2 and the comments
        // are 8.
        post.comments = f * r(3, 5) / 10 * 4;
        post.retweets = f * r(3, 5) / 10 * 3;
        post.likes = f * r(3, 5);
        break;
    case Kind::fans:
        post.comments = f * r(2, 3) / 10 * 2;
        post.retweets = f * r(2, 3) / 10;
        post.likes = f * r(1, 2);
        break;
    case Kind::player:
        post.comments = f * r(6, 8) / 10 * 6;
        post.retweets = f * r(6, 8) / 10 * 5;
        post.likes = f * r(6, 8);
        break;
    }
}

// Shared by all cards and created on first use with a fixed seed, so the sequence is the same in
// each run.
host::RandomGenerator& SocialMediaPosts::TickSource()
{
    static host::RandomGenerator source(20200607);
    return source;
}

void SocialMediaPosts::Tick(Post& post)
{
    constexpr int kOneIn = 1000;
    constexpr int kAtMost = 9;
    host::RandomGenerator& source = TickSource();
    // Each counter rolls separately: 0 to 9 out of 0 to 999 is a chance of 1 in 100 per call, and
    // a hit adds 0 to 4.
    for (int32_t* counter : {&post.comments, &post.retweets, &post.likes})
        if (source.Range(0, kOneIn) <= kAtMost) *counter += source.Range(0, 5);
}

// Keeps exactly one colour span open at a time, and the final tag closes whichever that is. "Hi
// @bob ok" splits into "Hi ", "@bob" and " ok". A second @ before the space stays in the same
// handle.
std::string SocialMediaPosts::SetTweeTColours(const std::string& message, const std::string& messageHex,
                                              const std::string& handleHex)
{
    if (message.empty()) return message;
    const std::string messageColour = "<color=#" + messageHex + ">";
    std::string out = messageColour;
    bool inHandle = false;
    for (char c : message) {
        if (c == '@' && !inHandle) {
            out += "</color><color=#" + handleHex + ">";
            inHandle = true;
        } else if (c == ' ' && inHandle) {
            out += "</color>" + messageColour;
            inHandle = false;
        }
        out += c;
    }
    return out + "</color>";
}

// Zero alpha hides the handle while it still takes up width. Half its length is added in spaces,
// rounded down: 9 characters add 4.
std::string SocialMediaPosts::DisplayName(const std::string& handle, const std::string& name, const std::string& nameHex)
{
    const std::string spaces = handle.size() > 1 ? std::string(handle.size() / 2, ' ') : std::string();
    return "<color=#00000000>" + handle + spaces + "</color><color=#" + nameHex + ">" + name + "</color>";
}

// Spaces are kept: "A. Smith" becomes "@A Smith".
std::string SocialMediaPosts::HandleOf(const std::string& name)
{
    std::string handle = "@";
    for (char c : name)
        if (c != '.') handle += c;
    return handle;
}
