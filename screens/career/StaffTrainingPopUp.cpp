/*
 * Offers a paid training course for one staff member and settles the purchase. Create builds the
 * shared layout, adds the component to its root and wires the buy button to PurchasePressed.
 * SetStaffType has to run before BringIn, because the texts, badge and price are filled from the
 * stored staff member as the panel comes in. A purchase that goes through posts two ticker
 * messages, lifts morale and refreshes the card that was handed in, while a refused one leads to
 * the coin shop.
 */
#include "screens/career/StaffTrainingPopUp.h"

#include "screens/career/CoinOfferCard.h"
#include "screens/career/StaffDataCard.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/hub/FitTexts.h"
#include "ui/framework/PanelManager.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/core/Log.h"
#include "host/ui/Text.h"
#include "messages/TickerTapeList.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"
#include "services/StoreManager.h"

#include <algorithm>
#include <string>

namespace {

using ui::Between;
using ui::MakePart;
using ui::PartKind;
using Panel = TickerTapeEntry::TickerTapePanelType;

// MakeLayout and Create both use these names, so each has to match a part name in the layout
// below.
constexpr CoinOfferCard::Names kOffer{"Training Cost", "Training Buy", "Training Close"};

ui::ScreenLayout MakeLayout()
{
    // The three badges share one rectangle, so they would overlap if shown together; Fill leaves
    // just one of them active.
    return CoinOfferCard::Layout("StaffTrainingPopUp", "Staff Training", "Training Card",
                                 {
                                     CoinOfferCard::Title("Training Title", Between({0.03f, 0.8f}, {0.97f, 0.97f})),
                                     MakePart(PartKind::Image, "Training Coaching Badge", Between({0.03f, 0.45f}, {0.15f, 0.78f})).Sprite("IconStar").Style("Body"),
                                     MakePart(PartKind::Image, "Training Physio Badge", Between({0.03f, 0.45f}, {0.15f, 0.78f})).Sprite("IconCheck").Style("Body"),
                                     MakePart(PartKind::Image, "Training Commercial Badge", Between({0.03f, 0.45f}, {0.15f, 0.78f})).Sprite("IconHome").Style("Body"),
                                     MakePart(PartKind::Text, "Training Course", Between({0.17f, 0.62f}, {0.97f, 0.78f})).Style("Body"),
                                     MakePart(PartKind::Text, "Training Body", Between({0.17f, 0.3f}, {0.94f, 0.62f})).Style("Body"),
                                     CoinOfferCard::Price("Training Cost", Between({0.03f, 0.04f}, {0.3f, 0.28f}, 2)),
                                     MakePart(PartKind::Button, "Training Buy", Between({0.34f, 0.04f}, {0.64f, 0.28f}, 2))
                                         .Term("Training Buy")
                                         .Sprite("RoundedPanel")
                                         .Style("ButtonGold"),
                                     MakePart(PartKind::Button, "Training Close", Between({0.67f, 0.04f}, {0.97f, 0.28f}, 2))
                                         .Term("Back")
                                         .Sprite("RoundedPanel")
                                         .Style("ButtonBlue"),
                                 },
                                 kOffer);
}

struct Course {
    const char* title;
    const char* body;
};

// Two roles have a course of their own and every other role falls through to the coaching one, so
// a SportsScientist gets the coaching texts too. The strings are localisation keys, not display
// text.
Course CourseFor(StaffType role)
{
    if (role == StaffType::Physiotherapist) return {"INCREASE_PHYSIO_LEVEL", "EnrolPhysio"};
    if (role == StaffType::CommercialManager) return {"INCREASE_COMMERCIAL_LEVEL", "EnrolCommercialManager"};
    return {"INCREASE COACHING LEVEL", "EnrolStaff"};
}

void SetText(host::Text* text, const std::string& value)
{
    if (text) text->SetText(value);
}

} // namespace

const ui::ScreenLayout& StaffTrainingPopUp::Layout()
{
    // Built on the first call and kept, so Register and Create work from the same layout object.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void StaffTrainingPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

StaffTrainingPopUp* StaffTrainingPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<StaffTrainingPopUp>();
    popUp->titleText = built.Get<host::Text>("Training Title");
    popUp->courseName = built.Get<host::Text>("Training Course");
    popUp->bodyText = built.Get<host::Text>("Training Body");
    // Bind connects the offer's buttons and hands back the price text, which Fill writes later.
    // The callback holds a plain pointer to the pop-up, so it must not outlive the component.
    popUp->cost = CoinOfferCard::Bind(built, kOffer, popUp, [popUp] { popUp->PurchasePressed(); });
    popUp->CoachingBadge = built.Find("Training Coaching Badge");
    popUp->PhysioBadge = built.Find("Training Physio Badge");
    popUp->commercialBadge = built.Find("Training Commercial Badge");
    // The course's words are longer in some roles and languages than the card is wide.
    FitTexts(built.root());
    return popUp;
}

// Only stores the pointers; the visible texts change at the next BringIn by the manager. The card
// may be null.
void StaffTrainingPopUp::SetStaffType(Staff* staff, StaffDataCard* staffDataCard)
{
    _staffMember = staff;
    _staffDataCard = staffDataCard;
}

void StaffTrainingPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Fill dereferences _staffMember unchecked, so this test is what protects it.
    if (calledByManager && courseName && _staffMember) Fill();
}

void StaffTrainingPopUp::Fill()
{
    const StaffType role = _staffMember->_position;
    const Course course = CourseFor(role);
    SetText(titleText, host::Localisation::Get(course.title));
    SetText(bodyText, host::Localisation::Get(course.body));
    // The same split of roles as in CourseFor; change both together or the badge will no longer
    // match the course text.
    if (CoachingBadge) CoachingBadge->SetActive(role != StaffType::Physiotherapist && role != StaffType::CommercialManager);
    if (PhysioBadge) PhysioBadge->SetActive(role == StaffType::Physiotherapist);
    if (commercialBadge) commercialBadge->SetActive(role == StaffType::CommercialManager);
    SetText(courseName, host::Localisation::Get(Staff::GetNextQualification(*_staffMember)));
    SetText(cost, std::to_string(StoreManager::GetStaffTrainingPrice(_staffMember)));
}

void StaffTrainingPopUp::PurchasePressed()
{
    const Club* club = World::MyClub();
    // Membership is checked again at the press, since the texts were filled earlier and say
    // nothing about his present club. This exit comes before Dismiss, so the pop-up stays open.
    if (!_staffMember || !club || _staffMember->GetClub() != club) {
        host::Log::Info("Staff training: no staff member of the user's club to train");
        return;
    }
    if (StoreManager::PurchaseStaffTraining(*_staffMember)) {
        TickerTapeList::NewMessage(_staffMember, Panel::StaffTrainingConfirm, std::nullopt, "ButtonOkay", -1);
        // Morale rises by 25 but stops at 100: 60 becomes 85, and 90 becomes 100 rather than 115.
        _staffMember->_morale = std::min(100.0f, _staffMember->_morale + 25.0f);
        TickerTapeList::NewMessage(_staffMember, Panel::StaffTrainingComplete, std::nullopt, "ButtonOkay", CourseDays);
        // Comes after the purchase and the morale change so that the card redraws with the new
        // values.
        if (_staffDataCard) _staffDataCard->UpdateDisplayData();
    } else if (PanelManager* manager = PanelManager::Instance.Get()) {
        // Reached whenever the purchase returns false, whatever the reason.
        manager->ShowBuyCoinsPanel(true);
    }
    // Both outcomes close the pop-up, so another try means opening it again.
    Dismiss();
}
