#pragma once

#include "host/core/Component.h"
#include "host/core/Event.h"
#include "host/core/Task.h"
#include "model/Korvel_Enums.h"

#include <deque>
#include <string>

class BasePanel;
namespace host {
class Text;
}

// Makes a text widget speak: texts are queued and typed out one at a time with a sound for every
// letter, and each finished text stays readable for a minimum time before the next starts. The
// screen it sits on gets its opening line spoken shortly after each arrival.
class TalkText : public host::Component {
public:
    host::Text* m_textField = nullptr;
    std::deque<std::string> m_speechQueue;
    bool m_bSpeaking = false;
    float m_minTextDisplayTime = 1.0f;
    bool m_speechStopped = false;
    float m_letterdelay = 0.03f;
    std::string m_initialText;
    float m_initialDelay = 0.5f;
    bool m_clearOnHide = true;
    Korvel_Enums::SFX m_letterSound = Korvel_Enums::SFX::buttonclick;
    BasePanel* m_parentPanel = nullptr;

    void Say(const std::string& text) { m_speechQueue.push_back(text); }
    // Interrupts the current text, empties the queue and speaks `text` next.
    void SayImmediate(const std::string& text);
    // Interrupts the current text and drops it; the queue goes on with the next one.
    void StopCurrentSpeech();
    bool IsSpeaking() const { return m_bSpeaking; }
    // The parent's arrival: the opening line after its delay.
    void MadeActive();

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    host::Task Speak(std::string text, float letterDelay);
    // Both stops: the running text ends, the widget empties; then, two frames on, the queue is
    // cleared (or loses its first text) and `next` (when given) goes first.
    host::Task Stop(bool clearQueue, std::string next, bool insert);
    host::Task OpeningLine();
    void SetText(const std::string& text);

    host::Event<>::Token m_arrival = 0;
};
