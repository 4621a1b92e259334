/*
 * Shows the fans' confidence in the user and in the manager as ratings and coloured pictures.
 * Attach puts the component on the built block and stores its widgets, and RefreshPanel then reads
 * the current user's morale data and writes both values. The block also refreshes whenever the
 * home screen reports a changed player role, because the role decides whether the user's own
 * rating is shown.
 */
#include "ui/stadium/FansSnapshotPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/ConfidenceRows.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/HomeScreen_Panel.h"

namespace {

// Cuts off the fraction, so 70.9 becomes 70 and gets the middle colour, while 45.9 becomes 45 and
// gets the poor one.
int32_t Whole(float confidence) { return static_cast<int32_t>(confidence); }

} // namespace

std::vector<ui::Part> FansSnapshotPanel::Rows()
{
    return ConfidenceRows::Rows("Snapshot Fans", "FansConfidenceInYou", "FansConfidenceInManager");
}

FansSnapshotPanel* FansSnapshotPanel::Attach(const ui::BuiltLayout& built)
{
    auto* block = built.Find("Snapshot Fans")->AddComponent<FansSnapshotPanel>();
    block->chairmanConfidenceCol = ConfidenceRows::TextRating(built, "Snapshot Fans You");
    block->managerConfidenceCol = ConfidenceRows::TextRating(built, "Snapshot Fans Manager");
    block->chairmanConfidenceImg = built.Get<host::Image>("Snapshot Fans You Image");
    block->managerConfidenceImg = built.Get<host::Image>("Snapshot Fans Manager Image");
    block->BoardAvatar = built.Find("Snapshot Fans Face");
    return block;
}

void FansSnapshotPanel::Awake()
{
    SnapshotPanel::Awake();
    // The handler captures this block, so the token is kept for OnDestroy to unsubscribe with;
    // otherwise a later role change would call into a destroyed object.
    m_roleChanged = HomeScreen_Panel::OnPlayerRoleChanged.Subscribe([this] { RefreshPanel(); });
}

void FansSnapshotPanel::OnDestroy()
{
    HomeScreen_Panel::OnPlayerRoleChanged.Unsubscribe(m_roleChanged);
    SnapshotPanel::OnDestroy();
}

int32_t FansSnapshotPanel::GetFansConfidenceInYou()
{
    const TRVUser* user = World::CurrentUser();
    return user ? Whole(user->userMoraleData.FansConfidenceInYou()) : 0;
}

int32_t FansSnapshotPanel::GetFansConfidenceInManager()
{
    const TRVUser* user = World::CurrentUser();
    return user ? Whole(user->userMoraleData.FansConfidenceInManager()) : 0;
}

host::Color FansSnapshotPanel::ConfidenceColour(int32_t confidence)
{
    if (confidence > 70) return {0.18f, 0.7f, 0.25f, 1};
    if (confidence < 46) return {0.85f, 0.2f, 0.15f, 1};
    return {0.95f, 0.7f, 0.1f, 1};
}

// In the manager role the user's row and the avatar are hidden and his rating is left unset. The
// manager's rating is refreshed in both roles, and without a user both values are 0.
void FansSnapshotPanel::RefreshPanel()
{
    SnapshotPanel::RefreshPanel();
    const int32_t you = GetFansConfidenceInYou();
    const int32_t manager = GetFansConfidenceInManager();
    TRVUser* user = World::CurrentUser();
    const bool asManager = user && user->PlayingInManagerRole;
    if (chairmanConfidenceCol) {
        // The row holding the rating.
        host::GameObject* row = chairmanConfidenceCol->gameObject()->parent();
        if (row) row->SetActive(!asManager);
        if (!asManager) chairmanConfidenceCol->SetRating(you);
    }
    if (BoardAvatar) BoardAvatar->SetActive(!asManager);
    if (chairmanConfidenceImg) chairmanConfidenceImg->SetColor(ConfidenceColour(you));
    if (managerConfidenceImg) managerConfidenceImg->SetColor(ConfidenceColour(manager));
    if (managerConfidenceCol) managerConfidenceCol->SetRating(manager);
}
