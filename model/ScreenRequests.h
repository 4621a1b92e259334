#pragma once

#include "model/Korvel_Enums.h"
#include "model/NewspaperData.h"
#include "model/SceneID.h"
#include "services/Reward.h"

#include <cstdint>
#include <deque>
#include <string>
#include <variant>

// What the game logic asks of the screens. The logic posts a request on the one channel; the
// screens serve it. Records are named by id, so a request kept for later never points at a record
// that a reset has destroyed.
namespace ScreenRequest {

// A warning pop-up; title and text are term keys or texts.
struct Warning {
    std::string title;
    std::string text;
    // The avatar seed of the face shown, -1 for none; isPlayer dresses it in the user's colours.
    int32_t avatar = -1;
    bool isPlayer = false;
    bool offerTierUpgrade = false;
    // The player or staff member the warning concerns, -1 for none.
    int32_t playerID = -1;
    int32_t staffID = -1;
};

// A phone call (callType a PhoneCallPopUp::PhoneCallType value); -1 where the call names nobody.
struct PhoneCall {
    int32_t callType = 0;
    int32_t staffCallerID = -1;
    int32_t playerID = -1;
    // The caller's number where the caller is no staff member (a sponsor).
    int32_t callerArg = -1;
    int32_t arg1 = 0;
    int32_t arg2 = 0;
    int32_t arg3 = 0;
    int32_t arg4 = 0;
};

// The pop-ups that the message scheduler hands the user one at a time (with PhoneCall above and the
// Awards panel below). A screen that opens one sets its flag in ShownPopUps (messages/) and clears
// it as it closes; a request no screen opens is over as soon as it is posted.

// A ticker-tape message to show: who speaks, what he says and the captions of its buttons (an
// empty caption: no such button).
struct TickerMessage {
    int32_t panelType = 0;
    std::string speaker;
    std::string speakerRole;
    std::string text;
    std::string backBtnText;
    std::string advanceBtnText;
    bool showInstQuit = false;
};

// A newspaper page (paper 0 or 1 of the scene) brought in with the headline it shows.
struct NewspaperPage {
    int32_t paper = 0;
    NewspaperData headline;
};

// The app-rating prompt.
struct RatingPrompt {};

// The next of the user's pending rewards, with the coins its claim pays (those the pop-up shows).
struct Reward {
    ::Reward reward;
    int32_t coins = 0;
};

// A short sound effect.
struct SoundEffect {
    Korvel_Enums::SFX effect = Korvel_Enums::SFX::buttonclick;
};

// The saving pop-up, which saves half a second later.
struct NotifiedSave {};

// A change of scene through the loading scene.
struct LoadScene {
    SceneID scene = SceneID::Hub;
};

// The screen turns to landscape (true) or portrait.
struct Orientation {
    bool landscape = true;
};

// The calendar strip is no longer shown (the world was reset under it).
struct CalendarStripCleared {};

// The start-up scene's corrupt-data pop-up with its restart button.
struct CorruptDataPopup {};

// A screen of the hub brought in.
enum class Panel { Awards, Processing, JobScreen, Fixtures, BuyCoins };
struct ShowPanel {
    Panel panel = Panel::Awards;
    // Awards: at once rather than after the current pop-ups; BuyCoins: the not-enough-coins text.
    bool flag = false;
};

// The user's loan offers changed under the loan offers screen (a loan made, a loan call over):
// an open screen rebuilds its rows.
struct RefreshLoanOffers {};

} // namespace ScreenRequest

using ScreenRequestVariant =
    std::variant<ScreenRequest::Warning, ScreenRequest::PhoneCall, ScreenRequest::NotifiedSave,
                 ScreenRequest::LoadScene, ScreenRequest::Orientation, ScreenRequest::CalendarStripCleared,
                 ScreenRequest::CorruptDataPopup, ScreenRequest::ShowPanel, ScreenRequest::TickerMessage,
                 ScreenRequest::NewspaperPage, ScreenRequest::RatingPrompt, ScreenRequest::Reward,
                 ScreenRequest::SoundEffect, ScreenRequest::RefreshLoanOffers>;

// The screens' side of the channel: it serves the requests and answers what the day loop asks of
// the screens.
class ScreenRequestServer {
public:
    virtual ~ScreenRequestServer() = default;
    virtual void Serve(const ScreenRequestVariant& request) = 0;
    // The hub's calendar strip is up (the loop waits for its animation).
    virtual bool CalendarStripActive() { return false; }
    // A notified save asked for has not been written yet.
    virtual bool NotifiedSavePending() { return false; }
    // The scene can show the scheduler's ticker-tape messages and headlines (else they wait).
    virtual bool HasMessagePopUp() { return true; }
    // A reward pop-up is open: the badge and achievement one (badge), or either (the coin one waits
    // for both).
    virtual bool RewardPopUpOpen(bool /*badge*/) { return false; }
    // The coin reward pop-up exists and is idle, no notice over it: a reward queued for now is shown
    // at once.
    virtual bool RewardPopUpReady() { return false; }
    // The scene has the app-rating pop-up.
    virtual bool HasRatingPopUp() { return true; }
};

// The one channel from the logic to the screens. With no server installed (headless runs, tests)
// the requests are recorded, the most recent ones kept.
class ScreenRequests {
public:
    static constexpr size_t MaxRecorded = 4096;

    static void Post(ScreenRequestVariant request);
    // Keeps a request as the channel does with no server (for a server that serves only some).
    static void Record(ScreenRequestVariant request);
    // nullptr: back to recording.
    static void SetServer(ScreenRequestServer* server) { s_server = server; }
    static ScreenRequestServer* Server() { return s_server; }

    static bool CalendarStripActive() { return s_server && s_server->CalendarStripActive(); }
    static bool NotifiedSavePending() { return s_server && s_server->NotifiedSavePending(); }
    static bool HasMessagePopUp() { return !s_server || s_server->HasMessagePopUp(); }
    static bool RewardPopUpOpen(bool badge) { return s_server && s_server->RewardPopUpOpen(badge); }
    static bool RewardPopUpReady() { return s_server && s_server->RewardPopUpReady(); }
    static bool HasRatingPopUp() { return !s_server || s_server->HasRatingPopUp(); }

    static const std::deque<ScreenRequestVariant>& Recorded() { return s_recorded; }
    // The recorded requests of one kind, oldest first.
    template <typename T>
    static std::deque<T> RecordedOf()
    {
        std::deque<T> found;
        for (const ScreenRequestVariant& request : s_recorded)
            if (const T* typed = std::get_if<T>(&request)) found.push_back(*typed);
        return found;
    }
    static void HardReset();

private:
    static inline ScreenRequestServer* s_server = nullptr;
    static inline std::deque<ScreenRequestVariant> s_recorded;
};
