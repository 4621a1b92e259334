#pragma once

#include "host/core/Component.h"
#include "host/ui/UiKinds.h"

namespace host {

// What a screen object asks of the layout groups and size fitters around it. A negative value
// means "no opinion"; among several answers on one object the highest priority wins.
class ILayoutElement {
public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const { return -1; }
    virtual float preferredWidth() const { return -1; }
    virtual float flexibleWidth() const { return -1; }
    virtual float minHeight() const { return -1; }
    virtual float preferredHeight() const { return -1; }
    virtual float flexibleHeight() const { return -1; }
    virtual int layoutPriority() const { return 0; }
};

// Sizes set by hand for one object, overriding what its image, text or group would ask.
class LayoutElement : public Component, public ILayoutElement {
public:
    using KindOf = LayoutElement;
    static constexpr uint32_t kKind = UiKind::LayoutElement;
    LayoutElement() { AddKinds(kKind); }

    bool ignoreLayout() const { return m_ignoreLayout; }
    void SetIgnoreLayout(bool v) { m_ignoreLayout = v; }
    void SetMinWidth(float v) { m_minWidth = v; }
    void SetMinHeight(float v) { m_minHeight = v; }
    void SetPreferredWidth(float v) { m_preferredWidth = v; }
    void SetPreferredHeight(float v) { m_preferredHeight = v; }
    void SetFlexibleWidth(float v) { m_flexibleWidth = v; }
    void SetFlexibleHeight(float v) { m_flexibleHeight = v; }

    float minWidth() const override { return m_minWidth; }
    float preferredWidth() const override { return m_preferredWidth; }
    float flexibleWidth() const override { return m_flexibleWidth; }
    float minHeight() const override { return m_minHeight; }
    float preferredHeight() const override { return m_preferredHeight; }
    float flexibleHeight() const override { return m_flexibleHeight; }
    int layoutPriority() const override { return 1; }

    std::unique_ptr<Component> Clone() const override { return std::make_unique<LayoutElement>(*this); }

private:
    bool m_ignoreLayout = false;
    float m_minWidth = -1, m_minHeight = -1;
    float m_preferredWidth = -1, m_preferredHeight = -1;
    float m_flexibleWidth = -1, m_flexibleHeight = -1;
};

} // namespace host
