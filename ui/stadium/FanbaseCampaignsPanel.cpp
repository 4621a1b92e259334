/*
 * Builds the campaigns screen in a wide and a tall form, fills it from the user's club and
 * campaign controller, and turns a press on a campaign into a question from the commercial
 * manager. The part names tie the stages together: the layout gives them out, Create looks them up
 * to fill the panel's fields, and the handlers are bound by them. Pressing a campaign button
 * starts nothing by itself. The panel listens for the controller's CampaignStarted event while
 * enabled and redraws when it comes, so the figures follow the model rather than the press.
 */
#include "ui/stadium/FanbaseCampaignsPanel.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FanbaseCampaignController.h"
#include "model/NumberFormat.h"
#include "model/StaffType.h"
#include "model/TRVUser.h"
#include "model/TickerTapePanelType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/PanelManager.h"
#include "ui/hub/FitTexts.h"

#include <array>
#include <string>

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

using Campaign = FanbaseCampaignController::CampaignType;

// The name is both the campaign button's part name and the prefix of its card's other parts; the
// title is the localisation term for the heading.
struct CampaignSpec {
    const char* name;
    const char* title;
};
// The order is fixed: Create takes the entries by index, and the same 0, 1 and 2 are the types
// passed to OnSelectCampaign. Swapping two entries would put one campaign's figures and button
// under another's title.
const std::array<CampaignSpec, 3> kCampaigns = {{{"Social Media Campaign", "SocialMediaCampaign"},
                                                 {"Community Campaign", "CommunityCampaign"},
                                                 {"Emerging Markets Campaign", "EmergingMarketsCampaign"}}};

// Create finds the texts by the suffixes given here, so a suffix must be changed in both places.
// The Active and Not Active texts fill the same rectangle, which works because UpdatePanel shows
// exactly one of them.
Part CampaignCard(const CampaignSpec& spec, host::Vector2 min, host::Vector2 max)
{
    const std::string n = spec.name;
    return MakePart(PartKind::Image, n + " Card", Between(min, max)).Sprite("RoundedPanel").Style("Card").Children({
        MakePart(PartKind::Text, n + " Title", Between({0.04f, 0.8f}, {0.96f, 0.98f})).Term(spec.title).Style("Body"),
        MakePart(PartKind::Text, n + " Cost", Between({0.04f, 0.6f}, {0.96f, 0.78f})).Style("Body"),
        MakePart(PartKind::Text, n + " Fans", Between({0.04f, 0.42f}, {0.96f, 0.6f})).Style("Body"),
        MakePart(PartKind::Text, n + " Active", Between({0.04f, 0.24f}, {0.96f, 0.42f})).Term("CampaignRunning").Style("Body"),
        MakePart(PartKind::Text, n + " Not Active", Between({0.04f, 0.24f}, {0.96f, 0.42f})).Term("CampaignNotRunning").Style("Body"),
        MakePart(PartKind::Button, n, Between({0.1f, 0.03f}, {0.9f, 0.22f})).Term("StartCampaign").Sprite("RoundedPanel").Style("ButtonGold"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    // The fan base card hangs from the top edge, 0.2 of the height deep in landscape and 0.14 in
    // portrait; the campaign cards share what is left below it.
    const float fansBottom = landscape ? top - 0.2f : top - 0.14f;
    std::vector<Part> children{
        ClubScreenParts::TopBar("Fanbase Campaigns", "FanbaseCampaigns", landscape),
        MakePart(PartKind::Image, "Fanbase Campaigns Fans", Between({0.02f, fansBottom}, {0.98f, top})).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Text, "Fanbase Campaigns Current", Between({0.02f, 0.5f}, {0.7f, 0.98f})).Style("Body"),
            MakePart(PartKind::Text, "Fanbase Campaigns Last Month", Between({0.02f, 0.02f}, {0.7f, 0.5f})).Style("Body"),
            MakePart(PartKind::Text, "Fanbase Campaigns Up", Between({0.75f, 0.1f}, {0.95f, 0.9f})).Fixed("+").Style("Body"),
            MakePart(PartKind::Text, "Fanbase Campaigns Same", Between({0.75f, 0.1f}, {0.95f, 0.9f})).Fixed("=").Style("Body"),
            MakePart(PartKind::Text, "Fanbase Campaigns Down", Between({0.75f, 0.1f}, {0.95f, 0.9f})).Fixed("-").Style("Body"),
        }),
    };
    for (size_t i = 0; i < kCampaigns.size(); ++i) {
        const float f = static_cast<float>(i);
        // Three columns, each 0.315 wide and 0.325 apart, so a gap of 0.01 stays between them; the
        // third runs from 0.67 to 0.985.
        if (landscape) children.push_back(CampaignCard(kCampaigns[i], {0.02f + 0.325f * f, 0.03f}, {0.335f + 0.325f * f, fansBottom - 0.02f}));
        else {
            // Portrait stacks the cards downwards from the fan base card, less 0.01 each for the
            // gap. With fansBottom at 0.75, h is 0.24: the first card spans 0.51 to 0.74 and the
            // last 0.03 to 0.26.
            const float h = (fansBottom - 0.03f) / 3.0f;
            children.push_back(CampaignCard(kCampaigns[i], {0.02f, fansBottom - h * (f + 1)}, {0.98f, fansBottom - h * f - 0.01f}));
        }
    }
    ui::ScreenLayout layout;
    // Both forms are registered, so they need names that differ.
    layout.name = landscape ? "FanbaseCampaignsPanel" : "FanbaseCampaignsPanelPort";
    layout.root = MakePart(PartKind::Image, "Fanbase Campaigns", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // These must be the same names Create binds: the back button and the three campaign buttons.
    layout.handlers = {"Fanbase Campaigns Back"};
    for (const CampaignSpec& spec : kCampaigns) layout.handlers.push_back(spec.name);
    return layout;
}

void SetText(host::Text* text, const std::string& value)
{
    // A text the layout did not supply is skipped, so UpdatePanel needs no checks of its own.
    if (text) text->SetText(value);
}

void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

std::string Count(int64_t value) { return NumberFormat::Format(value, "n0"); }

} // namespace

