/*
 * Runs one panel in two modes: the foreign-player rules of a competition's country, or a list of
 * its past winners. SetCompetition stores the id, the mode and the country, and has to come before
 * BringIn, which reads them to choose between ShowTransferRules and ShowHistory. Both modes share
 * the flag, the badge and the same screen area, so each hides the other's parts. Country::Max
 * stands for "no single country" throughout.
 */
#include "screens/matchday/TransferRules.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/core/ObjectCloner.h"
#include "host/ui/Image.h"
#include "host/ui/LayoutGroup.h"
#include "host/ui/RectTransform.h"
#include "host/ui/ScrollRect.h"
#include "host/ui/Text.h"
#include "model/DataManager.h"
#include "model/DateManager.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/matchday/CompetitionHistoryListItem.h"
#include "screens/matchday/CompetitionLookup.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"

namespace {

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

// Cups listed here belong to no one country. SetCompetition gives any other competition the
// country that the lookup found, so a further continental cup needs its id added.
bool IsContinental(const std::string& id) { return id == "UEFA_1" || id == "UEFA_2" || id == "COPA_1"; }

ui::ScreenLayout MakeLayout(bool landscape)
{
    ui::ScreenLayout layout;
    layout.name = landscape ? "TransferRules" : "TransferRulesPort";
    // Everything below the bar is placed from this value. In landscape (0.88) the name spans 0.78
    // to 0.87 and the winners 0.04 to 0.77, while the rules card reaches up to 0.86 and so covers
    // the place of both.
    const float barBottom = landscape ? 0.88f : 0.92f;
    ui::Placement rowPlace;
    // ShowHistory reads the row's height back from the built template, so the length of the
    // scrolled content follows a change made here.
    rowPlace.size = {0, landscape ? 48.0f : 56.0f};
    layout.root = MakePart(PartKind::Image, "Transfer Rules", ui::Fill()).Style("Backdrop").Children({
        MakePart(PartKind::Image, "Rules Top Bar", Between({0, barBottom}, {1, 1})).Style("TitleBar").Children({
            MakePart(PartKind::Image, "Rules Flag", Between({0.01f, 0.15f}, {0.07f, 0.85f})),
            MakePart(PartKind::Image, "Rules Badge", Between({0.08f, 0.1f}, {0.14f, 0.9f})),
            MakePart(PartKind::Text, "Rules Title", Between({0.16f, 0}, {0.8f, 1})).Term("Transfer Rules").Style("Title"),
            MakePart(PartKind::Button, "Rules Back", Between({0.82f, 0.1f}, {0.98f, 0.9f})).Term("Back").Sprite("RoundedPanel").Style("ButtonBlue"),
        }),
        MakePart(PartKind::Text, "Rules Competition Name", Between({0.04f, barBottom - 0.1f}, {0.96f, barBottom - 0.01f})).Style("Title"),
        MakePart(PartKind::Image, "Rules Text Card", Between({0.04f, 0.04f}, {0.96f, barBottom - 0.02f})).Sprite("RoundedPanel").Style("Paper").Children({
            MakePart(PartKind::Text, "Rules Text", ui::Fill(16)).Style("Body"),
        }),
        MakePart(PartKind::Rect, "Rules Winners", Between({0.04f, 0.04f}, {0.96f, barBottom - 0.11f})).Children({
            MakePart(PartKind::RecyclingList, "Rules Winners List", ui::Fill()),
        }),
        MakePart(PartKind::Image, "Rules Winner Row", rowPlace).Style("Card").Children({
            MakePart(PartKind::Image, "Rules Winner Badge", Between({0.02f, 0.1f}, {0.08f, 0.9f})),
            MakePart(PartKind::Text, "Rules Winner Name", Between({0.1f, 0}, {0.7f, 1})).Style("Body"),
            MakePart(PartKind::Text, "Rules Winner Year", Between({0.72f, 0}, {0.98f, 1})).Style("Body"),
        }),
    });
    layout.handlers = {"Rules Back"};
    return layout;
}

} // namespace

