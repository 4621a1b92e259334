/*
 * Shows one won reward at a time, a coaching badge, a trophy or an achievement, in a window that
 * stays up until it is claimed. ShowReward stores the reward and raises two flags, one in this
 * window and one shared through ShownPopUps; the manager's BringIn then locks the navigation
 * buttons and fills in the parts for that reward type. Claiming undoes all of this and asks the
 * ticker list for its next message. The award groups overlap in the layout, so each fill first
 * hides the ones it does not use.
 */
#include "screens/services/BadgeAchievementRewardPopUp.h"

#include "screens/markets/TalkView.h"
#include "screens/services/AchievementPanel.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "competitions/CompetitionManager.h"
#include "competitions/League.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/Staff.h"
#include "services/AchievementManager.h"

#include <array>
#include <stdexcept>

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;
using ui::MakePart;
using ui::PartKind;
using RewardKind = AchievementManager::AchievementRewardType;

// These must match the group names in MakeLayout: ShowOnly walks this list, so a group left out of
// it would never be hidden.
const std::array<const char*, 5> kGroups = {"achievementAward", "coinAward", "tacticalAward", "badgeAward", "trophyAward"};

ui::Part Group(const char* name, host::Vector2 position, std::vector<ui::Part> children)
{
    return MakePart(PartKind::Rect, name, At({0.5f, 0.5f}, position, {1200, 300})).Children(std::move(children));
}

ui::ScreenLayout MakeLayout()
{
    // Coin and tactical awards share one position, as do badge and trophy, because no fill shows
    // both of a pair. The achievement group sits higher, leaving room for a coin or tactical award
    // beneath it.
    std::vector<ui::Part> parts{
        Label("title", At({0.5f, 0.5f}, {0, 300}, {1400, 110})),
        Group("achievementAward", {0, 140}, {MakePart(PartKind::Image, "Achievement Icon", At({0.5f, 0.5f}, {0, 0}, {160, 160})).Sprite("IconBall").Style("Progress")}),
        Group("coinAward", {0, -80}, {MakePart(PartKind::Image, "Coin Award Icon", At({0.5f, 0.5f}, {-200, 0}, {120, 120})).Sprite("IconStar").Style("Progress"),
                                      Label("coinAwardAmount", At({0.5f, 0.5f}, {90, 0}, {420, 120}))}),
        Group("tacticalAward", {0, -80}, {Label("tacticalAwardAmount", At({0.5f, 0.5f}, {0, 0}, {800, 120}))}),
        Group("badgeAward", {0, 40}, {MakePart(PartKind::Image, "Badge Award Icon", At({0.5f, 0.5f}, {0, 60}, {160, 160})).Sprite("IconStar").Style("Progress"),
                                      Label("badgeName", At({0.5f, 0.5f}, {0, -100}, {1000, 100}))}),
        Group("trophyAward", {0, 40}, {MakePart(PartKind::Image, "trophyImage", At({0.5f, 0.5f}, {0, 60}, {180, 220})),
                                       Label("trophyName", At({0.5f, 0.5f}, {0, -120}, {1000, 100}))}),
        Press("OnClaimReward", At({0.5f, 0.5f}, {0, -320}, {500, 110}), "ClaimReward"),
    };
    // The group overrides are read from `parts`, so they have to be collected before `parts` is
    // moved into TalkLayout. A group 1200 by 300 becomes 900 by 300 at the same position.
    std::vector<ui::PartOverride> portrait{
        {"title", At({0.5f, 0.5f}, {0, 420}, {900, 110})},
        {"OnClaimReward", At({0.5f, 0.5f}, {0, -500}, {600, 120})},
    };
    // The groups keep their heights, narrower.
    for (const ui::Part& part : parts)
        if (part.kind == PartKind::Rect) portrait.push_back({part.name, At({0.5f, 0.5f}, part.place.position, {900, 300})});
    return TalkView::TalkLayout("BadgeAchievementReward", std::move(parts), std::move(portrait), {"OnClaimReward"});
}

void EnableNav(bool enable)
{
    // Does nothing while no panel manager exists.
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(enable);
}

// The league or play-offs of that id first, then any competition of it; none for an unknown id.
struct TrophyOf {
    Country country = Country::Max;
    bool league = false;
    int32_t tier = 0;
};
std::optional<TrophyOf> FindTrophy(const std::string& id)
{
    // These three ids are answered without a lookup and carry Country::Max in place of a country:
    // "UEFA_2" gives tier 2 with league false.
    if (id == "UEFA_1" || id == "UEFA_2" || id == "COPA_1")
        return TrophyOf{Country::Max, false, id == "UEFA_1" ? 1 : id == "UEFA_2" ? 2 : 3};
    // A play-off id yields its league's country and tier with league true. The general lookup
    // below would report league false, so this loop has to come first.
    for (const auto& league : CompetitionManager::Leagues)
        if (league && (league->_compID == id || league->_playoffID == id)) return TrophyOf{league->_country, true, league->_tier};
    // A lookup that throws counts as not found, just like one that returns null.
    try {
        const auto competition = CompetitionManager::GetCompetition(id);
        if (competition) return TrophyOf{competition->_country, false, competition->_tier};
    } catch (const std::exception&) {
    }
    return std::nullopt;
}

} // namespace

