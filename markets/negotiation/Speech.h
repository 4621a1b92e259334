#pragma once

#include <string>

// A negotiator's speech, typed out a letter at a time. The talks time their own moves (an intro
// that gives way to the offer, an agreement that closes itself) from how long it has been shown.
class Speech {
public:
    static constexpr float timeToNextLetter = 0.015f;

    void Start(std::string text)
    {
        displayText = std::move(text);
        timeOnScreen = 0.0f;
    }
    // Replaces the words without starting the typing again.
    void SetText(std::string text) { displayText = std::move(text); }
    void Advance(float deltaTime) { timeOnScreen += deltaTime; }
    // A touch on the speech shows it whole.
    void ShowWhole() { timeOnScreen = static_cast<float>(displayText.size() + 1) * timeToNextLetter; }

    size_t LettersShown() const
    {
        const float letters = timeOnScreen / timeToNextLetter;
        if (letters >= static_cast<float>(displayText.size())) return displayText.size();
        return letters <= 0.0f ? 0 : static_cast<size_t>(letters);
    }
    bool Typed() const { return LettersShown() >= displayText.size(); }
    // The whole speech has been shown for `pause` seconds more.
    bool ShownFor(float pause) const
    {
        return timeOnScreen > static_cast<float>(displayText.size()) * timeToNextLetter + pause;
    }
    const std::string& Text() const { return displayText; }
    float TimeOnScreen() const { return timeOnScreen; }

private:
    std::string displayText;
    float timeOnScreen = 0.0f;
};
