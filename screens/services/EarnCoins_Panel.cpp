/*
 * Offers ways to earn coins: two shares, a rewarded video and a link to the social page. Create
 * builds one layout for both orientations and hands it to the panel, which reaches its widgets by
 * part name through m_layout from then on. While the panel is up it listens to
 * SocialManager::RewardsUpdated, and UpdateActiveButtons hides a share whose reward flag is set.
 * The shares go through the social manager, while the video is left to its own AdButton component.
 */
#include "screens/services/EarnCoins_Panel.h"

#include "screens/markets/TalkView.h"
#include "screens/services/AdButton.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/core/Platform.h"
#include "host/ui/Text.h"
#include "services/CommunityLinks.h"
#include "services/SocialManager.h"

namespace {

using TalkView::Label;
using TalkView::Press;
using ui::At;

// Falls back to the constant when no social manager exists, so the label still has an amount to
// show.
int32_t GameShareReward()
{
    return SocialManager::Instance ? SocialManager::Instance->TweetGameReward : SocialManager::kTweetGameReward;
}

ui::ScreenLayout MakeLayout()
{
    // Each row pairs a button with its amount, given as centre and size. The button at x -200, 600
    // wide, ends at 100, and the amount at x 300, 300 wide, starts at 150, which leaves a gap of
    // 50.
    std::vector<ui::Part> parts{
        Label("Earn Coins Title", At({0.5f, 0.5f}, {0, 300}, {1400, 110})),
        Press("FBShareButton", At({0.5f, 0.5f}, {-200, 140}, {600, 110}), "EarnCoinsShareLink", "ButtonBlue"),
        Label("FBShareReward", At({0.5f, 0.5f}, {300, 140}, {300, 110})),
        Press("TwitterShareButton", At({0.5f, 0.5f}, {-200, 0}, {600, 110}), "EarnCoinsShareGame", "ButtonBlue"),
        Label("TwitterShareReward", At({0.5f, 0.5f}, {300, 0}, {300, 110})),
        Press("Earn Coins Video", At({0.5f, 0.5f}, {-200, -140}, {600, 110}), "EarnCoinsWatchVideo", "ButtonGold"),
        Label("Earn Coins Video Amount", At({0.5f, 0.5f}, {300, -140}, {300, 110})),
        Press("FBLikeButton", At({0.5f, 0.5f}, {-280, -320}, {500, 110}), "EarnCoinsLikePage", "ButtonBlue"),
        Press("Earn Coins Close", At({0.5f, 0.5f}, {280, -320}, {500, 110}), "ButtonOkay", "ButtonBlue"),
    };
    // Portrait moves every part listed above, matched by name. Rows are narrower here: the button
    // ends at -130 + 280 = 150 and the amount starts at 300 - 120 = 180.
    std::vector<ui::PartOverride> portrait{
        {"Earn Coins Title", At({0.5f, 0.5f}, {0, 420}, {900, 110})},
        {"FBShareButton", At({0.5f, 0.5f}, {-130, 200}, {560, 110})},
        {"FBShareReward", At({0.5f, 0.5f}, {300, 200}, {240, 110})},
        {"TwitterShareButton", At({0.5f, 0.5f}, {-130, 50}, {560, 110})},
        {"TwitterShareReward", At({0.5f, 0.5f}, {300, 50}, {240, 110})},
        {"Earn Coins Video", At({0.5f, 0.5f}, {-130, -100}, {560, 110})},
        {"Earn Coins Video Amount", At({0.5f, 0.5f}, {300, -100}, {240, 110})},
        {"FBLikeButton", At({0.5f, 0.5f}, {0, -300}, {600, 120})},
        {"Earn Coins Close", At({0.5f, 0.5f}, {0, -500}, {600, 120})},
    };
    return TalkView::TalkLayout("Earn Coins", std::move(parts), std::move(portrait),
                                {"FBShareButton", "TwitterShareButton", "Earn Coins Video", "FBLikeButton", "Earn Coins Close"});
}

} // namespace

