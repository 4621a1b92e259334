/*
 * Fills a scrolling screen with one row per achievement and pays out a completed one's reward when
 * its claim button is pressed. BringIn rebuilds the rows as not completed and asks
 * AchievementManager for the records, which are matched to rows by id when they arrive. Whether a
 * reward was paid is kept on the user in achievementAwardGiven, while a row's rewardClaimed only
 * tells Dismiss that a save is due. SetAchievement has to run before SetCompleted, which relies on
 * the reward type it stores.
 */
#include "screens/services/AchievementPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/ObjectRef.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "host/ui/Mask.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/RewardsList.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScrollList.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"

#include <sstream>

namespace {

using ClubScreenParts::SetShown;
using ClubScreenParts::SetText;
using RewardKind = AchievementManager::AchievementRewardType;
using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// The reward text and the coin with its count share one column, in landscape 0.67 to 0.82 with the
// coin ending at 0.71. This works because SetAchievement fills only the one that fits the reward.
ui::ScreenLayout MakeRowLayout(bool landscape)
{
    const ui::Placement place = ui::ListRow(landscape ? 96.0f : 130.0f);
    const float textRight = landscape ? 0.66f : 0.6f;
    ui::ScreenLayout layout;
    layout.name = landscape ? "AchievementEntry" : "AchievementEntryPort";
    layout.root = MakePart(PartKind::Image, "Achievement Row", place).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Image, "Achievement Row Icon", Between({0.01f, 0.15f}, {0.06f, 0.85f})).Sprite("IconBall").Style("Progress"),
        MakePart(PartKind::Text, "Achievement Row Text", Between({0.08f, 0.05f}, {textRight, 0.95f})).Style("Body"),
        MakePart(PartKind::Text, "Achievement Row Reward", Between({textRight + 0.01f, 0.1f}, {0.82f, 0.9f})).Style("Body"),
        MakePart(PartKind::Image, "Achievement Row Coin", Between({textRight + 0.01f, 0.2f}, {textRight + 0.05f, 0.8f})).Sprite("IconStar").Style("Progress"),
        MakePart(PartKind::Text, "Achievement Row Coins", Between({textRight + 0.06f, 0.1f}, {0.82f, 0.9f})).Style("Body"),
        MakePart(PartKind::Button, "Achievement Row Claim", Between({0.83f, 0.15f}, {0.99f, 0.85f})).Term("ClaimReward").Sprite("RoundedPanel").Style("ButtonGold"),
    });
    layout.handlers = {"Achievement Row Claim"};
    return layout;
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a gap of 0.01 between the top bar and the list.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.01f;
    ui::ScreenLayout layout;
    layout.name = landscape ? "AchievementPanel" : "AchievementPanelPort";
    layout.root = MakePart(PartKind::Image, "Achievements", ui::Fill()).Style("Backdrop").Children({
        ClubScreenParts::TopBar("Achievements", "Achievements", landscape),
        MakePart(PartKind::Rect, "Achievement List", Between({0.01f, 0.01f}, {0.99f, top})),
    });
    // This button is not among the parts listed here, nor is the badge that Create looks up; both
    // have to come from TopBar.
    layout.handlers = {"Achievements Back"};
    return layout;
}

// May be null, so callers check it before use.
TRVUser* User() { return World::CurrentUser(); }

} // namespace

// The stream drops trailing zeros: 5 gives "Tactical +5" and 2.5 gives "Tactical +2.5", where
// std::to_string would write "5.000000".
std::string AchievementEntry::TacticalText(float amount)
{
    std::ostringstream out;
    out << "Tactical +" << amount;
    return out.str();
}

// Both orientations are built on the first call and then shared by all rows.
const ui::ScreenLayout& AchievementEntry::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeRowLayout(true);
    static const ui::ScreenLayout tall = MakeRowLayout(false);
    return landscape ? wide : tall;
}

