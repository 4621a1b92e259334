/*
 * Shows what the club earns from sponsors: a row for each of five main contracts, the kit with the
 * shirt sponsor's logo, and three sums. MakeLayout describes the parts once for each orientation,
 * Create builds them and keeps pointers to those that change, and Fill writes the club's figures
 * into them whenever the manager brings the panel in. Parts are found by name, so the names in the
 * layout and in Create must agree. The row number doubles as the sponsorship type asked of the
 * finance controller.
 */
#include "ui/stadium/CommercialSponsorshipPanel.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/FinanceController.h"
#include "model/SponsorshipType.h"
#include "model/Utils.h"
#include "model/World.h"
#include "screens/services/ClubCreation_Panel.h"
#include "screens/services/KitColorer.h"
#include "ui/club/ClubScreenParts.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/hub/ClubBadge.h"
#include "ui/hub/FitTexts.h"
#include "ui/stadium/SponsorLogo.h"

#include <array>

using ui::Between;
using ui::MakePart;
using ui::Part;
using ui::PartKind;

namespace {

// The rows take types 0 to 4. Both name arrays below are indexed by type, so their order must
// follow the type numbers.
constexpr int kMainTypes = 5;
constexpr int kNamingRights = static_cast<int>(SponsorshipType::NamingRights);
const std::array<const char*, kMainTypes> kRows = {"Kit", "Shirt", "Partner 1", "Partner 2", "Partner 3"};
const std::array<const char*, kMainTypes> kRowTerms = {"KitSponsor", "ShirtSponsor", "Partner1", "Partner2", "Partner3"};

// The layout and Create both build their part names here, so the two can't drift apart: type 2
// with "Logo" gives "Sponsors Partner 1 Logo".
std::string RowPart(int type, const char* what) { return std::string("Sponsors ") + kRows[static_cast<size_t>(type)] + " " + what; }

Part SponsorRow(int type)
{
    const std::string name = RowPart(type, "Row");
    return MakePart(PartKind::Rect, name, Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, name + " Label", Between({0.02f, 0}, {0.3f, 1})).Term(kRowTerms[static_cast<size_t>(type)]).Style("Body"),
        MakePart(PartKind::Image, RowPart(type, "Logo"), Between({0.31f, 0.05f}, {0.39f, 0.95f})),
        MakePart(PartKind::Text, RowPart(type, "Revenue"), Between({0.4f, 0}, {0.7f, 1})).Style("Body"),
        MakePart(PartKind::Text, RowPart(type, "Expiry"), Between({0.7f, 0}, {0.98f, 1})).Style("Body"),
    });
}

ui::ScreenLayout MakeLayout(bool landscape)
{
    // Leaves a narrow gap under the top bar. In landscape the kit card stands to the right of the
    // rows; in portrait it lies between them and the totals, from 0.24 to 0.44.
    const float top = ClubScreenParts::BarBottom(landscape) - 0.015f;
    const host::Vector2 rowsMin = landscape ? host::Vector2{0.02f, 0.3f} : host::Vector2{0.02f, 0.45f};
    const host::Vector2 rowsMax = landscape ? host::Vector2{0.66f, top} : host::Vector2{0.98f, top};
    const host::Vector2 kitMin = landscape ? host::Vector2{0.68f, 0.3f} : host::Vector2{0.02f, 0.24f};
    const host::Vector2 kitMax = landscape ? host::Vector2{0.98f, top} : host::Vector2{0.98f, 0.44f};
    std::vector<Part> rows;
    for (int type = 0; type < kMainTypes; ++type) rows.push_back(SponsorRow(type));
    std::vector<Part> children{
        ClubScreenParts::TopBar("Commercial Sponsors", "CommercialSponsors", landscape),
        ClubScreenParts::Card("Sponsors Rows", rowsMin, rowsMax, std::move(rows)),
        MakePart(PartKind::Image, "Sponsors Kit Card", Between(kitMin, kitMax)).Sprite("RoundedPanel").Style("Card").Children({
            MakePart(PartKind::Rect, "Sponsors Kit", Between({0.1f, 0.1f}, {0.9f, 0.9f})),
            MakePart(PartKind::Image, "Sponsors Shirt Logo Large", Between({0.38f, 0.4f}, {0.62f, 0.64f})),
        }),
        ClubScreenParts::Card("Sponsors Totals", {0.02f, 0.02f}, {0.98f, landscape ? 0.28f : 0.22f},
                              {ClubScreenParts::Row("Sponsors Main Row", "MainSponsorsRevenue", {"Sponsors Main Revenue"}),
                               ClubScreenParts::Row("Sponsors Ad Row", "AdvertisingRevenue", {"Sponsors Ad Revenue"}),
                               ClubScreenParts::Row("Sponsors Total Row", "SponsorshipRevenue", {"Sponsors Total Revenue"})}),
    };
    ui::ScreenLayout layout;
    layout.name = landscape ? "CommercialSponsorshipPanel" : "CommercialSponsorshipPanelPort";
    layout.root = MakePart(PartKind::Image, "Commercial Sponsors", ui::Fill()).Style("Backdrop").Children(std::move(children));
    // The same name is bound in Create, where it closes the panel; change both together.
    layout.handlers = {"Commercial Sponsors Back"};
    return layout;
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

void ShowLogo(host::Image* image, int32_t sponsor)
{
    if (!image) return;
    // For -1, meaning no sponsor, no logo is asked for. The image is hidden whenever none was
    // drawn, so a former sponsor's logo doesn't linger.
    const bool drawn = sponsor != -1 && SponsorLogo::Show(image, nullptr, sponsor);
    image->gameObject()->SetActive(drawn);
}

} // namespace