const ui::ScreenLayout& BadgeAchievementRewardPopUp::Layout()
{
    // Built on the first call and kept for the rest of the run, so Register and Create work from
    // the same layout.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void BadgeAchievementRewardPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

BadgeAchievementRewardPopUp* BadgeAchievementRewardPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<BadgeAchievementRewardPopUp>();
    // The handler captures the pop-up, not `built`, so moving `built` into the member afterwards
    // does not affect it.
    built.Bind("OnClaimReward", [popUp] { popUp->OnClaimReward(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

// Reads the shared flag, not this window's own showingReward.
bool BadgeAchievementRewardPopUp::IsShowingMsg() { return ShownPopUps::showingBadgeReward; }

void BadgeAchievementRewardPopUp::ShowReward(const ScreenRequest::Reward& reward)
{
    // Reward and flags are set before BringIn, since the manager's call, which needs the reward,
    // may come from within it.
    showReward = reward.reward;
    showingReward = true;
    ShownPopUps::showingBadgeReward = true;
    BringIn();
}

void BadgeAchievementRewardPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only the manager's call fills the window. After a claim the reward is empty, so a later call
    // leaves the navigation buttons alone.
    if (!calledByManager || !showReward) return;
    EnableNav(false);
    switch (showReward->rewardtype) {
    case Reward::RewardType::Badge: FillBadge(*showReward); break;
    case Reward::RewardType::Trophy: FillTrophy(*showReward); break;
    case Reward::RewardType::Achievement: FillAchievement(*showReward); break;
    default: break;
    }
}

void BadgeAchievementRewardPopUp::ShowOnly(std::string_view group)
{
    // Compares text, not pointers; a name outside the list hides all five groups.
    for (const char* name : kGroups) TalkView::Show(m_layout, name, group == name);
}

void BadgeAchievementRewardPopUp::FillBadge(const Reward& reward)
{
    ShowOnly("badgeAward");
    TalkView::SetText(m_layout, "title", "");
    // For a badge extraRewardInfo is a coaching level, turned into a text key and then localised;
    // for an achievement the same field holds the achievement's number.
    TalkView::SetText(m_layout, "badgeName", host::Localisation::Get(Staff::GetCoachingStringForLevel(reward.extraRewardInfo)));
}

void BadgeAchievementRewardPopUp::FillTrophy(const Reward& reward)
{
    ShowOnly("trophyAward");
    TalkView::SetText(m_layout, "title", "");
    const std::optional<TrophyOf> trophy = FindTrophy(reward.extraRewardInfoString);
    // An unknown id ends here, before the name and image are touched.
    if (!trophy) {
        host::Log::Warning("Competition not found");
        return;
    }
    TalkView::SetText(m_layout, "trophyName", CompetitionManager::GetCompetitionName(reward.extraRewardInfoString));
    auto* image = m_layout.Get<host::Image>("trophyImage");
    if (image && AvatarManager::Instance) AvatarManager::Instance->SetTrophy(trophy->country, trophy->league, trophy->tier, *image, nullptr);
}

void BadgeAchievementRewardPopUp::FillAchievement(const Reward& reward)
{
    ShowOnly("achievementAward");
    const auto achievement = static_cast<AchievementManager::Achievement>(reward.extraRewardInfo);
    TalkView::SetText(m_layout, "title", AchievementManager::GetAchievementWonString(achievement));
    const RewardKind kind = AchievementManager::GetAchievementRewardType(achievement);
    const float amount = AchievementManager::GetAchievementRewardAmount(achievement);
    // ShowOnly has just hidden both award groups, so at most one comes back; a reward of any other
    // kind shows the achievement alone.
    TalkView::Show(m_layout, "tacticalAward", kind == RewardKind::Tactical);
    TalkView::Show(m_layout, "coinAward", kind == RewardKind::Coins);
    if (kind == RewardKind::Tactical) TalkView::SetText(m_layout, "tacticalAwardAmount", AchievementEntry::TacticalText(amount));
    // The cast drops any fraction, so 50.0 reads "50" and not "50.000000".
    if (kind == RewardKind::Coins) TalkView::SetText(m_layout, "coinAwardAmount", std::to_string(static_cast<int32_t>(amount)));
}

void BadgeAchievementRewardPopUp::OnClaimReward()
{
    // The reward goes first and both flags are lowered before the next message is requested, so by
    // then IsShowingMsg already answers false.
    showReward.reset();
    Dismiss();
    EnableNav(true);
    showingReward = false;
    ShownPopUps::showingBadgeReward = false;
    TickerTapeList::ShowNextMessage();
}

void BadgeAchievementRewardPopUp::OnDestroy()
{
    // The shared flag is lowered only if this window raised it and has not been claimed, so
    // destroying an idle window leaves another's flag standing.
    if (showingReward) ShownPopUps::showingBadgeReward = false;
    showReward.reset();
    showingReward = false;
}

std::string BadgeAchievementRewardPopUp::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }

bool BadgeAchievementRewardPopUp::Shows(std::string_view group) const { return TalkView::Shown(m_layout, group); }
