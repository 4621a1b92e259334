#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/ui/Button.h"
#include "host/ui/RectTransform.h"
#include "host/ui/Text.h"

void FitTexts(host::GameObject* root)
{
    constexpr int kSmallest = 14;
    for (host::Text* text : root->GetComponentsInChildren<host::Text>(true)) {
        text->SetResizeTextMinSize(kSmallest);
        text->SetResizeTextMaxSize(text->fontSize());
        text->SetResizeTextForBestFit(true);
        // A button's label keeps to one line: it shrinks rather than breaks a word.
        const host::GameObject* parent = text->gameObject()->parent();
        if (parent && parent->GetComponent<host::Button>()) text->SetHorizontalOverflow(host::Text::HorizontalWrapMode::Overflow);
    }
}

void TextsAlike::OnEnable()
{
    host::RectSizeNotice::Watch(this, host::RectTransform::Of(gameObject()));
    Fit();
}

void TextsAlike::OnDisable() { host::RectSizeNotice::Unwatch(this); }

void TextsAlike::Fit()
{
    int shared = 0;
    for (host::Text* text : texts) {
        // Each one's own fit first, up to its full size.
        text->SetResizeTextMaxSize(text->fontSize());
        const int fitted = text->DrawnFontSize();
        if (shared == 0 || fitted < shared) shared = fitted;
    }
    for (host::Text* text : texts) text->SetResizeTextMaxSize(shared);
}
