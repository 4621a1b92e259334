/*
 * Picks the font of a text from the current language. Each utility puts itself in a static list
 * while it is enabled and sets its font at that moment, and SetupAllFonts goes through the list
 * after a change of language. The packaged fonts are looked up once and shared by all utilities.
 */
#include "ui/framework/FontUtility.h"

#include "host/core/GameObject.h"
#include "host/core/Localisation.h"
#include "host/sdl/Font.h"
#include "host/ui/Text.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace {

struct PackagedFile {
    std::string_view language;
    const char* path;
};

// Debian's packages, in order of preference: fonts-wqy-zenhei, fonts-wqy-microhei, fonts-nanum,
// fonts-unfonts-core and fonts-noto-cjk (which covers both).
constexpr std::array kPackagedFiles{
    PackagedFile{"zh-CN", "/usr/share/fonts/truetype/wqy/wqy-zenhei.ttc"},
    PackagedFile{"zh-CN", "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc"},
    PackagedFile{"zh-CN", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
    PackagedFile{"ko", "/usr/share/fonts/truetype/nanum/NanumGothic.ttf"},
    PackagedFile{"ko", "/usr/share/fonts/truetype/unfonts-core/UnDotum.ttf"},
    PackagedFile{"ko", "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"},
};

} // namespace

FontUtility::FontUtility()
{
    standardFont = host::Font::Get();
    // Looked for once: every text of a scene carries one.
    static const std::shared_ptr<host::Font> chinese = PackagedFont("zh-CN");
    // A failed lookup is kept as well, so a font installed while the program runs is not picked up
    // until the next start.
    static const std::shared_ptr<host::Font> korean = PackagedFont("ko");
    chineseFont = chinese;
    KoreanFont = korean;
}

std::shared_ptr<host::Font> FontUtility::PackagedFont(const std::string& languageCode)
{
    // The table's order is the preference: a file that does not load gives way to the next one for
    // the same language.
    for (const PackagedFile& file : kPackagedFiles)
        if (file.language == languageCode)
            if (auto font = host::Font::GetFile(file.path)) return font;
    return nullptr;
}

void FontUtility::OnEnable()
{
    s_enabled.push_back(this);
    SetupFont();
}

// Has to mirror OnEnable, or SetupAllFonts would call a utility that may be gone.
void FontUtility::OnDisable() { std::erase(s_enabled, this); }

host::Text* FontUtility::GetTextField()
{
    if (!textfield) textfield = GetComponent<host::Text>();
    return textfield;
}

void FontUtility::SetupFont()
{
    host::Text* text = GetTextField();
    if (!text) return;
    const std::string& language = host::Localisation::CurrentLanguage();
    std::shared_ptr<host::Font> font = standardFont;
    if (language == "zh-CN" && chineseFont) font = chineseFont;
    else if (language == "ko" && KoreanFont) font = KoreanFont;
    // Setting the font only when it differs makes repeated calls cheap.
    if (font && font != text->font()) text->SetFont(font);
}

void FontUtility::SetupAllFonts()
{
    // A copy: setting a font never enables or disables a utility, but stay safe if one does.
    const std::vector<FontUtility*> enabled = s_enabled;
    for (FontUtility* utility : enabled) utility->SetupFont();
}

void FontUtility::RemoveUtil() { host::Object::DestroyImmediate(this); }
