#pragma once

#include "host/core/Date.h"
#include "messages/TickerTapeEntry.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

// What the user's answer to a ticker-tape message does: the labels of its buttons, the effects of
// each button and of the back button, and how the conversation goes on. The screens show and
// end the conversation; the headless runner answers through the same table.
class TickerAnswers {
public:
    static constexpr int ActionButtons = 4;
    using Labels = std::array<std::optional<std::string>, ActionButtons>;

    // The screens an answer can open.
    enum class Screen {
        None,
        StaffMain,
        TeamMain,
        ManagerRecommendations,
        TransfersPlayerSearch,
        TransfersTargets,
        TheBoardMain,
        Finances,
        CommercialOverview,
        HireAgentPopUp,
        // The card of staffID or playerID (the pop-up picks its own or the other club's card).
        StaffCard,
        PlayerCard,
        YouthPlayerCard,
        HintsAndTips,
        FriendlyBooking,
        YouthAcademy,
        ForceTactics,
        // The jobs screen's agent search (higherRated, preferredCountry).
        JobsAgentMode,
    };

    enum class Ending {
        // The same speaker's next message follows in the window, or the scheduler's next pop-up.
        Plain,
        // The window closes and `screen` comes in.
        OpenScreen,
        // Too few coins: the message stays up and the coins pop-up opens.
        CoinsShort,
        // A change of scene takes the window away.
        SceneChange,
    };

    struct Outcome {
        Ending ending = Ending::Plain;
        Screen screen = Screen::None;
        int32_t staffID = -1;
        int32_t playerID = -1;
        bool higherRated = false;
        bool preferredCountry = false;
    };

    // The action buttons' labels (term keys, or the literal "5%" and "10%"); none hides a button.
    // `previous` is kept where the table leaves the buttons as they were.
    static Labels ActionLabels(const TickerTapeEntry& entry, const host::Date& today);

    // Action button 0-3 pressed; an index outside them or a kind outside the table does nothing.
    static Outcome Accept(TickerTapeEntry& entry, int button);
    // The back button.
    static Outcome Decline(TickerTapeEntry& entry);

    // Whether `next` has the speaker of `current` (and can be shown in the same window).
    static bool CanSamePanelBeUsed(const TickerTapeEntry* current, TickerTapeEntry* next);

    // The object name of a screen opened by name; empty for the others.
    static const char* ScreenName(Screen screen);

    // The user leaves his club, sacked or resigned; his queued messages and mail go with it.
    static void LeaveClub(bool fired);

    // After a paid rehabilitation: the physiotherapist reports two days later while more than two
    // days of recovery are left.
    static void QueueRehabReport(const Player& player);

    // Praise or a demand for improvement after talking to the manager.
    static void DoPraisePerformance(TickerTapeEntry& entry);
    static void DoDemandImprovement(TickerTapeEntry& entry);

    // Answers given and follow-up messages queued by answers since the last reset.
    static int32_t AnswersGiven() { return s_answers; }
    static int32_t FollowUpsQueued() { return s_followUps; }
    static void HardReset();

private:
    static inline int32_t s_answers = 0;
    static inline int32_t s_followUps = 0;
    friend struct TickerFollowUp;
};
