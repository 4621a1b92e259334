/*
 * Builds a small card with a title and a date line, and saves the game when the card has arrived.
 * Create turns the shared layout into objects, adds the component to the root and looks up the
 * date text by its part name.
 */
#include "ui/framework/AdvancingPopUp.h"

#include "ui/framework/CardLayout.h"
#include "ui/framework/DeclaredScreens.h"

#include "host/ui/Text.h"
#include "model/DataManager.h"

namespace {

ui::ScreenLayout MakeLayout()
{
    using ui::MakePart;
    using ui::PartKind;
    return ui::CardLayout(
        "AdvancingPopUp", "Advancing PopUp", "Advancing Card",
        {MakePart(PartKind::Text, "Advancing Title", ui::At({0.5f, 1}, {0, -40}, {820, 100})).Term("Advancing").Style("Body"),
         MakePart(PartKind::Text, "Advancing Date", ui::At({0.5f, 0}, {0, 40}, {820, 100})).Style("Body")});
}

} // namespace

const ui::ScreenLayout& AdvancingPopUp::Layout()
{
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void AdvancingPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

AdvancingPopUp* AdvancingPopUp::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<AdvancingPopUp>();
    // The name must match the part in MakeLayout exactly.
    popUp->dateText = built.Get<host::Text>("Advancing Date");
    return popUp;
}

void AdvancingPopUp::BringInCompleteEvent()
{
    // A failed save is logged and shown as a warning; the arrival completes either way.
    if (DataManager::Instance) DataManager::Instance->TrySaveGame();
    // Called after the save because the base gives back the input lock; without this call input
    // would stay locked.
    BasePanel::BringInCompleteEvent();
}
