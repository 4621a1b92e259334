/*
 * Asks the user how to restart the game and carries out the answer. SetQuestion has to come before
 * BringIn, because the texts are filled in, and both okay buttons react, only while the stored
 * question is the restart one. BringIn also fixes the price of the soft restart, which OnOkay2
 * later charges. Both restarts set Restart::preserveRep and then load the restart scene; declining
 * just closes the window.
 */
#include "screens/messages/SimpleQuestionPopUp.h"

#include "ui/framework/DeclaredScreens.h"
#include "ui/framework/PanelManager.h"

#include "host/core/Localisation.h"
#include "host/core/SceneManager.h"
#include "host/ui/Text.h"
#include "model/Restart.h"
#include "model/SceneID.h"
#include "model/TRVUser.h"
#include "model/Utils.h"
#include "model/World.h"

namespace {

using ui::At;
using ui::Fill;
using ui::MakePart;
using ui::PartKind;

// A choice: a button with its title and a line under it.
ui::Part Choice(const std::string& name, ui::Placement place)
{
    // The child names are built from the button's name, and Create looks them up as "Question Full
    // Title", "Question Soft Sub" and so on, so a renamed choice must be renamed there too.
    return MakePart(PartKind::Button, name, place).Sprite("RoundedPanel").Style("ButtonGold").Children({
        MakePart(PartKind::Text, name + " Title", At({0.5f, 1}, {0, -20}, {420, 70})).Style("Body"),
        MakePart(PartKind::Text, name + " Sub", At({0.5f, 0}, {0, 10}, {440, 130})).Style("Body"),
    });
}

ui::ScreenLayout MakeLayout()
{
    ui::ScreenLayout layout;
    layout.name = "SimpleQuestionPopUp";
    layout.root = MakePart(PartKind::Image, "Question PopUp", Fill()).Style("Scrim").Children({
        MakePart(PartKind::Image, "Question Card", At({0.5f, 0.5f}, {0, 0}, {1100, 700}))
            .Sprite("RoundedPanel")
            .Style("Paper")
            .Children({
                MakePart(PartKind::Text, "Question Text", At({0.5f, 1}, {0, -40}, {1000, 120})).Style("Body"),
                Choice("Question Full", At({0.5f, 0.5f}, {-260, 20}, {460, 220})),
                Choice("Question Soft", At({0.5f, 0.5f}, {260, 20}, {460, 220})),
                MakePart(PartKind::Text, "Question Cost", At({0.5f, 0.5f}, {260, -130}, {460, 60})).Style("Body"),
                MakePart(PartKind::Button, "Question Decline", At({0.5f, 0}, {0, 30}, {360, 100}))
                    .Sprite("RoundedPanel")
                    .Style("ButtonGold")
                    .Children({MakePart(PartKind::Text, "Question Decline Text", Fill()).Style("Body")}),
            }),
    });
    // In landscape the choices stand side by side, 520 apart and 460 wide, which leaves 60 between
    // them. Portrait stacks them, 270 apart and 220 high, leaving 50. The cost line moves along so
    // that it stays under the soft choice.
    layout.portrait = {{"Question Card", At({0.5f, 0.5f}, {0, 0}, {1000, 1100})},
                       {"Question Full", At({0.5f, 0.5f}, {0, 230}, {600, 220})},
                       {"Question Soft", At({0.5f, 0.5f}, {0, -40}, {600, 220})},
                       {"Question Cost", At({0.5f, 0.5f}, {0, -190}, {600, 60})}};
    layout.handlers = {"Question Full", "Question Soft", "Question Decline"};
    return layout;
}

void SetTerm(host::Text* text, const std::string& key)
{
    if (text) text->SetText(host::Localisation::Get(key));
}

} // namespace

const ui::ScreenLayout& SimpleQuestionPopUp::Layout()
{
    static const ui::ScreenLayout layout = MakeLayout();
    return layout;
}

void SimpleQuestionPopUp::Register() { ui::DeclaredScreens::Register(Layout()); }

SimpleQuestionPopUp* SimpleQuestionPopUp::Create(host::GameObject* parent, bool landscape)
{
    ui::BuiltLayout built = ui::LayoutBuilder::Build(Layout(), parent, landscape);
    auto* popUp = built.root()->AddComponent<SimpleQuestionPopUp>();
    built.Bind("Question Full", [popUp] { popUp->OnOkay1(); });
    built.Bind("Question Soft", [popUp] { popUp->OnOkay2(); });
    built.Bind("Question Decline", [popUp] { popUp->OnDecline(); });
    popUp->questionText = built.Get<host::Text>("Question Text");
    popUp->okayText1Title = built.Get<host::Text>("Question Full Title");
    popUp->okayText1SubText = built.Get<host::Text>("Question Full Sub");
    popUp->okayText2Title = built.Get<host::Text>("Question Soft Title");
    popUp->okayText2SubText = built.Get<host::Text>("Question Soft Sub");
    popUp->declineText = built.Get<host::Text>("Question Decline Text");
    popUp->softRestartCostTxt = built.Get<host::Text>("Question Cost");
    popUp->m_layout = std::move(built);
    return popUp;
}

void SimpleQuestionPopUp::SetQuestion(int32_t askQuestion) { question = askQuestion; }

void SimpleQuestionPopUp::BringIn(bool calledByManager)
{
    BasePanel::BringIn(calledByManager);
    // Only an arrival through the manager, with the restart question set, fills the window. The
    // question starts at -1, so a window that was never given one keeps its texts unset.
    if (!calledByManager || !AsksRestart()) return;
    const TRVUser* user = World::CurrentUser();
    // Worked out once per arrival, so the sum charged is the one on show even if the balance
    // changes meanwhile. With 1234 coins it is 246; without a user it is 0.
    softRestartCost = SoftRestartCost(user ? user->GetCoinBalance() : 0);
    SetTerm(questionText, "RestartConf");
    SetTerm(okayText1Title, "FullRestartTitle");
    SetTerm(okayText1SubText, "FullRestartSubText");
    SetTerm(okayText2Title, "SoftRestartTitle");
    SetTerm(okayText2SubText, "SoftRestartSubText");
    SetTerm(declineText, "No Thanks");
    if (softRestartCostTxt)
        softRestartCostTxt->SetText(Utils::StringFormat(host::Localisation::Get("SoftRestartCost"), softRestartCost));
}

void SimpleQuestionPopUp::OnOkay1()
{
    if (!AsksRestart()) return;
    // Set before the scene loads, and set outright in both restarts, so a value left by an earlier
    // choice does not carry over.
    Restart::preserveRep = false;
    host::SceneManager::LoadScene(RestartSceneName);
}

void SimpleQuestionPopUp::OnOkay2()
{
    if (!AsksRestart()) return;
    TRVUser* user = World::CurrentUser();
    // Payment comes before anything else changes. If it fails, preserveRep and the scene stay as
    // they were, and this window is not dismissed, so the user can still choose again.
    if (!user || !user->SpendCoins(softRestartCost)) {
        if (PanelManager* manager = PanelManager::Instance.Get()) manager->ShowBuyCoinsPanel(true);
        return;
    }
    Restart::preserveRep = true;
    host::SceneManager::LoadScene(RestartSceneName);
}

void SimpleQuestionPopUp::OnDecline() { Dismiss(); }
