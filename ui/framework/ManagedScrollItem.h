#pragma once

#include "host/core/Component.h"

class IListData;

namespace host {
class RectTransform;
}

// A row of a recycling list. Rows are copied from a template, so a row class implements Clone.
class ManagedScrollItem : public host::Component {
public:
    virtual host::RectTransform* GetRect() = 0;
    // Fills the row from one record.
    virtual void UpdateData(IListData* data) = 0;
    // Removes the row's object.
    virtual void Destroy() = 0;
};
