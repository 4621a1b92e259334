#include "ui/stadium/FansSnapshotPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/RatingColour.h"
#include "ui/hub/HomeScreen_Panel.h"

using ui::Between;
using ui::MakePart;

namespace {

ui::Part ConfidenceRow(const char* name, const char* term)
{
    const std::string n = name;
    return MakePart(ui::PartKind::Rect, n + " Row", Between({0, 0}, {1, 1})).Children({
        MakePart(ui::PartKind::Text, n + " Label", Between({0.02f, 0}, {0.6f, 1})).Term(term).Style("Body"),
        MakePart(ui::PartKind::Image, n + " Image", Between({0.62f, 0.15f}, {0.72f, 0.85f})).Sprite("RoundedPanel"),
        MakePart(ui::PartKind::Text, n, Between({0.74f, 0}, {0.98f, 1})).Style("Body"),
    });
}

RatingColour* Rating(const ui::BuiltLayout& built, const char* part)
{
    auto* colour = built.Find(part)->AddComponent<RatingColour>();
    colour->rating = built.Get<host::Text>(part);
    return colour;
}

int32_t Whole(float confidence) { return static_cast<int32_t>(confidence); }

} // namespace

std::vector<ui::Part> FansSnapshotPanel::Rows()
{
    std::vector<ui::Part> rows{ConfidenceRow("Snapshot Fans You", "FansConfidenceInYou"),
                               ConfidenceRow("Snapshot Fans Manager", "FansConfidenceInManager")};
    rows[0].place = Between({0.02f, 0.4f}, {0.76f, 0.68f});
    rows[1].place = Between({0.02f, 0.08f}, {0.76f, 0.36f});
    rows.push_back(MakePart(ui::PartKind::Image, "Snapshot Fans Board", Between({0.8f, 0.3f}, {0.97f, 0.68f})).Style("Badge"));
    return rows;
}

FansSnapshotPanel* FansSnapshotPanel::Attach(const ui::BuiltLayout& built)
{
    auto* block = built.Find("Snapshot Fans")->AddComponent<FansSnapshotPanel>();
    block->chairmanConfidenceCol = Rating(built, "Snapshot Fans You");
    block->managerConfidenceCol = Rating(built, "Snapshot Fans Manager");
    block->chairmanConfidenceImg = built.Get<host::Image>("Snapshot Fans You Image");
    block->managerConfidenceImg = built.Get<host::Image>("Snapshot Fans Manager Image");
    block->BoardAvatar = built.Find("Snapshot Fans Board");
    return block;
}

void FansSnapshotPanel::Awake()
{
    SnapshotPanel::Awake();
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
