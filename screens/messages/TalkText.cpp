/*
 * Types queued texts into a text field letter by letter. Update starts a Speak task for the front
 * of the queue when nothing is being said, and Speak removes that text once it has been typed and
 * held. Speak and Stop run across frames and meet through two flags: m_bSpeaking going false ends
 * the running task, and m_speechStopped keeps Update from starting another.
 */
#include "screens/messages/TalkText.h"

#include "ui/framework/BasePanel.h"
#include "ui/framework/SoundManager.h"

#include "host/core/Time.h"
#include "host/core/Utf8.h"
#include "host/ui/Text.h"

void TalkText::Update()
{
    if (m_speechStopped || m_bSpeaking || m_speechQueue.empty()) return;
    // Set here, not in the task's first step, so that one frame never starts two texts.
    m_bSpeaking = true;
    StartCoroutine(Speak(m_speechQueue.front(), m_letterdelay));
}

void TalkText::SetText(const std::string& text)
{
    if (m_textField) m_textField->SetText(text);
}

// The text is taken by value because the queue can change while the task is suspended. An
// interrupted run returns without popping, as Stop has already dealt with the queue.
host::Task TalkText::Speak(std::string text, float letterDelay)
{
    SetText("");
    m_bSpeaking = true;
    std::string shown;
    for (const char32_t letter : host::Utf8::Decode(text)) {
        if (!m_bSpeaking) co_return;
        host::Utf8::Append(shown, letter);
        SetText(shown);
        if (SoundManager* sounds = SoundManager::Get()) sounds->PlaySoundEffect(m_letterSound, false);
        // Each letter takes at least a frame; time beyond the delay is not carried over.
        float waited = 0.0f;
        do {
            co_await host::NextFrame();
            if (!m_bSpeaking) co_return;
            waited += host::Time::deltaTime;
        } while (waited < letterDelay);
    }
    float held = 0.0f;
    while (held < m_minTextDisplayTime) {
        co_await host::NextFrame();
        if (!m_bSpeaking) co_return;
        held += host::Time::deltaTime;
    }
    if (!m_speechQueue.empty()) m_speechQueue.pop_front();
    m_bSpeaking = false;
}

void TalkText::SayImmediate(const std::string& text) { StartCoroutine(Stop(true, text, true)); }

void TalkText::StopCurrentSpeech() { StartCoroutine(Stop(false, std::string(), false)); }

host::Task TalkText::Stop(bool clearQueue, std::string next, bool insert)
{
    while (m_speechStopped) co_await host::NextFrame();
    m_speechStopped = true;
    m_bSpeaking = false;
    SetText("");
    if (clearQueue) m_speechQueue.clear();
    else if (!m_speechQueue.empty()) m_speechQueue.pop_front();
    // These waits let the old Speak task resume and see m_bSpeaking false. If Update were let in
    // sooner, it would set the flag again and two texts would type at once.
    co_await host::NextFrame();
    co_await host::WaitForEndOfFrame();
    if (insert) m_speechQueue.push_front(std::move(next));
    m_speechStopped = false;
}

void TalkText::MadeActive() { StartCoroutine(OpeningLine()); }

host::Task TalkText::OpeningLine()
{
    co_await host::WaitForSeconds(m_initialDelay);
    Say(m_initialText);
}

void TalkText::OnEnable()
{
    // A token of 0 means not subscribed, which keeps the opening line to one subscription.
    if (m_parentPanel && m_arrival == 0) m_arrival = m_parentPanel->BringInComplete.Subscribe([this] { MadeActive(); });
}

void TalkText::OnDisable()
{
    if (m_parentPanel && m_arrival != 0) m_parentPanel->BringInComplete.Unsubscribe(m_arrival);
    m_arrival = 0;
}
