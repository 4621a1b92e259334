/*
 * Holds one coin reward from the moment it is handed over until it is claimed or the pop-up is
 * destroyed. ShowReward stores it and asks for the panel, the manager's call fills in the texts,
 * and the claim pays the coins, closes and moves the queue on. The stored reward doubles as the
 * mark that payment is still due, which is what a claim and the teardown both test.
 */
#include "screens/services/RewardsPopUp.h"

#include "screens/markets/TalkView.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "messages/ShownPopUps.h"
#include "messages/TickerTapeList.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/RewardsList.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

ui::ScreenLayout MakeLayout()
{
    std::vector<ui::Part> parts{
        Label("titleText", At({0.5f, 0.5f}, {0, 250}, {1400, 110})),
        ui::MakePart(ui::PartKind::Image, "Reward Coin", At({0.5f, 0.5f}, {-220, 40}, {140, 140})).Sprite("IconStar").Style("Progress"),
        Label("rewardAmountText", At({0.5f, 0.5f}, {90, 40}, {460, 140})),
        Press("OnClaimReward", At({0.5f, 0.5f}, {0, -300}, {500, 110}), "ClaimReward"),
    };
    std::vector<ui::PartOverride> portrait{
        {"titleText", At({0.5f, 0.5f}, {0, 400}, {900, 110})},
        {"Reward Coin", At({0.5f, 0.5f}, {-200, 60}, {140, 140})},
        {"rewardAmountText", At({0.5f, 0.5f}, {90, 60}, {420, 140})},
        {"OnClaimReward", At({0.5f, 0.5f}, {0, -500}, {600, 120})},
    };
    return TalkView::TalkLayout("Rewards", std::move(parts), std::move(portrait), {"OnClaimReward"});
}

void EnableNav(bool enable)
{
    if (PanelManager* manager = PanelManager::Instance.Get()) manager->EnableNavButtons(enable);
}

} // namespace

const ui::ScreenLayout& RewardsPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void RewardsPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

RewardsPopUp* RewardsPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<RewardsPopUp>();
    built.Bind("OnClaimReward", [popUp] { popUp->OnClaimReward(); });
    popUp->m_layout = std::move(built);
    return popUp;
}

std::string RewardsPopUp::GetRewardTitle(Reward::RewardType type)
{
    const std::string term = Reward::GetRewardTitleTerm(type);
    // A type without a title term gets an empty title, with no localisation lookup.
    return term.empty() ? std::string() : host::Localisation::Get(term);
}

void RewardsPopUp::ShowReward(const ScreenRequest::Reward& reward)
{
    // The reward and both flags are set before BringIn, because the manager's call reads the
    // reward. The shared flag is therefore up from the request on, not just once the panel is
    // visible.
    showReward = reward;
    showingReward = true;
    ShownPopUps::showingReward = true;
    BringIn();
}

void RewardsPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Without a stored reward the texts and navigation stay as they are.
    if (!calledByManager || !showReward) return;
    EnableNav(false);
    TalkView::SetText(m_layout, "titleText", GetRewardTitle(showReward->reward.rewardtype));
    TalkView::SetText(m_layout, "rewardAmountText", std::to_string(showReward->coins));
}

void RewardsPopUp::OnClaimReward()
{
    // A second press finds the reward already reset and pays nothing.
    if (!showReward) return;
    if (TRVUser* user = World::CurrentUser()) user->AddCoins(showReward->coins, true);
    // Emptied before closing, so that a teardown following Dismiss does not hand a paid reward
    // back to the list.
    showReward.reset();
    Dismiss();
    EnableNav(true);
    showingReward = false;
    ShownPopUps::showingReward = false;
    TickerTapeList::ShowNextMessage();
}

void RewardsPopUp::OnDestroy()
{
    // Gone with its scene before the claim: the reward is shown again first, not lost.
    if (showReward) RewardsList::ReturnUnclaimed(showReward->reward);
    // The flag is shared, so it is lowered only if this pop-up raised it and has not yet closed
    // through a claim.
    if (showingReward) ShownPopUps::showingReward = false;
    showReward.reset();
    showingReward = false;
}

std::string RewardsPopUp::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }
