#pragma once

#include "host/core/ObjectCloner.h"
#include "host/ui/RectSizeNotice.h"
#include "host/ui/Text.h"

#include <cstdint>
#include <string>

// A text that moves the words it cannot show into a second text, splitting at a space where it can.
class TextOverflow : public host::Text, public host::IRectSizeChangedHandler, public host::IReferenceRemap {
public:
    // Configured.
    host::Text* overflowBox = nullptr;

    int32_t stringSplit = 0;
    int32_t lastLength = 0;
    bool sizeChanged = false;

    void OnRectTransformDimensionsChange() override { sizeChanged = true; }
    void RemapReferences(const host::ReferenceMap& map) override { overflowBox = map.Map(overflowBox); }
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<TextOverflow>(*this); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void SetOverflow(const std::string& text);
    // The text as the screen gave it: a split half moved into the overflow box comes back first.
    std::string WholeText() const;

    // What this text kept and moved at the last split.
    std::string m_kept;
    std::string m_moved;
};
