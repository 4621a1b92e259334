/*
 * Declares and builds a bare full-size backdrop that carries the highlight script. Layout is made
 * once and serves both Register and Create, whatever the orientation.
 */
#include "screens/highlights/HighlightTest_Panel.h"

#include "host/core/GameObject.h"
#include "screens/highlights/NewBehaviourScript.h"
#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/LayoutBuilder.h"

using ui::MakePart;
using ui::PartKind;

const ui::ScreenLayout& HighlightTest_Panel::Layout()
{
    static const ui::ScreenLayout layout = [] {
        ui::ScreenLayout made;
        made.name = "Highlight Test";
        made.root = MakePart(PartKind::Image, "Highlight Test", ui::Fill()).Style("Backdrop");
        return made;
    }();
    return layout;
}

void HighlightTest_Panel::Register() { ui::DeclaredScreens::Register(Layout()); }

HighlightTest_Panel* HighlightTest_Panel::Create(host::GameObject* parent, bool landscape)
{
    const ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    host::GameObject* root = built.root();
    // Switched off before the components are added, so that both join an inactive object and the
    // caller gets the screen hidden.
    root->SetActive(false);
    auto* panel = root->AddComponent<HighlightTest_Panel>();
    root->AddComponent<NewBehaviourScript>();
    return panel;
}
