#pragma once

#include "ui/framework/ManagedScrollList.h"

namespace host {
class Image;
} // namespace host

// A recycling list of text rows with a selected index and a highlight on the selection.
class Picker : public ManagedScrollList {
public:
    int _selectedIndex = 0;
    host::Image* _selectionHighlight = nullptr;

    // Picking is left to the screen that places a picker.
    void OnSelect() {}
};
