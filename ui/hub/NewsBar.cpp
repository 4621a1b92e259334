/*
 * Moves news strings through the bar from its right edge, using a ring of text slots. Attach sets
 * up the bar, Startup makes the slots once and loads the news, and Update moves every slot in
 * fixed time steps. Once the newest string is far enough in, the next slot of the ring is refilled
 * and placed at startPos.
 */
#include "ui/hub/NewsBar.h"

#include "host/core/GameObject.h"
#include "host/core/Log.h"
#include "host/core/Time.h"
#include "host/ui/Mask.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"
#include "media/NewsBarNews.h"

namespace {

host::RectTransform* RectOf(host::Text* text) { return text ? text->gameObject()->GetComponent<host::RectTransform>() : nullptr; }

void PlaceAt(host::Text* text, float x)
{
    if (host::RectTransform* rect = RectOf(text)) rect->SetAnchoredPosition({x, rect->anchoredPosition().y});
}

} // namespace

NewsBar* NewsBar::Attach(host::GameObject* barObject, host::Text* text, NewsType type)
{
    barObject->AddComponent<host::Mask>();
    auto* bar = barObject->AddComponent<NewsBar>();
    bar->newsType = type;
    bar->defaultText = text;
    host::RectTransform* slot = RectOf(text);
    // With the left edge as anchor and pivot, x is where a string begins, so x = width is just
    // outside the bar.
    slot->SetAnchors({0, 0}, {0, 1});
    slot->SetPivot({0, 0.5f});
    slot->SetSizeDelta({10, 0});
    text->SetAlignment(host::TextAnchor::MiddleLeft);
    text->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    const float width = barObject->GetComponent<host::RectTransform>()->rect().width;
    bar->startPos = width;
    bar->exitPos = width - kEntryGap;
    bar->followBarWidth = true;
    bar->m_barWidth = width;
    slot->SetAnchoredPosition({width, 0});
    return bar;
}

void NewsBar::FollowBarWidth()
{
    const float width = gameObject()->GetComponent<host::RectTransform>()->rect().width;
    // From a width of 400 to 500 the shift is 100, and a string at 250 moves to 350.
    if (width == m_barWidth || !startPos) return;
    // The strings already placed move with the entry point, keeping their spacing.
    const float shift = width - *startPos;
    m_barWidth = width;
    startPos = width;
    exitPos = width - kEntryGap;
    for (host::Text* slot : textFields)
        if (host::RectTransform* rect = RectOf(slot)) PlaceAt(slot, rect->anchoredPosition().x + shift);
}

bool NewsBar::Initialise()
{
    if (initialised) return true;
    if (!defaultText || !startPos || !exitPos) {
        // Startup comes with each hub refresh, so the warning is logged only once.
        if (!m_reportedBroken) host::Log::Warning("The news bar has no text or positions: it stays still");
        m_reportedBroken = true;
        return false;
    }
    lastUsedSlot = -1;
    stringsShown = 0;
    textFields[0] = defaultText;
    host::GameObject* model = defaultText->gameObject();
    for (int i = 1; i < kSlots; ++i) {
        host::GameObject* copy = host::GameObject::Instantiate(*model, model->parent());
        textFields[static_cast<size_t>(i)] = copy->GetComponent<host::Text>();
        // The copies start blank at the entry point, so the model's own text is not seen repeated.
        textFields[static_cast<size_t>(i)]->SetText({});
        PlaceAt(textFields[static_cast<size_t>(i)], *startPos);
    }
    initialised = true;
    return true;
}

void NewsBar::Startup()
{
    if (!Initialise()) return;
    if (newsType == NewsType::results) SetupTodaysFixtureMessages();
    else SetupTodaysTransferMessages();
    // Only the first Startup sends a string in. Later ones reload the news while the strings on
    // the bar keep moving.
    if (lastUsedSlot == -1) SetupNextString();
}

void NewsBar::SetupTodaysTransferMessages()
{
    newsText = NewsBarNews::GetTransferNews();
    stringsShown = 0;
}

void NewsBar::SetupTodaysFixtureMessages()
{
    newsText = NewsBarNews::GetFixtureNews();
    stringsShown = 0;
}

void NewsBar::SetupNextString()
{
    lastUsedSlot = (lastUsedSlot + 1) % kSlots;
    host::Text* slot = textFields[static_cast<size_t>(lastUsedSlot)];
    if (!slot) return;
    slot->SetText(GetNextString());
    PlaceAt(slot, *startPos);
}

std::string NewsBar::GetNextString()
{
    if (newsText.empty()) return {};
    // In range because both loaders reset stringsShown when they replace the list; three strings
    // give 0, 1, 2, 0.
    const std::string next = newsText[static_cast<size_t>(stringsShown)];
    stringsShown = (stringsShown + 1) % static_cast<int32_t>(newsText.size());
    return next;
}

void NewsBar::Scroll(float step)
{
    if (lastUsedSlot < 0 || !initialised) return;
    for (host::Text* slot : textFields)
        if (host::RectTransform* rect = RectOf(slot)) PlaceAt(slot, rect->anchoredPosition().x + step * scrollSpeed);
    host::Text* newest = textFields[static_cast<size_t>(lastUsedSlot)];
    const host::RectTransform* rect = RectOf(newest);
    // The text overflows its narrow rect, so its right end is x plus the preferred width. With a
    // bar of 400 and, say, a gap of 40, the next string enters once that end is below 360.
    if (rect && rect->anchoredPosition().x + newest->preferredWidth() < *exitPos) SetupNextString();
}

void NewsBar::Update()
{
    if (followBarWidth) FollowBarWidth();
    m_pendingTime += host::Time::deltaTime;
    // Time left over is carried to the next frame, so the speed does not depend on the frame rate:
    // were the step 0.02, a frame of 0.05 would make two steps and keep 0.01.
    while (m_pendingTime >= kFixedStep) {
        Scroll(kFixedStep);
        m_pendingTime -= kFixedStep;
    }
}
