/*
 * Fills the event and substitution rows and the shoot-out board, and starts or stops the crowd
 * sound. Absent widgets are skipped.
 */
#include "screens/matchday/MatchEventRows.h"

#include "host/sdl/AudioSource.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "ui/framework/SoundManager.h"

void MatchdayEvent_Entry::SetEvent(const std::string& text, const std::shared_ptr<host::Sprite>& icon)
{
    if (m_eventText) m_eventText->SetText(text);
    if (m_eventIcon) m_eventIcon->SetSprite(icon);
}

void SubEvent_Entry::SetEvent(const std::string& playerOn, const std::string& playerOff)
{
    if (m_playerOnText) m_playerOnText->SetText(playerOn);
    if (m_playerOffText) m_playerOffText->SetText(playerOff);
}

void PenaltyDisplay::AddResult(bool home, bool goal)
{
    // A reference, so the increment below moves the side's own counter.
    int32_t& index = home ? _homeIndex : _awayIndex;
    // Kicks after the fifth are dropped.
    if (index >= Kicks) return;
    host::Image* image = (home ? _homeResults : _awayResults)[static_cast<size_t>(index)];
    if (image) {
        image->SetSprite(goal ? _goalSprite : _missSprite);
        image->SetEnabled(true);
    }
    // Counts even when the image is absent, so later results keep their places.
    ++index;
}

void MatchSFX::Start()
{
    SoundManager* sound = SoundManager::Get();
    if (!ambience || !sound) return;
    // The setting is read once, when the component starts.
    if (sound->SFXEnabled()) ambience->Play();
    else if (ambience->isPlaying()) ambience->Stop();
}
