#pragma once

#include "model/IListData.h"
#include "ui/framework/ManagedScrollItem.h"

#include "host/core/ObjectCloner.h"

#include <memory>
#include <string>

namespace host {
class Text;
} // namespace host

// A record a picker can show: its text form.
class IListText : public IListData {
public:
    virtual std::string ToString() const = 0;
};

// A picker row showing its record's text.
class PickerItem_Text : public ManagedScrollItem, public host::IReferenceRemap {
public:
    host::RectTransform* _rect = nullptr;
    host::Text* _textField = nullptr;

    host::RectTransform* GetRect() override { return _rect; }
    // A row given no record, or one without a text form, keeps what it shows.
    void UpdateData(IListData* data) override;
    void Destroy() override;
    void RemapReferences(const host::ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override { return std::make_unique<PickerItem_Text>(*this); }
};
