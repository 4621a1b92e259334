#pragma once

#include "media/SeasonAwards.h"
#include "ui/framework/BasePanel.h"
#include "ui/framework/LayoutBuilder.h"
#include "ui/framework/ScreenInterfaces.h"
#include "ui/framework/Typewriter.h"

#include <vector>

class Avatar;
class SeasonAwardsEntry;

// The season's awards ceremony: a presenter types each page's introduction over its award cards,
// then the user goes on page by page or leaves.
class SeasonAwardsPanel : public BasePanel, public ui::AwardsScreen {
public:
    static constexpr const char* GroupID = "SeasonAwardsPopUp";

    ui::ScreenKind Kind() const override { return ui::ScreenKind::SeasonAwardsPanel; }
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;
    void DismissCompleteEvent() override;
    void OnBackKeyInPopUp() override { OnDismiss(); }

    // Brings the ceremony in unless it is already on.
    void StartAwards() override;

    static const ui::ScreenLayout& Layout();
    static void Register();
    static SeasonAwardsPanel* Create(host::GameObject* parent, bool landscape);

    void OnNext();
    void OnSkip();
    void OnDismiss();

    const SeasonAwards& Awards() const { return m_awards; }
    const std::vector<SeasonAwardsEntry*>& Competitions() const { return competitions; }
    bool ButtonsShown() const;

protected:
    void Update() override;

private:
    void ShowPage();
    void StartTickerTape();
    void UpdateDisplayedText();
    void SpeechFinished();

    ui::BuiltLayout m_layout;
    SeasonAwards m_awards;
    Typewriter m_typewriter{SeasonAwards::timeToNextLetter};
    Avatar* presenterAvatar = nullptr;
    std::vector<SeasonAwardsEntry*> competitions;
};
