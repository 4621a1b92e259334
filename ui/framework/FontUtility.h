#pragma once

#include "host/core/Component.h"
#include "host/core/ObjectCloner.h"

#include <memory>
#include <vector>

namespace host {
class Font;
class Text;
} // namespace host

// Gives its text the font of the current language: Chinese and Korean have fonts of their own,
// every other language the standard one (also when the language's font is not installed).
class FontUtility : public host::Component, public host::IReferenceRemap {
public:
    FontUtility();

    // Configured; by default DejaVu and the packaged Chinese and Korean fonts found on the system.
    std::shared_ptr<host::Font> standardFont;
    std::shared_ptr<host::Font> chineseFont;
    std::shared_ptr<host::Font> KoreanFont;
    host::Text* textfield = nullptr;

    void SetupFont();
    host::Text* GetTextField();
    void RemoveUtil();

    // After a change of language: every enabled utility sets its font again.
    static void SetupAllFonts();
    // The first installed font of the packages that cover the language ("zh-CN", "ko"), else null.
    static std::shared_ptr<host::Font> PackagedFont(const std::string& languageCode);

    std::unique_ptr<host::Component> Clone() const override { return std::make_unique<FontUtility>(*this); }
    void RemapReferences(const host::ReferenceMap& map) override { textfield = map.Map(textfield); }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static inline std::vector<FontUtility*> s_enabled;
};
