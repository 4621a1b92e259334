/*
 * Fills the hub's board block with two confidence values read from the current user's morale data.
 * Attach puts the component on a layout that is already built and wires its texts, images and face
 * by part name. Awake then follows changes of the player's role, and RefreshPanel rewrites the
 * block on each of them. While the user plays as manager, the row about him and the face are
 * hidden and only the manager's rating is written.
 */
#include "ui/hub/BoardSnapshotPanel.h"

#include "screens/messages/HintsAndTipsPanel.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/club/ConfidenceRows.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/HomeScreen_Panel.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/Image.h"
#include "model/TRVUser.h"
#include "model/World.h"

std::vector<ui::Part> BoardSnapshotPanel::Rows()
{
    return ConfidenceRows::Rows("Snapshot Board", "BoardConfidenceInYou", "BoardConfidenceInManager");
}

BoardSnapshotPanel* BoardSnapshotPanel::Attach(const ui::BuiltLayout& built)
{
    host::GameObject* object = built.Find("Snapshot Board");
    auto* block = object->AddComponent<BoardSnapshotPanel>();
    block->BoardConfidenceYouCol = ConfidenceRows::TextRating(built, "Snapshot Board You");
    block->BoardConfidenceManagerCol = ConfidenceRows::TextRating(built, "Snapshot Board Manager");
    block->BoardConfidenceYouImg = built.Get<host::Image>("Snapshot Board You Image");
    block->BoardConfidenceManagerImg = built.Get<host::Image>("Snapshot Board Manager Image");
    block->BoardAvatar = built.Find("Snapshot Board Face");
    // Until the club's screens lead there, the block itself opens the board screen.
    object->AddComponent<host::Button>()->onClick.Subscribe([] { ClubScreenParts::Open(ui::ScreenKind::BoardOfDirectorsPanel, "of the board"); });
    return block;
}

void BoardSnapshotPanel::Awake()
{
    SnapshotPanel::Awake();
    // The handler captures this panel, so the token is kept for OnDestroy: a subscription left
    // behind would call into a destroyed object.
    m_roleChanged = HomeScreen_Panel::OnPlayerRoleChanged.Subscribe([this] { RefreshPanel(); });
}

void BoardSnapshotPanel::OnDestroy()
{
    HomeScreen_Panel::OnPlayerRoleChanged.Unsubscribe(m_roleChanged);
    SnapshotPanel::OnDestroy();
}

void BoardSnapshotPanel::RefreshPanel()
{
    SnapshotPanel::RefreshPanel();
    const TRVUser* user = World::CurrentUser();
    // With no user the base has still refreshed, and the block keeps what it last showed.
    if (!user) return;
    const float you = user->userMoraleData.BoardConfidenceInYou();
    const float manager = user->userMoraleData.BoardConfidenceInManager();
    const bool asManager = user->PlayingInManagerRole;
    if (BoardConfidenceYouCol) {
        // The row holding the rating.
        if (host::GameObject* row = BoardConfidenceYouCol->gameObject()->parent()) row->SetActive(!asManager);
        // The cast drops the fraction, so 67.9 is rated as 67, while SetConfidenceImage below gets
        // the full value.
        if (!asManager) BoardConfidenceYouCol->SetRating(static_cast<int32_t>(you));
    }
    ClubScreenParts::SetShown(BoardAvatar, !asManager);
    HintsAndTipsPanel::SetConfidenceImage(you, BoardConfidenceYouImg);
    if (BoardConfidenceManagerCol) BoardConfidenceManagerCol->SetRating(static_cast<int32_t>(manager));
    HintsAndTipsPanel::SetConfidenceImage(manager, BoardConfidenceManagerImg);
}
