/*
 * Turns a drop-down's competition ids into rows with a name and a badge. ItemPart declares the row
 * template; Attach looks its parts up by the same names, so both need the same drop-down name, and
 * passes the hidden id text to the drop-down as the item's text. Awake then reads the id from that
 * text and fills in the label and badge.
 */
#include "ui/avatars/CompetitionDropDown.h"

#include "competitions/CompetitionManager.h"
#include "host/core/GameObject.h"
#include "host/ui/Dropdown.h"
#include "host/ui/Text.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/framework/LayoutBuilder.h"

ui::Part CompetitionDropDown::ItemPart(const std::string& dropdown)
{
    using ui::Between;
    using ui::MakePart;
    using ui::PartKind;
    return MakePart(PartKind::Rect, dropdown + " Item", Between({0, 0}, {1, 1})).Children({
        MakePart(PartKind::Text, dropdown + " Item Id", Between({0, 0}, {0, 0})),
        MakePart(PartKind::Image, dropdown + " Item Badge", Between({0.02f, 0.1f}, {0.14f, 0.9f})),
        MakePart(PartKind::Text, dropdown + " Item Label", Between({0.16f, 0}, {0.98f, 1})).Style("Body"),
    });
}

void CompetitionDropDown::Attach(const ui::BuiltLayout& built, const std::string& dropdown, host::Dropdown& into)
{
    host::GameObject* item = built.Find(dropdown + " Item");
    auto* itemId = built.Get<host::Text>(dropdown + " Item Id");
    auto* row = item->AddComponent<CompetitionDropDown>();
    row->id = itemId;
    row->label = built.Get<host::Text>(dropdown + " Item Label");
    row->badge = built.Find(dropdown + " Item Badge")->AddComponent<CompetitionBadge>();
    // The raw id stays hidden from the user, but Awake still reads its text.
    itemId->gameObject()->SetActive(false);
    into.SetItemTemplate(item, itemId);
}

void CompetitionDropDown::RemapReferences(const host::ReferenceMap& map)
{
    // A clone starts with the template's pointers; without this step its Awake would read and
    // change the template's parts.
    id = map.Map(id);
    label = map.Map(label);
    badge = map.Map(badge);
}

void CompetitionDropDown::Awake()
{
    const std::string option = id ? id->text() : std::string();
    if (id) allCompetitions = false;
    if (label) {
        const std::string name = CompetitionManager::GetCompetitionName(option);
        label->SetText(name.empty() ? option : name);
        // An empty name marks an option that is no competition: its own text becomes the label,
        // and the flag set here hides the badge below.
        if (name.empty()) allCompetitions = true;
    }
    if (!badge) return;
    badge->gameObject()->SetActive(!allCompetitions);
    if (!allCompetitions) badge->SetCompetition(option);
}