// The index only names the objects; which achievement the row stands for is set by SetAchievement.
AchievementEntry* AchievementEntry::Create(host::GameObject* parent, int index, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    auto* row = built.root()->AddComponent<AchievementEntry>();
    row->howToObtain = built.Get<host::Text>("Achievement Row Text");
    row->standardRewardText = built.Get<host::Text>("Achievement Row Reward");
    row->coinRewardText = built.Get<host::Text>("Achievement Row Coins");
    row->coin = built.Find("Achievement Row Coin");
    row->rewardButton = built.Get<host::Button>("Achievement Row Claim");
    // Despite its name this is the background of the whole row, which ShowDone colours green.
    row->btnImage = built.root()->GetComponent<host::Image>();
    built.Bind("Achievement Row Claim", [row] { row->OnRewardClaimed(); });
    // Rows come from one layout with the same names; row 3 becomes "Achievement 3" with the button
    // "Claim 3", so they can be told apart.
    built.root()->SetName("Achievement " + std::to_string(index));
    built.Find("Achievement Row Claim")->SetName("Claim " + std::to_string(index));
    FitTexts(built.root());
    return row;
}

// Puts the row in its not completed state: white background, claim button off, and the text on how
// to obtain it. SetCompleted changes this once the records are in.
void AchievementEntry::SetAchievement(int32_t value)
{
    if (btnImage) btnImage->SetColor(host::Color(1, 1, 1, 1));
    achievement = value;
    const auto a = static_cast<AchievementManager::Achievement>(value);
    rewardType = AchievementManager::GetAchievementRewardType(a);
    rewardAmount = AchievementManager::GetAchievementRewardAmount(a);
    completed = false;
    rewardClaimed = false;
    if (rewardButton) rewardButton->SetInteractable(false);
    SetText(howToObtain, AchievementManager::GetAchievementObtainString(a));
    SetShown(coin, rewardType == RewardKind::Coins);
    SetText(standardRewardText, rewardType == RewardKind::Tactical ? TacticalText(rewardAmount) : "");
    // The cast drops any fraction, so 250 shows as "250". OnRewardClaimed casts the same way, so
    // the coins shown are the coins paid.
    SetText(coinRewardText, rewardType == RewardKind::Coins ? std::to_string(static_cast<int32_t>(rewardAmount)) : "");
}

// A completed row with an unpaid reward gets its claim button and the won text; one already paid,
// or without a reward, goes straight to ShowDone. False only stores the flag and leaves the look
// as it is.
void AchievementEntry::SetCompleted(bool done)
{
    completed = done;
    if (!done) return;
    if (rewardType != RewardKind::None && !RewardAlreadyClaimed()) {
        if (rewardButton) rewardButton->SetInteractable(true);
        SetText(howToObtain, AchievementManager::GetAchievementWonString(static_cast<AchievementManager::Achievement>(achievement)));
        return;
    }
    ShowDone();
}

// The completed text takes the reward's place, so the coin and its count, which share that column,
// are cleared.
void AchievementEntry::ShowDone()
{
    SetShown(coin, false);
    SetText(standardRewardText, host::Localisation::Get("AchievementCompleted"));
    SetText(coinRewardText, "");
    if (btnImage) btnImage->SetColor(host::Color(0, 1, 0, 1));
}

void AchievementEntry::OnRewardClaimed()
{
    TRVUser* user = User();
    // Checked again here even though the button is off at other times, so a reward is paid only
    // for a completed row and only once.
    if (!user || !completed || RewardAlreadyClaimed()) return;
    const auto whole = static_cast<int32_t>(rewardAmount);
    if (rewardType == RewardKind::Tactical) user->AdjustManagerialRating(whole);
    if (rewardType == RewardKind::Coins) user->AddCoins(whole, true);
    if (rewardType != RewardKind::None) RewardsList::NewReward(Reward::RewardType::Achievement, achievement, "", -1);
    // Set before SetCompleted below, which asks RewardAlreadyClaimed and would otherwise turn the
    // claim button on again. The number indexes the array directly, so it must be from 0 to below
    // AchievementCount, as PopulateList gives it.
    user->achievementAwardGiven[static_cast<size_t>(achievement)] = true;
    // Nothing is saved here; Dismiss finds this flag and saves.
    rewardClaimed = true;
    if (rewardButton) rewardButton->SetInteractable(false);
    SetCompleted(true);
}