const ui::ScreenLayout& TransferRules::Layout(bool landscape)
{
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void TransferRules::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

TransferRules* TransferRules::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until every field is set and the button is bound, so the panel is
    // not active while half wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<TransferRules>();
    panel->countryFlag = built.Get<host::Image>("Rules Flag");
    panel->competitionBadge = built.Find("Rules Badge")->AddComponent<CompetitionBadge>();
    panel->leagueRulesText = built.Get<host::Text>("Rules Text");
    panel->competitionName = built.Get<host::Text>("Rules Competition Name");
    panel->pastWinnersContainer = built.Find("Rules Winners");
    panel->pastWinnersList = built.Get<host::ScrollRect>("Rules Winners List");
    // Rows are added under the scroll list's content object, not under the list itself, since the
    // content is what moves and what ShowHistory resizes.
    panel->scrollParent = panel->pastWinnersList->content()->gameObject();
    auto* rows = panel->scrollParent->AddComponent<host::VerticalLayoutGroup>();
    rows->spacing = 4;
    rows->childControlWidth = true;
    // The group sets the rows' width but leaves their height alone, so each copy keeps the height
    // of the template.
    rows->childControlHeight = false;
    rows->childForceExpandHeight = false;
    rows->childAlignment = host::TextAnchor::UpperCenter;
    host::GameObject* row = built.Find("Rules Winner Row");
    panel->rowTemplate = row->AddComponent<CompetitionHistoryListItem>();
    panel->rowTemplate->badge = built.Find("Rules Winner Badge")->AddComponent<ClubBadge>();
    panel->rowTemplate->clubName = built.Get<host::Text>("Rules Winner Name");
    panel->rowTemplate->year = built.Get<host::Text>("Rules Winner Year");
    // The template itself is never shown; ShowHistory copies it and switches each copy on.
    row->SetActive(false);
    built.Bind("Rules Back", [panel] { panel->GoToLastPanel(); });
    root->SetActive(true);
    return panel;
}

bool TransferRules::SetCompetition(const std::string& competitionID, CompetitionInfoType type)
{
    const FoundCompetition found = FindCompetition(competitionID);
    // An unknown id leaves the earlier competition, mode and country in place, so the caller must
    // check the result before bringing the panel in.
    if (!found.found) return false;
    compID = competitionID;
    infoType = type;
    isLeague = found.isLeague;
    // Relies on isLeague having just been updated: only a cup can end up without a country.
    selectedCountry = !isLeague && IsContinental(competitionID) ? Country::Max : found.country;
    return true;
}

// Replaces the country alone. Call it after SetCompetition, which would overwrite it, and before
// BringIn, which draws from it.
void TransferRules::SetCountry(Country country) { selectedCountry = country; }

void TransferRules::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    if (!calledByManager) return;
    // Cleared in both modes, so rows of an earlier competition neither linger nor pile up when the
    // panel is shown again.
    ClearWinners();
    if (infoType == CompetitionInfoType::TransferRules) ShowTransferRules();
    else ShowHistory();
}

void TransferRules::ClearWinners()
{
    // The whole row object goes, not just its component; emptying the vector afterwards keeps
    // Rows() from handing out destroyed rows.
    for (CompetitionHistoryListItem* row : m_rows) host::Object::Destroy(row->gameObject());
    m_rows.clear();
}

void TransferRules::SetFlagAndBadge()
{
    if (countryFlag) {
        // With no country the flag is hidden, as it would otherwise still show the last country's.
        // The badge depends only on compID and is set either way.
        countryFlag->gameObject()->SetActive(selectedCountry != Country::Max);
        if (selectedCountry != Country::Max) AvatarManager::CreateInstance()->SetCountryBadge(selectedCountry, *countryFlag);
    }
    if (competitionBadge) competitionBadge->SetCompetition(compID);
}

