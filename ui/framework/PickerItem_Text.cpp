/*
 * Shows a record's text in a picker row, and points the row's component references at their mapped
 * counterparts through RemapReferences.
 */
#include "ui/framework/PickerItem_Text.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

void PickerItem_Text::UpdateData(IListData* data)
{
    const auto* record = dynamic_cast<const IListText*>(data);
    if (record && _textField) _textField->SetText(record->ToString());
}

// Destroys the whole row object, not this component alone.
void PickerItem_Text::Destroy() { host::Object::Destroy(gameObject()); }

void PickerItem_Text::RemapReferences(const host::ReferenceMap& map)
{
    _rect = map.Map(_rect);
    _textField = map.Map(_textField);
}