std::string AchievementEntry::GetAchievementID() const
{
    return AchievementManager::GetAchievementID(static_cast<AchievementManager::Achievement>(achievement));
}

// The range is tested before the array is read. With no current user the answer is false, and
// OnRewardClaimed then stops at its own user check.
bool AchievementEntry::RewardAlreadyClaimed() const
{
    const TRVUser* user = User();
    return achievement >= 0 && achievement < TRVUser::AchievementCount && user &&
           user->achievementAwardGiven[static_cast<size_t>(achievement)];
}

const ui::ScreenLayout& AchievementPanel::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void AchievementPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

AchievementPanel* AchievementPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // Kept inactive until the fields and handlers are set, then switched on at the end.
    root->SetActive(false);
    auto* panel = root->AddComponent<AchievementPanel>();
    panel->m_landscape = landscape;
    panel->clubBadge = built.Find("Achievements Badge")->AddComponent<ClubBadge>();
    host::GameObject* list = built.Find("Achievement List");
    // The rows scroll inside this object: the mask keeps them within the list area, and white at
    // alpha 0.08 gives it a faint background.
    list->AddComponent<host::Mask>();
    list->AddComponent<host::Image>()->SetColor(host::Color(1, 1, 1, 0.08f));
    list->AddComponent<host::ScrollRect>()->SetVertical(true);
    panel->achievementList = list->AddComponent<ScrollList>();
    panel->achievementList->m_additionalItemSpacing = 4.0f;
    built.Bind("Achievements Back", [panel] { panel->GoToLastPanel(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

// The badge and rows are refreshed only on the manager's call, so each such opening shows the
// current club and newly requested records.
void AchievementPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    if (clubBadge) clubBadge->SetBadge(ClubScreenParts::MyClub());
    PopulateList();
}

void AchievementPanel::PopulateList()
{
    // The rows and the pointers to them go together; old pointers left behind would let
    // GetAchievementEntry or Dismiss reach rows that are no longer in the list.
    achievementList->ClearList(true);
    achievementEntries.clear();
    for (int32_t a = 0; a < TRVUser::AchievementCount; ++a) {
        AchievementEntry* row = AchievementEntry::Create(achievementList->gameObject(), a, m_landscape);
        row->SetAchievement(a);
        achievementList->AddItem(row->gameObject());
        achievementEntries.push_back(row);
    }
    // The records may come after the screen has gone.
    const host::ObjectRef<AchievementPanel> self(this);
    // Asked for after the rows exist, because the callback finds them by id and may come at any
    // time from here on.
    AchievementManager::GetAchievementDetails([self](const AchievementManager::Records& records) {
        if (AchievementPanel* panel = self.Get()) panel->ProcessLoadedAchievements(records);
    });
}

// A record whose id has no row is ignored, and a row without a record stays as not completed.
void AchievementPanel::ProcessLoadedAchievements(const AchievementManager::Records& records)
{
    for (const auto& [id, done] : records)
        if (AchievementEntry* row = GetAchievementEntry(id)) row->SetCompleted(done);
}

// Returns the first row with this id, or null, which the caller has to check.
AchievementEntry* AchievementPanel::GetAchievementEntry(const std::string& id)
{
    for (AchievementEntry* row : achievementEntries)
        if (row->GetAchievementID() == id) return row;
    return nullptr;
}

void AchievementPanel::Dismiss(bool calledByManager)
{
    BasePanel::Dismiss(calledByManager);
    bool claimed = false;
    // The loop runs to the end even after a claim is found, because each flag has to be cleared;
    // otherwise a later Dismiss would save again for the same claim.
    for (AchievementEntry* row : achievementEntries) {
        claimed = claimed || row->rewardClaimed;
        row->rewardClaimed = false;
    }
    // One save for every reward claimed while the screen was open.
    if (claimed && DataManager::Instance) DataManager::Instance->TrySaveGame();
}
