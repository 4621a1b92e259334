/*
 * Holds what the advice screen keeps between draws: pointers to its built parts, the player rows
 * and two typewriters. Create must run first, because the drawing methods use the pitch and the
 * row containers without checking them. BringIn then starts a draw through InitialiseDisplay, and
 * Update moves the typewriters on while the panel is active.
 */
#pragma once

#include "screens/messages/PlayerAdvice_Display.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/Typewriter.h"

#include "messages/ManagerAdvice.h"

#include <array>
#include <vector>

class Avatar;
class ClubBadge;
class Player;
namespace host {
class GameObject;
class RectTransform;
class Text;
} // namespace host
namespace ui {
struct ScreenLayout;
}

// The manager's squad analysis drawn: his first eleven on a pitch in his formation, eleven
// reserves, the players left over with his advice, and his two thoughts typed out.
class ManagerAdvice_Panel : public BasePanel, public PlayerAdvice_Display::Parent {
public:
    static constexpr const char* ScreenName = "Manager Recommendations";
    // Passed to both typewriters, so the two thoughts run at the same pace.
    static constexpr float SecondsPerLetter = 0.01f;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::ManagerAdvicePanel; }

    static const ui::ScreenLayout& Layout();
    static void Register();
    static ManagerAdvice_Panel* Create(host::GameObject* parent, bool landscape);

    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    using BasePanel::Dismiss;
    void Dismiss() override;
    // Runs the analysis and draws it; returns the positions the squad needs.
    std::vector<PlayingPosition> InitialiseDisplay(bool findMaxSlots);
    void ResetThoughts();
    void PlayerPressed(Player* player) override;
    void OnManagersReport();

    // Entries are null for slots that have not yet been drawn with a role, so callers have to
    // check each pointer.
    const std::array<PlayerAdvice_Display*, 11>& FirstString() const { return _firstString; }
    const std::array<PlayerAdvice_Display*, 11>& Reserves() const { return _reserves; }
    const std::vector<PlayerAdvice_Display*>& Surplus() const { return _surplus; }

    // These pointers are set once by Create and refer to objects in the built layout.
    Avatar* _managerAvatar = nullptr;
    host::Text* _managersName = nullptr;
    host::Text* formation = nullptr;
    ClubBadge* clubBadge = nullptr;
    host::RectTransform* _pitchDisplay = nullptr;
    host::RectTransform* _reservesContainer = nullptr;
    host::RectTransform* _surplusContainer = nullptr;
    host::GameObject* ManagersReportBtn = nullptr;
    host::Text* _managersThoughts1Text = nullptr;
    host::Text* _managersThoughts2Text = nullptr;
    // Seconds added up by Update while the panel is active; set back to zero whenever the thoughts
    // are reset or started.
    float timeOnScreen = 0.0f;

protected:
    void Update() override;

private:
    PlayerAdvice_Display* NewRow(host::RectTransform* container);
    void ShowManager(const ManagerAdvice::Analysis& analysis);
    void DrawFirstString(const ManagerAdvice::Analysis& analysis);
    void DrawReserves(const ManagerAdvice::Analysis& analysis);
    void DrawSurplus(const ManagerAdvice::Analysis& analysis);
    void PlaceInRow(host::RectTransform* container, const std::vector<PlayerAdvice_Display*>& rows);
    void StartThoughts();
    float RowScale() const;

    // The index is the slot number in the analysis, not the order of creation.
    std::array<PlayerAdvice_Display*, 11> _firstString{};
    std::array<PlayerAdvice_Display*, 11> _reserves{};
    // Holds no null entries, and after a draw has as many rows as the analysis has surplus
    // players.
    std::vector<PlayerAdvice_Display*> _surplus;
    Typewriter m_thoughts1{SecondsPerLetter};
    Typewriter m_thoughts2{SecondsPerLetter};
    // Takes over the built layout at the end of Create.
    ui::BuiltLayout m_layout;
};
