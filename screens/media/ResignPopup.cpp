/*
 * Builds the resignation pop-up and passes the user's decision to the resignation rule. One layout
 * holds two sets of text and buttons, one for a user who may leave and one for a user who may not,
 * and BringIn shows the set that applies. A club handed over through SetResignToJoinClub waits in
 * resignToJoinClub until a button is pressed. Confirming takes it along as the destination, while
 * cancelling drops it.
 */
#include "screens/media/ResignPopup.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/ui/Text.h"
#include "media/Resignation.h"
#include "model/TRVUser.h"
#include "model/World.h"
#include "services/Avatar.h"

namespace {

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

ui::Part Button(const char* name, ui::Placement place, const char* term)
{
    return MakePart(PartKind::Button, name, place).Term(term).Sprite("RoundedPanel").Style("ButtonGold");
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "ResignPopup";
    layout.root = MakePart(PartKind::Image, "Resign PopUp Frame", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Resign Card", At({0.5f, 0.5f}, {0, 0}, {1100, 600}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Rect, "Resign Face", At({0, 0.5f}, {170, 40}, {240, 240})),
                MakePart(PartKind::Text, "Can Resign Text", At({0.5f, 0.5f}, {200, 60}, {640, 300}))
                    .Term("ResignConfirmText")
                    .Style("Body"),
                MakePart(PartKind::Text, "Cant Resign Text", At({0.5f, 0.5f}, {200, 60}, {640, 300}))
                    .Term("ResignTooSoonText")
                    .Style("Body"),
                Button("Resign Confirm", At({0.5f, 0}, {-200, 30}, {340, 100}), "Resign"),
                Button("Resign Cancel", At({0.5f, 0}, {200, 30}, {340, 100}), "No Thanks"),
                Button("Resign Okay", At({0.5f, 0}, {0, 30}, {340, 100}), "ButtonOkay"),
            }),
    });
    // The buttons have no entry here. Placed 200 either side of the centre and 340 wide, the pair
    // reaches 370 from the middle, which still fits the portrait card's half width of 500.
    layout.portrait = {{"Resign Card", At({0.5f, 0.5f}, {0, 0}, {1000, 900})},
                       {"Resign Face", At({0.5f, 1}, {0, -120}, {240, 240})},
                       {"Can Resign Text", At({0.5f, 0.5f}, {0, -95}, {900, 300})},
                       {"Cant Resign Text", At({0.5f, 0.5f}, {0, -95}, {900, 300})}};
    // Create binds these same three names, so a renamed button has to change in the part, here and
    // there.
    layout.handlers = {"Resign Confirm", "Resign Cancel", "Resign Okay"};
    return layout;
}

void Show(host::GameObject* object, bool shown)
{
    if (object) object->SetActive(shown);
}

} // namespace

const ui::ScreenLayout& ResignPopup::Layout()
{
    // Made on the first call and kept for the life of the program, so Register and Create work
    // from the same object.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void ResignPopup::Register() { ui::DeclaredScreens::Register(Layout()); }

ResignPopup* ResignPopup::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<ResignPopup>();
    built.Bind("Resign Confirm", [popUp] { popUp->ResignPressed(); });
    built.Bind("Resign Cancel", [popUp] { popUp->OnDismiss(); });
    built.Bind("Resign Okay", [popUp] { popUp->OnDismiss(); });
    popUp->canResignText = built.Get<host::Text>("Can Resign Text");
    popUp->cantResignText = built.Get<host::Text>("Cant Resign Text");
    popUp->CanResignBtns = {built.Find("Resign Confirm"), built.Find("Resign Cancel")};
    popUp->CantResignBtns = {built.Find("Resign Okay")};
    popUp->avatar = Avatar::Create(built.Find("Resign Face"), 170.0f);
    // Moved last, because the lookups and bindings above still read from built.
    popUp->m_layout = std::move(built);
    return popUp;
}

void ResignPopup::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only a call by the manager refreshes the face and chooses the set; any other call leaves
    // both as the last one set them.
    if (!calledByManager) return;
    if (avatar) avatar->SetFromSeed(Avatar::GetSeedForBoard(World::MyClub()));
    const TRVUser* user = World::CurrentUser();
    // Without a readable record nothing holds the user: the can-resign set (logged by the rule).
    if (!user || Resignation::CanResign(*user)) CanResign();
    else CantResign();
}

// Each part gets either can or its opposite, so the two texts, which share one place on the card,
// are never switched on together by this call.
void ResignPopup::ShowSet(bool can)
{
    if (canResignText) Show(canResignText->gameObject(), can);
    if (cantResignText) Show(cantResignText->gameObject(), !can);
    for (host::GameObject* button : CanResignBtns) Show(button, can);
    for (host::GameObject* button : CantResignBtns) Show(button, !can);
}

void ResignPopup::CanResign() { ShowSet(true); }

void ResignPopup::CantResign() { ShowSet(false); }

void ResignPopup::ResignPressed()
{
    TRVUser* user = World::CurrentUser();
    // The target is taken and cleared before any return, so a second press or a later showing
    // cannot reuse the club of this application. A null target means resigning without a new club.
    Club* target = resignToJoinClub;
    resignToJoinClub = nullptr;
    if (!user) return;
    const Resignation::Outcome outcome = Resignation::Resign(*user, target);
    // Here the move is not finished: the interview screen takes over with the target club. A
    // missing manager gives a null panel, and dynamic_cast turns that, or a panel without the
    // interface, into null, so nothing is called. The pop-up is not dismissed on this path.
    if (outcome == Resignation::Outcome::BadgeCheck) {
        PanelManager* manager = PanelManager::Instance.Get();
        BasePanel* panel = manager ? manager->GetPanelByKind(ui::ScreenKind::InterviewPanel) : nullptr;
        if (auto* interview = dynamic_cast<ui::InterviewScreen*>(panel)) interview->BringInBadgeWarning(target);
        return;
    }
    // Of all outcomes only this one closes the pop-up from here.
    if (outcome == Resignation::Outcome::Unemployed) Dismiss();
}

void ResignPopup::OnDismiss()
{
    // Without this, a cancelled job move would turn the next plain resignation into a move to that
    // club.
    resignToJoinClub = nullptr;
    Dismiss();
}
