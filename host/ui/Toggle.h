#pragma once

#include "host/core/Event.h"
#include "host/ui/Selectable.h"

namespace host {

class Graphic;
class ToggleGroup;

// An on/off control; its check graphic shows while on. In a toggle group, turning one on turns
// the others off.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    Event<bool> onValueChanged;

    bool isOn() const { return m_isOn; }
    void SetIsOn(bool value);
    void SetIsOnWithoutNotify(bool value);

    ToggleGroup* group() const { return m_group.Get(); }
    void SetGroup(ToggleGroup* group);
    Graphic* graphic() const { return m_graphic.Get(); }
    void SetGraphic(Graphic* g);

    void OnPointerClick(PointerEventData& e) override;
    void RemapReferences(const ReferenceMap& map) override;
    std::unique_ptr<Component> Clone() const override;

protected:
    void OnEnable() override;
    void OnDestroy() override;

private:
    void Set(bool value, bool notify);
    void ShowGraphic();

    bool m_isOn = false;
    ObjectRef<ToggleGroup> m_group;
    ObjectRef<Graphic> m_graphic;
};

} // namespace host
