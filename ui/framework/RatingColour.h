#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <cstdint>
#include <string>

namespace host {
class Image;
class Text;
} // namespace host

// A rating number on a background coloured by its band.
class RatingColour : public host::Component, public host::IReferenceRemap {
public:
    // Configured; found when not (the text on this object; the image as each operation says).
    host::Text* rating = nullptr;
    host::Image* imageToColour = nullptr;

    void SetRating(int32_t newRating);
    // A text in place of a number, on a white background.
    void SetText(const std::string& ratingStr);
    void UpdateColour(int32_t newRating);
    static host::Color GetRatingColour(int32_t rating);

    // Rows copied from a template keep their helper, pointing at the copy's widgets.
    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<RatingColour>(*this); }
    void RemapReferences(const host::ReferenceMap& map) override;

private:
    host::Text* RatingText();
};
