/*
 * Writes a rating into a text and tints an image by the band the number falls in. The number path
 * runs from SetRating through UpdateColour to GetRatingColour, while SetText takes a ready string
 * and whitens the image instead. Both paths look up missing widgets on first use and keep them in
 * the fields.
 */
#include "ui/framework/RatingColour.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Utils.h"

void RatingColour::RemapReferences(const host::ReferenceMap& map)
{
    rating = map.Map(rating);
    imageToColour = map.Map(imageToColour);
}

host::Text* RatingColour::RatingText()
{
    if (!rating) rating = GetComponent<host::Text>();
    return rating;
}

void RatingColour::SetRating(int32_t newRating)
{
    host::Text* text = RatingText();
    // With no text the image keeps its old colour too, since UpdateColour is not reached.
    if (!text) return;
    text->SetText(std::to_string(newRating));
    UpdateColour(newRating);
}

void RatingColour::SetText(const std::string& ratingStr)
{
    if (host::Text* text = RatingText()) text->SetText(ratingStr);
    if (!imageToColour) imageToColour = GetComponentInParent<host::Image>();
    if (imageToColour) imageToColour->SetColor(host::Color::White());
}

void RatingColour::UpdateColour(int32_t newRating)
{
    if (!imageToColour && gameObject()->parent()) imageToColour = gameObject()->parent()->GetComponent<host::Image>();
    if (imageToColour) imageToColour->SetColor(GetRatingColour(newRating));
}

host::Color RatingColour::GetRatingColour(int32_t rating)
{
    // Read once: every row of a squad list colours its ratings.
    static const host::Color bands[] = {Utils::HexToColor("006A01"), Utils::HexToColor("00BC00"),
                                        Utils::HexToColor("A99036"), Utils::HexToColor("DD7205"),
                                        Utils::HexToColor("C61A00")};
    if (rating >= 85) return bands[0];
    if (rating >= 70) return bands[1];
    if (rating >= 55) return bands[2];
    // Ratings are whole numbers, so 45 lands here and 44 falls through to the last band.
    if (rating > 44) return bands[3];
    return bands[4];
}
