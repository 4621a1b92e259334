#pragma once

#include "host/core/Component.h"
#include "host/ui/RectSizeNotice.h"

#include <vector>

namespace host {
class GameObject;
class Text;
} // namespace host

// Lets every text below `root` shrink to fit its rectangle, down to a readable size: the hub's
// names, dates and labels vary in length with the club, the day and the language.
void FitTexts(host::GameObject* root);

// Texts read as one row (the labels of a bar of buttons) share one size: the largest at which
// each of them fits, found again whenever the rectangle of the object it sits on changes size.
class TextsAlike : public host::Component, public host::IRectSizeChangedHandler {
public:
    // Configured: texts below this object, already fitted one by one (FitTexts).
    std::vector<host::Text*> texts;

    void OnEnable() override;
    void OnDisable() override;
    void OnRectTransformDimensionsChange() override { Fit(); }
    void Fit();
};