const ui::ScreenLayout& EarnCoins_Panel::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void EarnCoins_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

EarnCoins_Panel* EarnCoins_Panel::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* panel = built.root()->AddComponent<EarnCoins_Panel>();
    built.Bind("FBShareButton", [panel] { panel->FBShare(); });
    built.Bind("TwitterShareButton", [panel] { panel->TwitterShare(); });
    built.Bind("FBLikeButton", [panel] { panel->FBLike(); });
    built.Bind("Earn Coins Close", [panel] { panel->Dismiss(); });
    // The video's button asks for its video itself.
    auto* video = built.Find("Earn Coins Video")->AddComponent<AdButton>();
    video->amount = built.Get<host::Text>("Earn Coins Video Amount");
    TalkView::SetText(built, "Earn Coins Title", host::Localisation::Get("FreeCoins"));
    // Has to follow the last use of built, which is emptied by the move. The handlers above
    // capture only the panel, so they are not affected.
    panel->m_layout = std::move(built);
    return panel;
}

void EarnCoins_Panel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // A shared page pays nothing, so it shows no amount; the shared game shows what it pays.
    TalkView::SetText(m_layout, "FBShareReward", "");
    TalkView::SetText(m_layout, "TwitterShareReward", std::to_string(GameShareReward()));
    // Runs before the buttons are set, so that UpdateActiveButtons below reads the reward flags as
    // this call leaves them.
    SocialManager::CheckDate();
    // The guard keeps a second BringIn without a Dismiss between from subscribing twice and
    // overwriting the first token, which could then no longer be unsubscribed.
    if (!m_listening) m_rewardsToken = SocialManager::RewardsUpdated.Subscribe([this] { UpdateActiveButtons(); });
    m_listening = true;
    UpdateActiveButtons();
}

void EarnCoins_Panel::Dismiss(bool calledByManager)
{
    BasePanel::Dismiss(calledByManager);
    StopListening();
}

// Covers a panel destroyed while still up: the subscription captures this and must not outlive it.
void EarnCoins_Panel::OnDestroy() { StopListening(); }

void EarnCoins_Panel::StopListening()
{
    // Makes a repeated call harmless: after a Dismiss, OnDestroy finds the flag false and does not
    // unsubscribe the same token again.
    if (m_listening) SocialManager::RewardsUpdated.Unsubscribe(m_rewardsToken);
    m_listening = false;
}

void EarnCoins_Panel::UpdateActiveButtons()
{
    // The flags are static, so this works without a social manager instance. An amount is hidden
    // along with its button.
    TalkView::Show(m_layout, "FBShareButton", !SocialManager::s_receivedFBShareReward);
    TalkView::Show(m_layout, "FBShareReward", !SocialManager::s_receivedFBShareReward);
    TalkView::Show(m_layout, "TwitterShareButton", !SocialManager::s_receivedTwitterShareReward);
    TalkView::Show(m_layout, "TwitterShareReward", !SocialManager::s_receivedTwitterShareReward);
}

void EarnCoins_Panel::FBShare()
{
    if (SocialManager::Instance) SocialManager::Instance->FacebookShareLink(SocialManager::kGamePage);
    else host::Log::Warning("Earn coins: no social manager in this run");
}

void EarnCoins_Panel::TwitterShare()
{
    if (SocialManager::Instance) SocialManager::Instance->Tweet();
    else host::Log::Warning("Earn coins: no social manager in this run");
}

// Goes straight to the platform, so unlike the shares it needs no social manager.
void EarnCoins_Panel::FBLike() { host::Platform::Current().OpenLink(CommunityLinks::kSocialPage); }

bool EarnCoins_Panel::Shows(std::string_view part) const { return TalkView::Shown(m_layout, part); }

std::string EarnCoins_Panel::TextOf(std::string_view part) const { return TalkView::TextOf(m_layout, part); }
