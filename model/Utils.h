#pragma once

#include "host/core/Color.h"
#include "host/core/Random.h"
#include "model/Country.h"
#include "model/ExpectedFinish.h"
#include "model/FormatArg.h"
#include "model/FormationID.h"
#include "model/PlayStyle.h"
#include "model/PlayerRole.h"
#include "model/PlayingPosition.h"
#include "model/StaffType.h"
#include "model/TRVUserClubRecord.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class Player;
class Staff;

// Shared helpers without state: money texts and rounding, text formatting, colours, random
// picks, countries and regions, the leagues' foreign-player rules and the display texts of the
// game's values. Every text is a localisation term looked up in the current language.
class Utils {
public:
    enum class MoraleState { VeryHappy = 0, Happy = 1, Okay = 2, Unhappy = 3, VeryUnhappy = 4 };
    enum class ForeignPlayerPolicy {
        WorkPermit = 0,
        Min12NationalPlayers = 1,
        Max6NonEU = 2,
        Max8NonEU = 3,
        Max6Foreign = 4,
        Max8Foreign = 5,
        Max10Foreign = 6,
        Max14Foreign = 7,
        NoRestriction = 8,
    };

    // ---- Money and numbers

    // Fills the placeholders "{0}", "{1,5}", "{2:N0}" of a composite format ("{{" and "}}" are
    // braces). A malformed format, or a placeholder naming a missing argument, logs the format
    // error once and gives the format text unchanged; this never throws.
    template <typename... Args>
    static std::string StringFormat(std::string_view format, const Args&... args)
    {
        return StringFormatList(format, {FormatArg(args)...});
    }
    static std::string StringFormatList(std::string_view format, const std::vector<FormatArg>& args);

    // "CurrencySymbol" and the amount grouped in thousands ("25,000", "-5,000"), "0" for zero.
    static std::string GetFormattedCurrency(int32_t amount);
    static std::string GetFormattedCurrency(int64_t amount);
    // "CurrencySymbol" and the price with two decimals.
    static std::string GetFormattedPriceCurrency(float price);
    // Hundredths as a whole number, cut toward zero: lets skills be compared as integers.
    static int64_t ToBigInt(float value);

    // The rounding step for an amount: it grows with the amount.
    static double GetIncrement(double amount);
    // The nearest multiple of the increment, an exact half going to the even multiple.
    static double RoundToIncrement(double value, double increment);
    static double RoundToSignificantFigure(double amount);
    static double RoundSeverence(double compensation);
    // The negotiation step for moving an amount up or down.
    static double GetSignificantFigureInterval(double amount, bool goingUp);
    // Two decimals, an exact half going to the even hundredth.
    static double Round(double value);

    // ---- Colours

    static std::string ColorToHex(const host::Color& color);
    // "RRGGBB" or "RRGGBBAA", with or without "#" or "0x"; grey for an empty or unreadable text.
    static host::Color HexToColor(std::string_view hex, bool invert = false);
    static host::Color GetRoleColour(PlayerRole role);
    static host::Color GetRoleColour(PlayingPosition position);

    // ---- Random

    static char GetRandomLetter();

    template <typename T>
    static void Shuffle(std::vector<T>& list)
    {
        const int count = static_cast<int>(list.size());
        for (int i = 0; i < count; ++i) std::swap(list[i], list[host::Random::Range(i, count)]);
    }

    // Up to `count` distinct elements in random order.
    template <typename T>
    static std::vector<T> GetRandomElements(const std::vector<T>& list, int count)
    {
        std::vector<std::pair<uint64_t, size_t>> keyed;
        keyed.reserve(list.size());
        for (size_t i = 0; i < list.size(); ++i) keyed.emplace_back(host::Random::NextId(), i);
        std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<T> picked;
        const size_t take = std::min(keyed.size(), static_cast<size_t>(std::max(count, 0)));
        picked.reserve(take);
        for (size_t i = 0; i < take; ++i) picked.push_back(list[keyed[i].second]);
        return picked;
    }

    // ---- Dates

    // Age at the game date from an "en-US" birth date; on the birthday itself still the old age.
    // An unreadable text is logged and gives 30.
    static int GetAge(std::string_view birthDate);

    // ---- Countries

    // The country's name; the empty text for SouthAmerica, Max and numbers of no country.
    static std::string GetCountryString(Country country);
    static std::string GetNationality(Country country);

    // ---- Agents
    // Agent 0 to 3 stands for play style 1 to 4; any other style has the disreputable agent.

    static constexpr float defaultAgentConfidence = 70.0f;
    static constexpr float agentHappinessThreshold = 50.0f;
    static constexpr float agentDailyIncrease = 15.0f;
    static constexpr float boostOnSuccesfulAgentDeal = 40.0f;
    static constexpr float agentConfidenceDropOnFailedBid = -10.0f;
    static constexpr float agentConfidenceDropOnAwfulBid = -40.0f;
    static constexpr float agentLostConfidence = 40.0f;
    static constexpr float agentIncreaseOnBribe = 50.0f;
    static constexpr int AgentCount = 4;

