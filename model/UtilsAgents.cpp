/*
 * Serves the agents who represent players and staff: their names, faces and terms, and their
 * confidence in the current user. Two numberings meet here, agent 0 to 3 and play style 1 to 4,
 * one apart and both plain int, so a caller has to know which one a function takes. Identity and
 * terms come from the constant kAgents table. Confidence is kept in the current user's morale data
 * and reached through a pointer, by way of the person's play style where a person is given; a null
 * pointer reads as the default and drops writes.
 */
#include "host/core/Log.h"
#include "host/core/Random.h"
#include "model/Player.h"
#include "model/Staff.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

#include <algorithm>
#include <array>
#include <string>

namespace {

struct AgentTerms {
    const char* name;
    int32_t face;
    int32_t cost;
    float fee;
    int32_t repBoost;
};

// The position of a row is the agent number, so reordering rows changes which agent a play style
// gets. A row too few would still compile and leave a null name at the end.
constexpr std::array<AgentTerms, Utils::AgentCount> kAgents = {{
    {"T.Marlowe", 330237168, 10000, 0.15f, 8},
    {"D.Kestrel", 512678136, 8000, 0.10f, 6},
    {"L.Ormond", 395183302, 3000, 0.06f, 3},
    {"S.Valdera", 465497406, 5000, 0.08f, 4},
}};
constexpr const char* kDodgyName = "V.Crowdell";
constexpr int32_t kDodgyFace = 440914136;

bool IsAgent(int agent) { return agent >= 0 && agent < Utils::AgentCount; }

// An unknown agent negotiates on agent 3's terms.
const AgentTerms& TermsOf(int agent) { return kAgents[static_cast<size_t>(Utils::GetAgentIndex(agent))]; }

// The agent of a play style, -1 for the disreputable one.
int AgentOfStyle(int playStyle, bool dodgyAgent) { return !dodgyAgent && IsAgent(playStyle - 1) ? playStyle - 1 : -1; }

// A person is represented by the agent of his own style, whatever the user makes his manager play.
int StyleOf(const Player& player) { return player._preferredPlaystyle; }
int StyleOf(const Staff& staff) { return staff.GetPreferredPlaystyle(true); }

// The stored confidence of an agent; none without a user or for a number outside the four.
float* Confidence(int agent)
{
    // Looked up anew on each call: the result points into the current user's own data and must not
    // be kept once that user is replaced. A missing user or bad number is not logged here, which
    // leaves the report to the callers.
    TRVUser* user = World::CurrentUser();
    if (!user || !IsAgent(agent)) return nullptr;
    return &user->userMoraleData.agentConfidenceInYou[static_cast<size_t>(agent)];
}

// Play style 0 is agent 0's; any other style outside the four has no stored value.
float* ConfidenceOfStyle(int playStyle)
{
    // Style 3 becomes agent 2. Style 0 would become -1 and is sent to agent 0 instead;
    // AgentOfStyle makes no such exception and gives style 0 the disreputable agent's name and
    // face.
    const int agent = playStyle == 0 ? 0 : playStyle - 1;
    if (!IsAgent(agent)) {
        // Reads land here as well as writes: style 7 becomes agent 6, is logged, and then reads as
        // 70.
        host::Log::Warning("No agent for play style " + std::to_string(playStyle) + "; his confidence stays the default");
        return nullptr;
    }
    return Confidence(agent);
}

// Every write ends here, which keeps the stored value within 0 to 100: 90 plus a deal's 40 is
// stored as 100, and 30 less an awful bid's 40 as 0. The excess is lost, not carried over.
void Store(float* slot, float confidence)
{
    if (slot) *slot = std::clamp(confidence, 0.0f, 100.0f);
}

void Adjust(float* slot, float adjustement)
{
    // The old value is read in this line, so the null test has to come before the one Store makes.
    if (slot) Store(slot, *slot + adjustement);
}

// The default of 70 lies above the refusal limit of 40, so an agent without a stored value does
// not refuse.
float Read(const float* slot) { return slot ? *slot : Utils::defaultAgentConfidence; }

} // namespace

// ---- Names, faces and terms

const char* Utils::GetAgentName(int playStyle, bool dodgyAgent)
{
    const int agent = AgentOfStyle(playStyle, dodgyAgent);
    return agent < 0 ? kDodgyName : kAgents[static_cast<size_t>(agent)].name;
}
const char* Utils::GetAgentName(const Player& player, bool dodgyAgent) { return GetAgentName(StyleOf(player), dodgyAgent); }
const char* Utils::GetAgentName(const Staff& staff, bool dodgyAgent) { return GetAgentName(StyleOf(staff), dodgyAgent); }
// Shifts to a play style, which AgentOfStyle shifts back: 2 becomes style 3 and then row 2. An
// index outside 0 to 3 therefore gets the disreputable name, although its cost, fee and boost are
// agent 3's.
const char* Utils::GetAgentName(int agent) { return GetAgentName(agent + 1, false); }

int32_t Utils::GetAgentAvatar(int playStyle, bool dodgyAgent)
{
    const int agent = AgentOfStyle(playStyle, dodgyAgent);
    return agent < 0 ? kDodgyFace : kAgents[static_cast<size_t>(agent)].face;
}
int32_t Utils::GetAgentAvatar(const Player& player, bool dodgyAgent) { return GetAgentAvatar(StyleOf(player), dodgyAgent); }
int32_t Utils::GetAgentAvatar(const Staff& staff, bool dodgyAgent) { return GetAgentAvatar(StyleOf(staff), dodgyAgent); }
int32_t Utils::GetAgentAvatar(int agent) { return GetAgentAvatar(agent + 1, false); }