const ui::ScreenLayout& FanbaseCampaignsPanel::Layout(bool landscape)
{
    // Each form is built on the first call and kept, so the returned reference stays valid and
    // both are ready whichever is asked for.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void FanbaseCampaignsPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

FanbaseCampaignsPanel* FanbaseCampaignsPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the fields are set and the buttons bound, and is switched on
    // as the last step, so the panel is not enabled half wired.
    root->SetActive(false);
    auto* panel = root->AddComponent<FanbaseCampaignsPanel>();
    ClubScreenParts::ShowUserClubBadge(built, "Fanbase Campaigns");
    panel->currentFanbase = built.Get<host::Text>("Fanbase Campaigns Current");
    panel->lastMonthsFanbase = built.Get<host::Text>("Fanbase Campaigns Last Month");
    panel->upArrow = built.Find("Fanbase Campaigns Up");
    panel->sameArrow = built.Find("Fanbase Campaigns Same");
    panel->downArrow = built.Find("Fanbase Campaigns Down");
    // Taken by position in kCampaigns; the suffixes added below are those CampaignCard gives its
    // parts.
    const std::string social = kCampaigns[0].name, community = kCampaigns[1].name, emerging = kCampaigns[2].name;
    panel->socialMediaCampaignCost = built.Get<host::Text>(social + " Cost");
    panel->socialMediaCampaignFansAdded = built.Get<host::Text>(social + " Fans");
    panel->socialMediaCampaignActive = built.Find(social + " Active");
    panel->socialMediaCampaignNotActive = built.Find(social + " Not Active");
    panel->communityCampaignCost = built.Get<host::Text>(community + " Cost");
    panel->communityCampaignFansAdded = built.Get<host::Text>(community + " Fans");
    panel->communityCampaignActive = built.Find(community + " Active");
    panel->communityCampaignNotActive = built.Find(community + " Not Active");
    panel->emergingMarketsCost = built.Get<host::Text>(emerging + " Cost");
    panel->emergingMarketsFansAdded = built.Get<host::Text>(emerging + " Fans");
    panel->emergingMarketsCampaignActive = built.Find(emerging + " Active");
    panel->emergingMarketsCampaignNotActive = built.Find(emerging + " Not Active");
    built.Bind(social, [panel] { panel->OnSelectSocialMediaCampaign(); });
    built.Bind(community, [panel] { panel->OnSelectCommunityCampaign(); });
    built.Bind(emerging, [panel] { panel->OnSelectEmergingMarketsCampaign(); });
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Fanbase Campaigns Back", [panel] { panel->Dismiss(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void FanbaseCampaignsPanel::OnEnable()
{
    BasePanel::OnEnable();
    // A token of 0 means not subscribed, so a second enable without a disable between them does
    // not add a second listener.
    if (m_campaignStarted == 0) m_campaignStarted = FanbaseCampaignController::CampaignStarted.Subscribe([this] { UpdatePanel(); });
}

void FanbaseCampaignsPanel::OnDisable()
{
    // The listener holds a pointer to this panel, so it is removed on disable; setting the token
    // back to 0 lets the next enable subscribe again.
    if (m_campaignStarted != 0) FanbaseCampaignController::CampaignStarted.Unsubscribe(m_campaignStarted);
    m_campaignStarted = 0;
    BasePanel::OnDisable();
}

void FanbaseCampaignsPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // A call not made by the manager leaves the figures as they are.
    if (calledByManager) UpdatePanel();
}

