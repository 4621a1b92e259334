#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"

#include "host/core/Event.h"

#include <optional>
#include <string>

class Club;
class Player;
class Staff;
namespace host {
class GameObject;
class InputField;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// The pop-up that renames a club, its ground, a player, a staff member, a competition or the user.
// Screens showing those names listen to its events to refresh.
class TextEntryPopUp : public BasePanel, public ui::TextEntryScreen {
public:
    static inline host::Event<> OnTeamNameChanged;
    static inline host::Event<> OnGroundNameChanged;
    static inline host::Event<> OnPlayerNameChanged;
    static inline host::Event<> OnStaffNameChanged;
    static inline host::Event<> OnCompetitionNameChanged;
    static inline host::Event<> OnYourNameChanged;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::TextEntryPopUp; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static TextEntryPopUp* Create(host::GameObject* parent, bool landscape);

    void SetClub(Club* club, bool mainName) override;
    void SetPlayer(Player* player) override;
    void SetPlayer(Staff* staff) override;
    void SetCompetition(const std::string& compID) override;
    void SetUserName(bool surname) override;
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // The confirm control: stores the typed name on its target and announces it.
    void OnEndEdit();

    host::Text* promptText = nullptr;
    host::InputField* inputField = nullptr;
    host::InputField* inputFieldInitial = nullptr;
    host::InputField* inputFieldSurname = nullptr;
    host::GameObject* singleNameObj = nullptr;
    host::GameObject* multiNameObj = nullptr;
    // The line under the inputs when a name is refused.
    host::Text* refusedText = nullptr;
    Club* editClub = nullptr;
    Player* editPlayer = nullptr;
    Staff* editStaff = nullptr;
    std::optional<std::string> competitionID;
    bool editMainName = false;

private:
    void ClearTargets();
    void ShowLayout(bool twoParts);
    void ShowRefused(bool refused);
    void FillSingle(const std::string& name);
    void FillParts(const std::string& name);
    // The typed single name, or none (the refusal shown) when it cannot be stored.
    std::optional<std::string> TypedSingle();
    // The two typed parts joined; none when a part is empty, refused when they cannot be stored.
    std::optional<std::string> TypedParts();
    void EndClub(const std::string& name);
    void EndCompetition(const std::string& name);
    void EndUser(const std::string& name);

    ui::BuiltLayout m_layout;
};