// The result is always a valid row, which TermsOf relies on to index kAgents without a check: -1
// and 7 both give 3.
int Utils::GetAgentIndex(int agent) { return IsAgent(agent) ? agent : AgentCount - 1; }
int32_t Utils::GetAgentCost(int agent) { return TermsOf(agent).cost; }
float Utils::GetAgentFee(int agent) { return TermsOf(agent).fee; }
int32_t Utils::GetAgentRepBoost(int agent) { return TermsOf(agent).repBoost; }
// The upper bound is excluded, as Shuffle also relies on, so the draw is 0 to 3.
int Utils::GetRandomAgent() { return host::Random::Range(0, AgentCount); }

// ---- Confidence

float Utils::GetAgentConfidenceInYou(int playStyle) { return Read(ConfidenceOfStyle(playStyle)); }
float Utils::GetAgentConfidenceInYou(const Player& player) { return GetAgentConfidenceInYou(StyleOf(player)); }
float Utils::GetAgentConfidenceInYou(const Staff& staff) { return GetAgentConfidenceInYou(StyleOf(staff)); }

void Utils::SetAgentConfidenceInYou(int playStyle, float confidence) { Store(ConfidenceOfStyle(playStyle), confidence); }
void Utils::SetAgentConfidenceInYou(const Player& player, float confidence)
{
    SetAgentConfidenceInYou(StyleOf(player), confidence);
}
void Utils::SetAgentConfidenceInYou(const Staff& staff, float confidence)
{
    SetAgentConfidenceInYou(StyleOf(staff), confidence);
}

void Utils::AdjustAgentConfidenceInYou(int agent, float adjustement)
{
    // Confidence returns null for a bad number without logging, so the warning is raised here;
    // Adjust then changes nothing.
    if (!IsAgent(agent)) host::Log::Warning("No agent number " + std::to_string(agent) + " to change the confidence of");
    Adjust(Confidence(agent), adjustement);
}
// Has its own name because the int overload above takes an agent number: style 2 passed there
// would change agent 2 instead of agent 1.
void Utils::AdjustAgentConfidenceInYouByPlayStyle(int playStyle, float adjustement)
{
    Adjust(ConfidenceOfStyle(playStyle), adjustement);
}
void Utils::AdjustAgentConfidenceInYou(const Player& player, float adjustement)
{
    AdjustAgentConfidenceInYouByPlayStyle(StyleOf(player), adjustement);
}
void Utils::AdjustAgentConfidenceInYou(const Staff& staff, float adjustement)
{
    AdjustAgentConfidenceInYouByPlayStyle(StyleOf(staff), adjustement);
}

// The limit itself still passes: from 70, three failed bids leave exactly 40 and the agent still
// deals, while a fourth leaves 30 and he refuses. One awful bid gives 30 at once.
bool Utils::HasAgentLostConfidenceInYou(int playStyle) { return GetAgentConfidenceInYou(playStyle) < agentLostConfidence; }
bool Utils::HasAgentLostConfidenceInYou(const Player& player) { return HasAgentLostConfidenceInYou(StyleOf(player)); }
bool Utils::HasAgentLostConfidenceInYou(const Staff& staff) { return HasAgentLostConfidenceInYou(StyleOf(staff)); }

void Utils::DropAgentConfidenceOnFailedBid(const Player& player)
{
    AdjustAgentConfidenceInYou(player, agentConfidenceDropOnFailedBid);
}
void Utils::DropAgentConfidenceOnFailedBid(const Staff& staff)
{
    AdjustAgentConfidenceInYou(staff, agentConfidenceDropOnFailedBid);
}
void Utils::DropAgentConfidenceOnAwfulBid(const Player& player)
{
    AdjustAgentConfidenceInYou(player, agentConfidenceDropOnAwfulBid);
}
void Utils::DropAgentConfidenceOnAwfulBid(const Staff& staff)
{
    AdjustAgentConfidenceInYou(staff, agentConfidenceDropOnAwfulBid);
}
void Utils::BoostAgentConfiedenceOnSuccessfulDeal(const Player& player)
{
    AdjustAgentConfidenceInYou(player, boostOnSuccesfulAgentDeal);
}
void Utils::BoostAgentConfiedenceOnSuccessfulDeal(const Staff& staff)
{
    AdjustAgentConfidenceInYou(staff, boostOnSuccesfulAgentDeal);
}
// A bribe lifts even a confidence of 0 to 50, back over the refusal limit.
void Utils::BoostAgentConfidenceOnBribe(const Player& player) { AdjustAgentConfidenceInYou(player, agentIncreaseOnBribe); }
void Utils::BoostAgentConfidenceOnBribe(const Staff& staff) { AdjustAgentConfidenceInYou(staff, agentIncreaseOnBribe); }
void Utils::BoostAgentConfidenceOnBribe(int agent) { AdjustAgentConfidenceInYou(agent, agentIncreaseOnBribe); }

void Utils::ResetAllAgentsConfidenceInYou()
{
    // Without a user each slot is null and the loop changes nothing.
    for (int agent = 0; agent < AgentCount; ++agent) Store(Confidence(agent), defaultAgentConfidence);
}

// The return to the default waits for a new club or season: a daily one would forgive every
// failed bid overnight.
void Utils::UpdateAllAgentsConfidenceInYou()
{
    for (int agent = 0; agent < AgentCount; ++agent) {
        float* confidence = Confidence(agent);
        // Values of 50 and more are left alone, so 45 goes to 60 and then rests; this recovery
        // ends below 65, short of the default. From 0 it takes three days to reach 45, past the
        // refusal limit.
        if (confidence && *confidence < agentHappinessThreshold) Adjust(confidence, agentDailyIncrease);
    }
}
