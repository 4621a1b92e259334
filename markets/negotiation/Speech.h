#pragma once

#include <cstddef>
#include <string>

// A negotiator's speech, typed out a letter at a time. The talks time their own moves (an intro
// that gives way to the offer, an agreement that closes itself) from how long it has been shown.
// Letters are characters, not bytes: an accented name types as long as a plain one.
class Speech {
public:
    static constexpr float timeToNextLetter = 0.015f;

    void Start(std::string text)
    {
        SetText(std::move(text));
        timeOnScreen = 0.0f;
    }
    // A new speech whose words are written later (a verdict decides, the screen words it): its
    // clock starts now, with no letters until SetText.
    void StartUnworded()
    {
        displayText.clear();
        letters = 0;
        timeOnScreen = 0.0f;
        wordsDue = true;
    }
    bool WordsDue() const { return wordsDue; }
    // Replaces the words without starting the typing again.
    void SetText(std::string text)
    {
        displayText = std::move(text);
        letters = CountLetters(displayText);
        wordsDue = false;
    }
    void Advance(float deltaTime) { timeOnScreen += deltaTime; }
    // A touch on the speech shows it whole.
    void ShowWhole() { timeOnScreen = static_cast<float>(letters + 1) * timeToNextLetter; }

    size_t Letters() const { return letters; }
    size_t LettersShown() const
    {
        const float reached = timeOnScreen / timeToNextLetter;
        if (reached >= static_cast<float>(letters)) return letters;
        return reached <= 0.0f ? 0 : static_cast<size_t>(reached);
    }
    bool Typed() const { return LettersShown() >= letters; }
    // The whole speech has been shown for `pause` seconds more.
    bool ShownFor(float pause) const { return timeOnScreen > static_cast<float>(letters) * timeToNextLetter + pause; }
    const std::string& Text() const { return displayText; }
    float TimeOnScreen() const { return timeOnScreen; }

    // UTF-8: every byte but a continuation byte starts a letter.
    static size_t CountLetters(const std::string& text)
    {
        size_t count = 0;
        for (const char c : text)
            if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
        return count;
    }

private:
    std::string displayText;
    size_t letters = 0;
    float timeOnScreen = 0.0f;
    bool wordsDue = false;
};
