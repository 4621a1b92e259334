#include "ui/hub/FitTexts.h"

#include "host/core/GameObject.h"
#include "host/ui/Text.h"

void FitTexts(host::GameObject* root)
{
    constexpr int kSmallest = 14;
    for (host::Text* text : root->GetComponentsInChildren<host::Text>(true)) {
        text->SetResizeTextMinSize(kSmallest);
        text->SetResizeTextMaxSize(text->fontSize());
        text->SetResizeTextForBestFit(true);
    }
}