void TransferRules::ShowTransferRules()
{
    if (pastWinnersContainer) pastWinnersContainer->SetActive(false);
    if (competitionName) competitionName->gameObject()->SetActive(false);
    if (leagueRulesText) {
        // The text's parent is the card behind it, so switching the parent shows or hides card and
        // text together.
        leagueRulesText->gameObject()->parent()->SetActive(true);
        // A continental competition keeps the text it had.
        if (selectedCountry != Country::Max) leagueRulesText->SetText(Utils::GetLeagueForeignPolicyString(selectedCountry, 1));
    }
    SetFlagAndBadge();
}

void TransferRules::ShowHistory()
{
    if (leagueRulesText) {
        leagueRulesText->SetText("");
        leagueRulesText->gameObject()->parent()->SetActive(false);
    }
    if (competitionName) {
        competitionName->gameObject()->SetActive(true);
        competitionName->SetText(CompetitionManager::GetCompetitionName(compID));
    }
    SetFlagAndBadge();
    TRVUser* user = DataManager::Instance ? DataManager::Instance->CurrentUser.get() : nullptr;
    CompetitionHistoryManager* history = user ? &user->competitionHistoryManager : nullptr;
    // Stays null when there is no data manager or no current user, which is then treated like a
    // competition without winners: the list is hidden, while name, flag and badge remain.
    const std::vector<int32_t>* winners = history ? (isLeague ? history->GetLeagueWinners(compID) : history->GetCupWinners(compID)) : nullptr;
    if (!winners || winners->empty()) {
        if (pastWinnersContainer) pastWinnersContainer->SetActive(false);
        return;
    }
    if (pastWinnersContainer) pastWinnersContainer->SetActive(true);
    const int seasonEnd = DateManager::GetEndOfSeasonDate().Year();
    // Shifts the years by one once this season's winner is already in the list, because the last
    // entry then belongs to this season and not to the one before.
    const int wonThisSeason = (isLeague ? history->LeagueWonThisSeason(compID) : history->CupWonThisSeason(compID)) ? 1 : 0;
    const int n = static_cast<int>(winners->size());
    if (!rowTemplate || !scrollParent) return;
    // Walks from the last entry to the first, as the layout group stacks rows in the order they
    // are added and the newest winner belongs on top.
    for (int i = n - 1; i >= 0; --i) {
        const int32_t id = (*winners)[static_cast<size_t>(i)];
        // A negative id stands for no club. Its row is still made, so that season keeps its line.
        const Club* club = id >= 0 ? World::ClubByID(id) : nullptr;
        host::GameObject* copy = host::ObjectCloner::Instantiate(*rowTemplate->gameObject(), scrollParent);
        copy->SetActive(true);
        auto* row = copy->GetComponent<CompetitionHistoryListItem>();
        // The year comes from the position alone, which takes one entry per season without gaps.
        // With a season ending in 2025 and three winners, the rows read 2024, 2023, 2022; if this
        // season is already won, 2025, 2024, 2023.
        row->SetHistory(club, seasonEnd + wonThisSeason - n + i);
        m_rows.push_back(row);
    }
    auto* rect = host::RectTransform::Of(scrollParent);
    const float rowHeight = host::RectTransform::Of(rowTemplate->gameObject())->sizeDelta().y;
    const auto* group = scrollParent->GetComponent<host::VerticalLayoutGroup>();
    // The content's height is set by hand from the row count. Three winners with rows 48 high and
    // a spacing of 4 give 48 × 4 + 12 × 4 = 240.
    const float height = rowHeight * static_cast<float>(n + 1) + (group ? 12.0f * group->spacing : 0.0f);
    rect->SetSizeDelta({rect->sizeDelta().x, height});
    // Started last, when all rows exist and the content has its new height.
    StartCoroutine(ScrollToTop());
}

host::Task TransferRules::ScrollToTop()
{
    // Two frames pass first, so that the new rows and height can be laid out before the position
    // is set; 1 is the top of the list. The list pointer is checked only after the wait.
    co_await host::WaitForEndOfFrame();
    co_await host::WaitForEndOfFrame();
    if (pastWinnersList) pastWinnersList->SetVerticalNormalizedPosition(1);
}
