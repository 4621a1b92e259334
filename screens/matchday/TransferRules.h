/*
 * Declares a panel that is configured first and drawn afterwards: SetCompetition, and SetCountry
 * if needed, only store values, and BringIn called by the manager turns them into the rules text
 * or the rows of winners. Create fills the public pointers from the built layout.
 */
#pragma once

#include "ui/framework/BasePanel.h"
#include "ui/framework/ScreenLayout.h"

#include "host/core/Task.h"

#include <cstdint>
#include <string>
#include <vector>

class CompetitionBadge;
class CompetitionHistoryListItem;
#include "model/Country.h"
namespace host {
class GameObject;
class Image;
class ScrollRect;
class Text;
}

// A competition's country's foreign-player rules, or its past winners newest first.
class TransferRules : public BasePanel {
public:
    // BringIn tests for TransferRules only; any other value leads to the history.
    enum class CompetitionInfoType : int32_t { TransferRules = 0, CompetitionHistory = 1 };

    // Configured.
    host::Image* countryFlag = nullptr;
    CompetitionBadge* competitionBadge = nullptr;
    host::Text* leagueRulesText = nullptr;
    host::Text* competitionName = nullptr;
    host::GameObject* pastWinnersContainer = nullptr;
    host::ScrollRect* pastWinnersList = nullptr;
    host::GameObject* scrollParent = nullptr;
    // Inactive pattern that is copied once for each winner.
    CompetitionHistoryListItem* rowTemplate = nullptr;

    ui::ScreenKind Kind() const override { return ui::ScreenKind::TransferRulesPanel; }

    // False, logged, for an id no competition has: nothing is stored.
    bool SetCompetition(const std::string& competitionID, CompetitionInfoType type);
    void SetCountry(Country country);
    using BasePanel::BringIn;
    void BringIn(bool calledByManager) override;

    Country SelectedCountry() const { return selectedCountry; }
    const std::vector<CompetitionHistoryListItem*>& Rows() const { return m_rows; }

    static const ui::ScreenLayout& Layout(bool landscape);
    static void Register();
    static TransferRules* Create(host::GameObject* parent, bool landscape);

private:
    void ClearWinners();
    void SetFlagAndBadge();
    void ShowTransferRules();
    void ShowHistory();
    host::Task ScrollToTop();

    // Max means no single country: the flag is hidden and the rules text is not rewritten.
    Country selectedCountry = Country::Max;
    CompetitionInfoType infoType = CompetitionInfoType::TransferRules;
    bool isLeague = false;
    std::string compID;
    // Copies made by ShowHistory, newest winner first; ClearWinners destroys them, so pointers
    // taken from Rows() last only until the next BringIn by the manager.
    std::vector<CompetitionHistoryListItem*> m_rows;
};