const ui::ScreenLayout& CommercialSponsorshipPanel::Layout(bool landscape)
{
    // Each layout is made at the first call and kept for the rest of the run, so the returned
    // reference stays valid.
    static const ui::ScreenLayout wide = MakeLayout(true);
    static const ui::ScreenLayout tall = MakeLayout(false);
    return landscape ? wide : tall;
}

void CommercialSponsorshipPanel::Register()
{
    ui::DeclaredScreens::Register(Layout(true));
    ui::DeclaredScreens::Register(Layout(false));
}

CommercialSponsorshipPanel* CommercialSponsorshipPanel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(landscape), parent, landscape);
    host::GameObject* root = built.root();
    // The root stays inactive until the pointers, kit previews and back button are in place, and
    // is switched on as the last step.
    root->SetActive(false);
    auto* panel = root->AddComponent<CommercialSponsorshipPanel>();
    // These helpers hold built by reference, which is fine because they are used only inside
    // Create. The back button's handler outlives the call, so it captures the panel pointer by
    // value instead.
    auto revenue = [&built](int type) { return built.Get<host::Text>(RowPart(type, "Revenue")); };
    auto expiry = [&built](int type) { return built.Get<host::Text>(RowPart(type, "Expiry")); };
    auto logo = [&built](int type) { return built.Get<host::Image>(RowPart(type, "Logo")); };
    // From here on the numbers are row types: 0 kit, 1 shirt, 2 to 4 the partners. SetSponsorInfo
    // lists the fields in the same order.
    panel->kitSponsorRevenue = revenue(0);
    panel->kitSponsorExpiry = expiry(0);
    panel->kitSponsorImage = logo(0);
    panel->shirtSponsorRevenue = revenue(1);
    panel->shirtSponsorExpiry = expiry(1);
    panel->shirtSponsorImage = logo(1);
    panel->shirtSponsorImageLarge = built.Get<host::Image>("Sponsors Shirt Logo Large");
    panel->partner1Revenue = revenue(2);
    panel->partner1Expiry = expiry(2);
    panel->partner1Image = logo(2);
    panel->partner2Revenue = revenue(3);
    panel->partner2Expiry = expiry(3);
    panel->partner2Image = logo(3);
    panel->partner3Revenue = revenue(4);
    panel->partner3Expiry = expiry(4);
    panel->partner3Image = logo(4);
    panel->SponsorshipRevenue = built.Get<host::Text>("Sponsors Total Revenue");
    panel->adRevenue = built.Get<host::Text>("Sponsors Ad Revenue");
    panel->mainSponsorsRevenue = built.Get<host::Text>("Sponsors Main Revenue");
    // One set of previews is made for the kit styles; Fill later picks the club's style among them
    // and colours it.
    panel->Kits = KitColorer::CreatePreviews(built.Find("Sponsors Kit"), ClubCreation_Panel::kKitStyles);
    panel->_badge = built.Find("Commercial Sponsors Badge")->AddComponent<ClubBadge>();
    // Shown over the screen it was opened from, in a group of its own: back uncovers that screen.
    built.Bind("Commercial Sponsors Back", [panel] { panel->Dismiss(); });
    FitTexts(root);
    root->SetActive(true);
    return panel;
}

