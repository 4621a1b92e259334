/*
 * Grows message cards from zero to full size. Fill empties the scale, StartLerp arms the card,
 * Step enlarges it frame by frame, and HandOver starts the following card once the one before is
 * full.
 */
#include "screens/media/GrowInCard.h"

#include "host/core/GameObject.h"
#include "host/core/Time.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "services/Avatar.h"

#include <algorithm>

void GrowInCard::Fill(const std::string& from, const std::string& line, int32_t avatarSeed)
{
    if (fromAvatar && avatarSeed != -1) {
        fromAvatar->SetFromSeed(avatarSeed);
        fromAvatar->gameObject()->SetActive(true);
    }
    if (fromName) fromName->SetText(from);
    if (tweet) tweet->SetText(line);
    scale = 0.0f;
    lerpStarted = false;
    ApplyScale();
}

void GrowInCard::Update() { Step(host::Time::deltaTime); }

void GrowInCard::Step(float frameSeconds)
{
    if (!lerpStarted || scale >= 1.0f) return;
    // With growSeconds at 0.2, a frame of 0.05 s adds 0.25; the cap keeps a long frame from
    // overshooting full size.
    scale = std::min(scale + frameSeconds / growSeconds, 1.0f);
    ApplyScale();
}

void GrowInCard::ApplyScale()
{
    if (auto* rect = gameObject()->GetComponent<host::RectTransform>()) rect->SetLocalScale({scale, scale});
}

void GrowInCard::HandOver(int32_t& handedOver, GrowInCard* first, GrowInCard* second, GrowInCard* third)
{
    GrowInCard* const cards[] = {first, second, third};
    // At 2 the third card has been started; this also keeps handedOver + 1 inside the array.
    if (handedOver < 0 || handedOver > 1) return;
    GrowInCard* done = cards[handedOver];
    if (!done || !done->CanAdvance()) return;
    if (GrowInCard* next = cards[handedOver + 1]) next->StartLerp();
    ++handedOver;
}