void FanbaseCampaignsPanel::UpdatePanel()
{
    const Club* club = World::MyClub();
    const TRVUser* user = World::CurrentUser();
    // Without a club or a user the panel keeps whatever it last showed.
    if (!club || !user) return;
    const FanbaseCampaignController& campaigns = user->campaignController;
    const int32_t fans = club->_fanbase;
    const int32_t lastMonth = campaigns.lastMonthsFanbase;
    SetText(currentFanbase, Count(fans));
    // Before a last-month figure exists (0 or less) the current fan base stands in for it, so the
    // line never reads as a jump from nothing.
    SetText(lastMonthsFanbase, Utils::StringFormat(host::Localisation::Get("LastMonthsFB"), Count(lastMonth > 0 ? lastMonth : fans)));
    Show(socialMediaCampaignActive, campaigns.socialMediaCampaignRunning);
    Show(socialMediaCampaignNotActive, !campaigns.socialMediaCampaignRunning);
    SetText(socialMediaCampaignFansAdded, Count(campaigns.socialMediaCampaignMonthlyFanbase));
    const auto cost = [](int32_t amount) {
        return Utils::StringFormat(host::Localisation::Get("CampaignCosts"), Utils::GetFormattedCurrency(amount));
    };
    // Whole-number division, rounded down: 50,000 fans give 250 here and 142 for the community
    // campaign below, and fewer than 200 fans give 0. Both rates are written in this method, while
    // the emerging markets cost comes from the controller.
    SetText(socialMediaCampaignCost, cost(fans / 200));
    Show(communityCampaignActive, campaigns.communityCampaignRunning);
    Show(communityCampaignNotActive, !campaigns.communityCampaignRunning);
    SetText(communityCampaignFansAdded, Count(campaigns.communityCampaignMonthlyFanbase));
    SetText(communityCampaignCost, cost(fans / 350));
    // This campaign has no running flag; it counts as running while days are left.
    const bool emerging = campaigns.emergingMarketsCampaignDaysLeft > 0;
    Show(emergingMarketsCampaignActive, emerging);
    Show(emergingMarketsCampaignNotActive, !emerging);
    SetText(emergingMarketsFansAdded, Count(campaigns.emergingMarketsCampaignTotalFanbase));
    // Shown as a plain number and not through the currency lambda, because this campaign is priced
    // in coins.
    SetText(emergingMarketsCost, Count(FanbaseCampaignController::GetCampaignCost(club, Campaign::EmergingMarkets)));
    // The arrow compares the figure the last-month line shows, so before the first month end
    // (the current fan base shown there) it is the same-arrow.
    const int32_t shown = lastMonth > 0 ? lastMonth : fans;
    // The three tests exclude one another, so exactly one arrow shows. With 10,000 last month and
    // 12,000 now it is the up arrow.
    Show(upArrow, shown < fans);
    Show(downArrow, fans < shown);
    Show(sameArrow, fans == shown);
}

void FanbaseCampaignsPanel::OnSelectCampaign(int type)
{
    if (type < 0 || type > 2) return;
    Club* club = World::MyClub();
    if (!club || !PanelManager::Instance) return;
    // The question is asked in the commercial manager's name, so a club without one gets no
    // question and the press has no effect.
    const Staff* manager = club->GetStaffMember(StaffType::CommercialManager);
    if (!manager) return;
    // Emerging markets has its own question; the other two share one and are told apart by the
    // type sent with it.
    const TickerTapePanelType kind = type == 2 ? TickerTapePanelType::EMCampaignConf : TickerTapePanelType::CampaignConf;
    // The type travels with the message so that the answer can be matched to its campaign. This
    // method changes nothing in the club or the controller.
    PanelManager::Instance->ShowTickerTapeMessage(manager, static_cast<int32_t>(kind), "BtnNo", "BtnYes", -1, type, -1, -1, false);
}