void CommercialSponsorshipPanel::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Refilled each time the manager brings the panel in, so contracts signed or ended since the
    // last showing are taken up.
    if (calledByManager) Fill();
}

void CommercialSponsorshipPanel::SetSponsorInfo(int type, int32_t sponsor, const std::string& expiry, int32_t annualRevenue)
{
    struct Row {
        host::Text* revenue;
        host::Text* expiry;
        host::Image* image;
    };
    // The position in this table is the sponsorship type, so a row out of order would put one
    // sponsor's figures beside another's label.
    const std::array<Row, kMainTypes> rows = {{{kitSponsorRevenue, kitSponsorExpiry, kitSponsorImage},
                                               {shirtSponsorRevenue, shirtSponsorExpiry, shirtSponsorImage},
                                               {partner1Revenue, partner1Expiry, partner1Image},
                                               {partner2Revenue, partner2Expiry, partner2Image},
                                               {partner3Revenue, partner3Expiry, partner3Image}}};
    // Types without a row, such as naming rights, are ignored; Fill counts those under
    // advertising.
    if (type < 0 || type >= kMainTypes) return;
    const Row& row = rows[static_cast<size_t>(type)];
    SetText(row.revenue, Utils::GetFormattedCurrency(annualRevenue));
    SetText(row.expiry, expiry);
    ShowLogo(row.image, sponsor);
    // The shirt sponsor appears twice, in its row and large on the kit, and both images must
    // change together.
    if (type == static_cast<int>(SponsorshipType::ShirtS)) ShowLogo(shirtSponsorImageLarge, sponsor);
}

void CommercialSponsorshipPanel::Fill()
{
    Club* club = World::MyClub();
    // Without a club the texts and logos stay as they were.
    if (!club) return;
    if (_badge) _badge->SetBadge(club);
    const FinanceController& books = club->GetFinanceController();
    // The sums are 64-bit because several 32-bit revenues added together could overflow 32 bits.
    int64_t main = 0;
    for (int type = 0; type < kMainTypes; ++type) {
        const int32_t sponsor = books.GetSponsor(type);
        const bool held = sponsor != -1;
        // An empty slot counts as 0 and shows a blank expiry, and the finance controller is asked
        // for neither. The row is still written, which clears a sponsor who has left.
        const int32_t revenue = held ? books.GetSponsorshipRevenue(type, true) : 0;
        SetSponsorInfo(type, sponsor, held ? books.GetSponsorExpiry(type).ToString("M/d/yyyy") : "", revenue);
        main += revenue;
    }
    // Naming rights have no row of their own, so they open the advertising sum, and the stadium's
    // advertising slots are added to them. With 500 for naming rights and two slots paying 100
    // each, the text shows 700.
    int64_t advertising = books.GetSponsorshipRevenue(kNamingRights, true);
    for (int slot = 0; slot < FinanceController::AdvertisingSlots; ++slot) advertising += books._stadiumAdvertisingRevenue[static_cast<size_t>(slot)];
    // The total comes from the finance controller under the type max; it is not the sum of main
    // and advertising. A change in what counts as either must be checked against it.
    SetText(SponsorshipRevenue, Utils::GetFormattedCurrency(books.GetSponsorshipRevenue(static_cast<int>(SponsorshipType::max), true)));
    SetText(adRevenue, Utils::GetFormattedCurrency(advertising));
    SetText(mainSponsorsRevenue, Utils::GetFormattedCurrency(main));
    // The style is chosen and coloured at every fill, so a kit changed elsewhere shows the next
    // time the panel is brought in.
    if (!Kits.empty()) {
        KitColorer::ShowStyle(Kits, club->_kitStyle);
        KitColorer::SetColors(Kits, Utils::HexToColor(club->_color1), Utils::HexToColor(club->_color2));
    }
}
