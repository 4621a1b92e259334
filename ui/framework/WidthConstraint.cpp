/*
 * Re-parents a rectangle to the narrower reference, at start and on each later call.
 */
#include "ui/framework/WidthConstraint.h"

#include "host/core/GameObject.h"
#include "host/ui/RectTransform.h"

void WidthConstraint::UpdateConstraints()
{
    if (!myRect || !defaultWidth || !maxWidth) return;
    // Widths of 1200 and 1000 choose maxWidth; equal widths keep defaultWidth.
    host::RectTransform* parent = defaultWidth->rect().width > maxWidth->rect().width ? maxWidth : defaultWidth;
    gameObject()->SetParent(parent->gameObject());
    myRect->SetAnchors({0, myRect->anchorMin().y}, {1, myRect->anchorMax().y});
    myRect->SetOffsetMin({0, 0});
    myRect->SetOffsetMax({1, myRect->offsetMax().y});
}