    // The disreputable agent's for any style but 1 to 4 or when asked for.
    static const char* GetAgentName(int playStyle, bool dodgyAgent);
    static const char* GetAgentName(const Player& player, bool dodgyAgent);
    static const char* GetAgentName(const Staff& staff, bool dodgyAgent);
    static const char* GetAgentName(int agent);
    // The agent's face seed, by the same rules as the name.
    static int32_t GetAgentAvatar(int playStyle, bool dodgyAgent);
    static int32_t GetAgentAvatar(const Player& player, bool dodgyAgent);
    static int32_t GetAgentAvatar(const Staff& staff, bool dodgyAgent);
    static int32_t GetAgentAvatar(int agent);
    // The agent an index stands for: an unknown index is agent 3, whose terms it has.
    static int GetAgentIndex(int agent);
    // The terms of an agent; an unknown agent has agent 3's.
    static int32_t GetAgentCost(int agent);
    static float GetAgentFee(int agent);
    static int32_t GetAgentRepBoost(int agent);
    static int GetRandomAgent();

    // The agents' confidence in the user. Play style 0 counts as agent 0's; any other style outside
    // the four reads the default and writes nothing.
    static float GetAgentConfidenceInYou(int playStyle);
    static float GetAgentConfidenceInYou(const Player& player);
    static float GetAgentConfidenceInYou(const Staff& staff);
    static void SetAgentConfidenceInYou(int playStyle, float confidence);
    static void SetAgentConfidenceInYou(const Player& player, float confidence);
    static void SetAgentConfidenceInYou(const Staff& staff, float confidence);
    // By agent number.
    static void AdjustAgentConfidenceInYou(int agent, float adjustement);
    static void AdjustAgentConfidenceInYou(const Player& player, float adjustement);
    static void AdjustAgentConfidenceInYou(const Staff& staff, float adjustement);
    static void AdjustAgentConfidenceInYouByPlayStyle(int playStyle, float adjustement);
    // Below 40 the agent refuses the user's approaches.
    static bool HasAgentLostConfidenceInYou(int playStyle);
    static bool HasAgentLostConfidenceInYou(const Player& player);
    static bool HasAgentLostConfidenceInYou(const Staff& staff);
    static void DropAgentConfidenceOnFailedBid(const Player& player);
    static void DropAgentConfidenceOnFailedBid(const Staff& staff);
    static void DropAgentConfidenceOnAwfulBid(const Player& player);
    static void DropAgentConfidenceOnAwfulBid(const Staff& staff);
    static void BoostAgentConfiedenceOnSuccessfulDeal(const Player& player);
    static void BoostAgentConfiedenceOnSuccessfulDeal(const Staff& staff);
    static void BoostAgentConfidenceOnBribe(const Player& player);
    static void BoostAgentConfidenceOnBribe(const Staff& staff);
    static void BoostAgentConfidenceOnBribe(int agent);
    // A new club and a new season: every agent back to the default.
    static void ResetAllAgentsConfidenceInYou();
    // Once a game day: an agent below the happiness threshold regains some confidence.
    static void UpdateAllAgentsConfidenceInYou();

    // The region marker of the country's block; 900 (Other) for the 900s and anything out of range.
    static Country GetRegionFromCountry(Country country);
    static bool IsEUCountry(Country country);
    static bool IsAfricanCountry(Country country);
    static bool IsEUPlayer(const Player& player);
    static bool IsAfricanPlayer(const Player& player);

    // ---- Leagues

    static ForeignPlayerPolicy GetLeagueForeignPolicy(Country country, int tier);
    static int GetRatingNeededForWorkPermit(Country country);
    static std::string GetLeagueForeignPolicyString(Country country, int tier);
    // A player already at a club of a work-permit country is granted at once; otherwise his rating
    // (a blend with his potential up to age 20) must be above what his country needs.
    static bool WillPlayerBeGrantedWorkPermit(Player& player);

    // ---- Display texts

    static std::string GetPersonalityString(std::string_view personality);
    static std::string GetPersonalityString(int personality);
    static std::string GetMentalityString(int mentality);
    static std::string GetTacticString(int tactic);
    static std::string GetPlayingStyleString(int playingStyle);
    static std::string GetPlayingStyleString(std::string_view playingStyle);
    static std::string GetPlayingStyleString(PlayStyle playingStyle);
    static std::string GetFormationString(FormationID formation);
    static std::string GetRoleString(StaffType staffType);
    static std::string GetTacticalInfoString(int staffPlayingStyle, int managerplayingStyle);
    static std::string GetTacticalInfoString(std::string_view staffPlayingStyle, std::string_view managerplayingStyle);
    static MoraleState GetMoraleState(float morale);
    static std::string GetMoraleString(float morale);
    static std::string GetPlayerPersonalityString(float personality);
    static std::string GetBehaviourString(float behaviour);
    static std::string GetAgressionString(float aggression);
    static std::string GetWorkRateString(float workRate);
    static std::string GetDressingRoomString(float rating);
    static std::string GetDressingRoomExtraInfoString(float rating);
    // "P 12    W 7    D 3    L 2    1.9 PPG" from the terms; all zeros without a record.
    static std::string GetRecordAsString(const TRVUserClubRecord* record);
    static std::string GetExpectedFinishAsString(ExpectedFinish expectedFinish, Country forCountry);
};
