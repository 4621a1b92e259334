/*
 * Checks how terms are looked up, how a missing one is reported and how a system locale is turned
 * into a language code. The fixture writes a small English and a smaller French file into the
 * test's data folder and then makes that folder the packed one, so the lookups have known terms to
 * find. The language and the packed folder are set through static calls, so they are shared state
 * rather than part of a test object.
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
        // English has three terms and French one of them, so a French lookup can hit, fall back to
        // English or miss both.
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
        // The language asked for is kept even without a file: after "de-DE" it still reads
        // "de-DE", though "Hello" comes from English.
        EXPECT_EQ(Localisation::CurrentLanguage(), c.language);
        EXPECT_EQ(Localisation::Get(c.key), c.text) << c.language << " " << c.key;
    }
}

TEST_F(LocalisationTest, MissingKeyIsReportedOnce)
{
    Localisation::Get("Missing");
    Localisation::Get("Missing");
    // The count is exact, so a second warning for the same key would make it 2 and fail.
    EXPECT_EQ(host::Log::Count(host::Log::Level::Warning), 1);
    EXPECT_FALSE(Localisation::HasTerm("Missing"));
    EXPECT_TRUE(Localisation::HasTerm("Hello"));
}

TEST_F(LocalisationTest, SystemLocaleBecomesLanguageAndRegion)
{
    // The encoding after the dot and the modifier after the @ are dropped, and the underscore
    // becomes a hyphen. "C" and "POSIX" name no language, so they give an empty string, with an
    // encoding or without.
    const std::pair<const char*, const char*> cases[] = {
        {"en_GB.UTF-8", "en-GB"}, {"zh_CN.utf8", "zh-CN"}, {"de_DE@euro", "de-DE"},
        {"fr", "fr"},             {"C", ""},             {"POSIX", ""},
        {"C.UTF-8", ""},
    };
    for (const auto& [posix, expected] : cases) EXPECT_EQ(Localisation::NormaliseLocale(posix), expected) << posix;

    const char* oldAll = std::getenv("LC_ALL");
    // Copied before the first setenv, which may invalidate the pointer from getenv. After that
    // oldAll only tells whether the variable was set.
    std::string saved = oldAll ? oldAll : "";
    setenv("LC_ALL", "en_GB.UTF-8", 1);
    EXPECT_EQ(Localisation::DeviceLanguage(), "en");
    EXPECT_EQ(Localisation::DeviceRegion(), "GB");
    setenv("LC_ALL", "tr_TR", 1);
    EXPECT_EQ(Localisation::DeviceLocale(), "tr-TR");
    if (oldAll) setenv("LC_ALL", saved.c_str(), 1);
    else unsetenv("LC_ALL");
}
