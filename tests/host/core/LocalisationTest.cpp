/*
 * Checks which text Localisation gives for a key, when it reads its language files again, and how
 * it turns a system locale into a language and region. Each fixture test starts from two small
 * JSON files in a packed folder under the data folder, and Files is pointed there before any
 * lookup. Tests choose a language with SetLanguage, look keys up with Get, and use the Log counts
 * to see what was reported.
 */
#include "host/core/Localisation.h"

#include "support/HostFixture.h"

#include <cstdlib>

using host::Files;
using host::Localisation;

namespace {

class LocalisationTest : public HostFixture {
protected:
    void SetUp() override
    {
        HostFixture::SetUp();
        const std::string packed = DataFolder() + "/packed";
        Files::CreateFolder(packed + "/lang");
        // English holds three terms and French only one, so a French lookup of the other two has
        // to fall back.
        Files::WriteText(packed + "/lang/en-US.json", R"({"Hello":"Hello","Only English":"English text","Approx {0} weeks":"Approx {0} weeks"})");
        Files::WriteText(packed + "/lang/fr-FR.json", R"({"Hello":"Bonjour"})");
        Files::SetPackedFolder(packed);
    }
};

} // namespace

TEST_F(LocalisationTest, FallsBackToEnglishThenToTheKey)
{
    struct Case {
        const char* language;
        const char* key;
        const char* text;
    };
    const Case cases[] = {
        {"en-US", "Hello", "Hello"},
        {"fr-FR", "Hello", "Bonjour"},
        {"fr-FR", "Only English", "English text"},
        {"fr-FR", "Approx {0} weeks", "Approx {0} weeks"},
        {"fr-FR", "No such term", "No such term"},
        {"de-DE", "Hello", "Hello"}, // no file for the language
    };
    for (const auto& c : cases) {
        Localisation::SetLanguage(c.language);
        // The language asked for stays current even without a file: de-DE is still reported while
        // its text comes from English.
        EXPECT_EQ(Localisation::CurrentLanguage(), c.language);
        EXPECT_EQ(Localisation::Get(c.key), c.text) << c.language << " " << c.key;
    }
}

// Switching back to a language already read gives the file's texts as they are now on disk.
TEST_F(LocalisationTest, LanguageFileWrittenAgainIsReadAgain)
{
    const std::string lang = Files::PackedFolder() + "/lang/";
    Localisation::SetLanguage("fr-FR");
    // This makes sure the French file has been read once before it is replaced, so the later
    // lookup tests a second read.
    ASSERT_EQ(Localisation::Get("Hello"), "Bonjour");
    // The same size at once after: only the file's identity tells it apart.
    Files::WriteText(lang + "fr-FR.json", R"({"Hello":"Salut!!"})");
    Files::WriteText(lang + "en-US.json", R"({"Only English":"Other English"})");
    Localisation::SetLanguage("en-US");
    EXPECT_EQ(Localisation::Get("Only English"), "Other English");
    Localisation::SetLanguage("fr-FR");
    EXPECT_EQ(Localisation::Get("Hello"), "Salut!!");

    // A damaged file is reported on each read, then read again once mended.
    Files::WriteText(lang + "fr-FR.json", R"({"Hello":)");
    // Leaving for en-US and coming back forces one new read per pass, so the error count equals
    // the pass number; the two lookups add none.
    for (int read = 1; read <= 2; ++read) {
        Localisation::SetLanguage("en-US");
        Localisation::SetLanguage("fr-FR");
        EXPECT_EQ(Localisation::Get("Only English"), "Other English");
        // The rewritten English file no longer has this term, so the text here is the key itself.
        EXPECT_EQ(Localisation::Get("Hello"), "Hello");
        EXPECT_EQ(host::Log::Count(host::Log::Level::Error), read);
    }
    Files::WriteText(lang + "fr-FR.json", R"({"Hello":"Bonjour"})");
    Localisation::SetLanguage("en-US");
    Localisation::SetLanguage("fr-FR");
    EXPECT_EQ(Localisation::Get("Hello"), "Bonjour");

    // A file removed is no longer there to give texts.
    Files::Delete(lang + "fr-FR.json");
    Localisation::SetLanguage("en-US");
    Localisation::SetLanguage("fr-FR");
    EXPECT_EQ(Localisation::Get("Hello"), "Hello");
}

TEST_F(LocalisationTest, MissingKeyIsReportedOnce)
{
    Localisation::Get("Missing");
    Localisation::Get("Missing");
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    EXPECT_FALSE(Localisation::HasTerm("Missing"));
    EXPECT_TRUE(Localisation::HasTerm("Hello"));
}

TEST_F(LocalisationTest, SystemLocaleBecomesLanguageAndRegion)
{
    // The codeset after the dot and the modifier after the @ are dropped; C and POSIX name no
    // language and give an empty text.
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "en-GB"}, {"zh_CN.utf8", "zh-CN"}, {"de_DE@euro", "de-DE"},
        {"fr", "fr"},             {"C", ""},             {"POSIX", ""},
        {"C.UTF-8", ""},
    };
    for (const auto& [posix, expected] : cases) EXPECT_EQ(Localisation::NormaliseLocale(posix), expected) << posix;

    const char* oldAll = std::getenv("LC_ALL");
    // Copied because setenv may invalidate the pointer from getenv; afterwards oldAll only tells
    // unset from empty.
    std::string saved = oldAll ? oldAll : "";
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(Localisation::DeviceLanguage(), "en");
    EXPECT_EQ(Localisation::DeviceRegion(), "GB");
    setenv("LC_ALL", "tr_TR", 1);
    EXPECT_EQ(Localisation::DeviceLocale(), "tr-TR");
    if (oldAll) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
}
