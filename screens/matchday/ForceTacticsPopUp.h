#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include <functional>
#include <string>
#include <vector>

class Staff;
class Avatar;
namespace host {
class Dropdown;
class GameObject;
} // namespace host

// The user's wish for another formation and mentalities, put to the club's manager; whether he
// complies depends on his personality.
class ForceTacticsPopUp : public BasePanel {
public:
    // A manager of at least this personality refuses.
    static constexpr int RefusesFrom = 4;

    static const ui::ScreenLayout& Layout();
    // Declares the layout and puts the pop-up in the hub.
    static void Register();
    static ForceTacticsPopUp* Create(host::GameObject* parent, bool landscape);

    ui::ScreenKind Kind() const override { return ui::ScreenKind::ForceTacticsPopUp; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    // `refreshCard` redraws the tactical section of the staff card the wish came from, if any.
    void SetStaff(Staff* staffMember, std::function<void()> refreshCard);
    void SetupOptions();
    void OnAccept();

    host::Dropdown* formation = nullptr;
    host::Dropdown* inPosMentality = nullptr;
    host::Dropdown* outPosMentality = nullptr;
    std::vector<std::string> inPosMentalityOpts;
    std::vector<std::string> outPosMentalityOpts;
    Staff* staff = nullptr;
    Avatar* avatar = nullptr;

protected:
    void Awake() override;

private:
    std::function<void()> m_refreshCard;
};
