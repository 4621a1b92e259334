#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"
#include "model/IListData.h"
#include "model/TRVUserClubRecord.h"
#include "ui/framework/ManagedScrollItem.h"
#include "ui/framework/ScreenLayout.h"

#include <memory>
#include <string>
#include <vector>

class ClubBadge;
class ManagedScrollList;
namespace host {
class Text;
}
namespace ui {
class BuiltLayout;
}

// One spell as the history list holds it.
class CareerHistoryRecord : public IListData {
public:
    explicit CareerHistoryRecord(const TRVUserClubRecord& spell) : record(spell) {}
    TRVUserClubRecord record;
};

// One spell of the user's career: the club, from and to, and its match record.
class CareerHistoryListItem : public ManagedScrollItem, public host::IReferenceRemap {
public:
    // Configured; the badge optional.
    host::Text* clubName = nullptr;
    host::Text* fromToDate = nullptr;
    host::Text* historyText = nullptr;
    ClubBadge* badge = nullptr;
    host::RectTransform* _rect = nullptr;

    host::RectTransform* GetRect() override { return _rect; }
    void UpdateData(IListData* data) override;
    void Destroy() override;
    void SetHistory(const TRVUserClubRecord* history);
    // Opens the records screen on this spell.
    void OnSelectEntry();

    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<CareerHistoryListItem>(*this); }

protected:
    void Awake() override;

private:
    TRVUserClubRecord clubHistory;
};

// The user's spells, the current one first, then the finished ones newest back.
class CareerStatsPanel : public host::Component {
public:
    // Configured.
    ManagedScrollList* careerHistory = nullptr;

    void PopulateHistory();
    const std::vector<std::unique_ptr<CareerHistoryRecord>>& Shown() const { return m_records; }

    // The list of that name filling `place`, with its row template.
    static ui::Part MakeList(const std::string& name, ui::Placement place, bool landscape);
    static CareerStatsPanel* Bind(const ui::BuiltLayout& built, const std::string& name);
    // The row template's button, a handler of the screen that holds the list.
    static std::string RowButton(const std::string& name);

private:
    std::vector<std::unique_ptr<CareerHistoryRecord>> m_records;
};
