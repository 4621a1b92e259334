#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <cstdint>

namespace host {
class Text;
}

// The game's date in the long format, rewritten whenever the date moves while shown.
class GameDate_Display : public host::Component, public host::IReferenceRemap {
public:
    // Configured; the text on this object when not.
    host::Text* _textField = nullptr;

    void UpdateDisplay();

    std::unique_ptr<host::Component> Clone() const override;
    void RemapReferences(const host::ReferenceMap& map) override { _textField = map.Map(_textField); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    uint64_t m_dateToken = 0;
    uint64_t m_stripToken = 0;
};
