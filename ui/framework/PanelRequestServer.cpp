/*
 * Takes the game logic's screen requests and turns them into calls on the scene's PanelManager, or
 * hands them on when nothing here takes them. Serve is the way in: the strip hook and sounds come
 * first because they need no manager, then a chain of helpers in which the first true ends the
 * search, then a branch on the request's kind. The helpers look their screens up for each request,
 * so no screen pointer is kept from one scene to the next. The queries at the end read the same
 * manager and the ShownPopUps flags, and some also ask the fallback server.
 */
#include "ui/framework/PanelRequestServer.h"

#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/SoundManager.h"
#include "ui/framework/StandInMessagePopUp.h"
#include "screens/media/Newspaper_Panel.h"

#include "messages/ShownPopUps.h"
#include "model/World.h"

namespace ui {

namespace {

PanelRequestServer s_server;

void ServeWarning(PanelManager& manager, const ScreenRequest::Warning& w)
{
    // A player wins over a staff member, and a negative ID means no such subject: playerID -1 with
    // staffID 7 takes the staff form, and -1 for both takes the plain one.
    if (w.playerID >= 0)
        manager.ShowWarning(w.title, w.text, w.avatar, w.isPlayer, w.offerTierUpgrade, World::PlayerByID(w.playerID));
    else if (w.staffID >= 0)
        manager.ShowWarning(w.title, w.text, w.avatar, w.isPlayer, w.offerTierUpgrade, World::StaffByID(w.staffID));
    else
        manager.ShowWarning(w.title, w.text, w.avatar, w.isPlayer, w.offerTierUpgrade);
}

void ServeCall(PanelManager& manager, const ScreenRequest::PhoneCall& c)
{
    // One known ID is enough for this form; the other, possibly -1, still goes through its lookup.
    // callerArg counts only when both IDs are negative, and the last form drops arg1 to arg4.
    if (c.staffCallerID >= 0 || c.playerID >= 0)
        manager.StartPhoneCall(c.callType, World::StaffByID(c.staffCallerID), World::PlayerByID(c.playerID), c.arg1, c.arg2,
                               c.arg3, c.arg4);
    else if (c.callerArg >= 0)
        manager.StartPhoneCall(c.callType, c.callerArg, c.arg1, c.arg2, c.arg3, c.arg4);
    else
        manager.StartPhoneCall(c.callType);
}

void ServePanel(PanelManager& manager, const ScreenRequest::ShowPanel& p)
{
    // There is no default: a value outside these cases shows nothing, yet the request counts as
    // served and is not passed on.
    switch (p.panel) {
    case ScreenRequest::Panel::Awards: manager.ShowAwardsPanel(p.flag); break;
    case ScreenRequest::Panel::Processing: manager.ShowProcessingPanel(); break;
    case ScreenRequest::Panel::JobScreen:
        // Posted by the loss of a job, with whether he was sacked.
        manager.ShowJobScreenPanel();
        manager.ShowNoClubMessage(p.flag);
        break;
    case ScreenRequest::Panel::Fixtures: manager.ShowFixtures(); break;
    case ScreenRequest::Panel::BuyCoins: manager.ShowBuyCoinsPanel(p.flag); break;
    }
}

bool ServeTicker(PanelManager& manager, const ScreenRequestVariant& request)
{
    const auto* message = std::get_if<ScreenRequest::TickerMessage>(&request);
    auto* popUp = dynamic_cast<TickerTapeScreen*>(manager.GetTickerTapePopUp());
    // A false from the pop-up itself also leaves the message to ServeNotice, just as a missing
    // pop-up does.
    return message && popUp && popUp->ShowTickerMessage(*message);
}

// A page on the paper the logic chose; a scene without that paper leaves it to the notice.
bool ServePaper(PanelManager& manager, const ScreenRequestVariant& request)
{
    const auto* page = std::get_if<ScreenRequest::NewspaperPage>(&request);
    if (!page) return false;
    const std::vector<BasePanel*>& papers = manager.GetNewsPapers();
    // The sign is tested before the cast, since a negative index would turn into a huge size_t.
    // With 3 papers, 0 to 2 pass and 3 is refused.
    if (page->paper < 0 || static_cast<size_t>(page->paper) >= papers.size()) return false;
    auto* paper = dynamic_cast<Newspaper_Panel*>(papers[static_cast<size_t>(page->paper)]);
    return paper && paper->ShowPage();
}

// A coin reward to its pop-up, a badge, achievement or trophy to the badge pop-up; a scene
// without that pop-up shows it on the notice.
bool ServeReward(PanelManager& manager, const ScreenRequestVariant& request)
{
    const auto* reward = std::get_if<ScreenRequest::Reward>(&request);
    if (!reward) return false;
    BasePanel* screen = Reward::ShownByBadgePopUp(reward->reward.rewardtype) ? manager.GetBadgeAchievementRewardsPopUp()
                                                                              : manager.GetRewardsPopUp();
    // The cast of a null screen gives null, so one test covers both a missing pop-up and one
    // without the interface.
    auto* popUp = dynamic_cast<RewardScreen*>(screen);
    if (!popUp) return false;
    popUp->ShowReward(*reward);
    return true;
}

// The rating question to the scene's rating pop-up, through its group: its ways out hide it there,
// and a pop-up its group never showed would stay on the screen, asking again and again.
bool ServeRating(PanelManager& manager, const ScreenRequestVariant& request)
{
    if (!std::holds_alternative<ScreenRequest::RatingPrompt>(request)) return false;
    BasePanel* popUp = manager.GetRateAppPopUp();
    if (!popUp) return false;
    popUp->BringIn();
    return true;
}

// The scheduler's pop-ups whose own screens do not exist yet: the stand-in notice shows them.
bool ServeNotice(PanelManager& manager, const ScreenRequestVariant& request)
{
    // These four kinds alone may end on the notice; any other kind returns false and so reaches
    // the branches in Serve.
    const bool scheduled = std::holds_alternative<ScreenRequest::TickerMessage>(request) ||
                           std::holds_alternative<ScreenRequest::NewspaperPage>(request) ||
                           std::holds_alternative<ScreenRequest::RatingPrompt>(request) ||
                           std::holds_alternative<ScreenRequest::Reward>(request);
    if (!scheduled) return false;
    auto* notice = dynamic_cast<StandInMessagePopUp*>(manager.GetMessagePopUp());
    if (!notice) return false;
    notice->Show(request);
    return true;
}

// Only an open screen rebuilds: a closed one rebuilds as it is brought in.
void RefreshLoanOffers(PanelManager& manager)
{
    BasePanel* panel = manager.GetLoanOffersPanel();
    auto* screen = dynamic_cast<LoanOffersScreen*>(panel);
    // A non-null screen implies a non-null panel, so the first test also guards the IsActive call.
    if (screen && panel->IsActive()) screen->RefreshPanel();
}

bool PlaySound(const ScreenRequestVariant& request)
{
    const auto* sound = std::get_if<ScreenRequest::SoundEffect>(&request);
    SoundManager* player = SoundManager::Get();
    // Without a sound manager a sound request is not taken, and Serve goes on to pass it to the
    // fallback.
    if (!sound || !player) return false;
    player->PlaySoundEffect(sound->effect, false);
    return true;
}

} // namespace

void PanelRequestServer::Install()
{
    ScreenRequestServer* current = ScreenRequests::Server();
    // A second Install finds s_server already in place; storing it as its own fallback would make
    // PassOn call Serve without end.
    if (current != &s_server) s_server.m_fallback = current;
    ScreenRequests::SetServer(&s_server);
}

void PanelRequestServer::Uninstall()
{
    // A server set on top of this one since stays in place; the fallback is forgotten either way.
    if (ScreenRequests::Server() == &s_server) ScreenRequests::SetServer(s_server.m_fallback);
    s_server.m_fallback = nullptr;
}

void PanelRequestServer::PassOn(const ScreenRequestVariant& request)
{
    if (m_fallback) m_fallback->Serve(request);
    else ScreenRequests::Record(request);
}

void PanelRequestServer::Serve(const ScreenRequestVariant& request)
{
    // No return here: the request goes on down to PassOn, so the fallback hears of the reset too.
    if (std::holds_alternative<ScreenRequest::CalendarStripCleared>(request) && s_strip.clearActive) s_strip.clearActive();
    // Comes before the manager lookup, so sounds also play between scenes.
    if (PlaySound(request)) return;
    PanelManager* manager = PanelManager::Instance.Get();
    if (!manager) {
        // Awards asked for while no scene can show them are kept for the scene that can.
        if (const auto* panel = std::get_if<ScreenRequest::ShowPanel>(&request);
            panel && panel->panel == ScreenRequest::Panel::Awards)
            ShownPopUps::awardsPending = true;
        PassOn(request);
        return;
    }
    // ServeNotice must stay last, as it would take all four scheduled kinds from their own
    // screens. A page for paper 4 in a scene with 2 papers fails ServePaper and the next two, then
    // goes to the notice.
    if (ServeTicker(*manager, request) || ServePaper(*manager, request) || ServeReward(*manager, request) ||
        ServeRating(*manager, request) || ServeNotice(*manager, request))
        return;
    // A kind matched here is finished even if its screen is absent or closed; PassOn gets what no
    // branch names, and scheduled requests that even the notice could not show.
    if (const auto* warning = std::get_if<ScreenRequest::Warning>(&request)) ServeWarning(*manager, *warning);
    else if (const auto* call = std::get_if<ScreenRequest::PhoneCall>(&request)) ServeCall(*manager, *call);
    else if (std::holds_alternative<ScreenRequest::NotifiedSave>(request)) PanelManager::DoNotifiedSave();
    else if (const auto* panel = std::get_if<ScreenRequest::ShowPanel>(&request)) ServePanel(*manager, *panel);
    else if (std::holds_alternative<ScreenRequest::RefreshLoanOffers>(request)) RefreshLoanOffers(*manager);
    else PassOn(request);
}

bool PanelRequestServer::CalendarStripActive()
{
    // An unset hook counts as a strip that is not up, and the fallback is asked only then or when
    // the hook says no.
    return (s_strip.isActive && s_strip.isActive()) || (m_fallback && m_fallback->CalendarStripActive());
}

bool PanelRequestServer::RewardPopUpOpen(bool badge)
{
    const bool open = badge ? ShownPopUps::showingBadgeReward : ShownPopUps::AnyRewardShown();
    return open || (m_fallback && m_fallback->RewardPopUpOpen(badge));
}

bool PanelRequestServer::RewardPopUpReady()
{
    PanelManager* manager = PanelManager::Instance.Get();
    // The fallback has no say here: without a manager the answer is false. A reward or a notice
    // already on show also makes it false.
    return manager && manager->GetRewardsPopUp() && !ShownPopUps::showingReward && !ShownPopUps::showingNotice;
}

bool PanelRequestServer::HasMessagePopUp()
{
    // Between scenes the messages wait for the next scene's pop-up.
    PanelManager* manager = PanelManager::Instance.Get();
    // Either pop-up will do, since a ticker message that its own pop-up does not take goes to the
    // message pop-up.
    return manager && (manager->GetMessagePopUp() || manager->GetTickerTapePopUp());
}

bool PanelRequestServer::HasRatingPopUp()
{
    PanelManager* manager = PanelManager::Instance.Get();
    return manager && manager->GetRateAppPopUp();
}

bool PanelRequestServer::NotifiedSavePending()
{
    return PanelManager::NotifiedSavePending() || (m_fallback && m_fallback->NotifiedSavePending());
}

} // namespace ui
