#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/Event.h"

#include <array>
#include <vector>

class Avatar;
class Club;
class ClubBadge;
class MyStaffDataCard;
class RatingColour;
namespace host {
class GameObject;
class Text;
} // namespace host

// The club's staff: rating, wage bill, the contracts that run out within a year and one button per
// role; for the user's own club the way into each staff member's card and into his own profile.
// In editor mode the buttons open the name and face editors instead.
class Staff_Panel : public BasePanel, public ui::StaffEditorScreen {
public:
    static constexpr int Roles = 10;
    static constexpr int ExpiringRows = 4;

    bool useNewPanels = true;
    std::array<BasePanel*, Roles> myClubStaffDataCards{};
    MyStaffDataCard* myStaffDataCards = nullptr;
    BasePanel* myPrfilePanel = nullptr;

    RatingColour* staffRatingTextCol = nullptr;
    host::Text* staffRatingInfoText = nullptr;
    ClubBadge* _badge = nullptr;
    host::Text* totalStaffWages = nullptr;
    std::vector<host::Text*> expiringContractsStaff;
    std::vector<host::Text*> expiringContractsDates;
    RatingColour* yourRatingCol = nullptr;
    host::Text* yourContractExpire = nullptr;
    host::GameObject* yourProfile = nullptr;
    host::Text* clubName = nullptr;
    std::vector<host::GameObject*> ourClubBtns;

    Club* setupForClub = nullptr;
    bool editorMode = false;

    static inline host::Event<> OnReturnToStaffHome;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::StaffPanel; }
    using BasePanel::BringIn;
    using BasePanel::Dismiss;
    void BringIn(bool calledByManager) override;
    void Dismiss() override;

    void SetUpForClub(Club* club);
    void SetUpStaffEditor(Club* club) override;
    Club* GetSetupForClub() const { return setupForClub; }
    void OnClickMyProfile();
    void OnClickStaffMember(int role);
    void OnEditStaffName(int role);
    void OnEditUserName(bool surname);
    void ClearOnReturnHome();

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static Staff_Panel* Create(host::GameObject* parent, bool landscape);

protected:
    void OnDestroy() override;

private:
    void Fill(Club& club);
    void FillExpiringContracts(Club& club);
    void FillRoleButtons(const Club& club);
    bool ShowsUsersClub() const;

    std::vector<host::Text*> m_roleNames;
    std::vector<RatingColour*> m_roleRatings;
    std::vector<Avatar*> m_roleFaces;
    host::Event<>::Token m_returnHome = 0;
};
