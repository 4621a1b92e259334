#pragma once

#include "host/core/Component.h"
#include "host/ui/UiKinds.h"

namespace host {

// Clips everything below its object to its rectangle, in drawing and in hit testing (a scroll
// view's viewport). The object's own image is drawn only when showMaskGraphic is set.
class Mask : public Component {
public:
    using KindOf = Mask;
    static constexpr uint32_t kKind = UiKind::Mask;
    Mask() { AddKinds(kKind); }

    bool showMaskGraphic() const { return m_showMaskGraphic; }
    void SetShowMaskGraphic(bool v) { m_showMaskGraphic = v; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Mask>(*this); }

private:
    bool m_showMaskGraphic = true;
};

} // namespace host
