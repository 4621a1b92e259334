/*
 * Renders one large sheet of avatars, club badges, competition badges and flags, and compares it
 * with a stored image for each orientation. Flow hands out cells that wrap at the canvas width,
 * and BuildSheet fills them group by group, starting a new row between groups. The test must set
 * the orientation, install the backend and create the avatar manager before it builds the sheet,
 * because the layout reads the canvas width and the flags go through the manager's instance. The
 * ids come from the loop counters, so each run draws the same picture.
 */
#include "support/GoldenImage.h"
#include "support/UiFixture.h"

#include "host/sdl/TextTextureCache.h"
#include "host/ui/ProceduralArt.h"
#include "services/Avatar.h"
#include "ui/avatars/AvatarManager.h"
#include "ui/avatars/CompetitionBadge.h"
#include "ui/hub/ClubBadge.h"

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// Lays cells out left to right and top to bottom over the canvas width.
class Flow {
public:
    Flow(host::GameObject* canvas, float width) : m_canvas(canvas), m_width(width) {}

    // A cell that would pass the right margin starts a new row first. With a width of 960, cells
    // 88 wide start at 16, 114 and so on; the ninth ends at 888, and the tenth would end at 986,
    // beyond 944, so it wraps. A cell wider than the row is still placed, and overflows.
    host::RectTransform* Cell(float w, float h)
    {
        if (m_x + w > m_width - kMargin) NewRow();
        host::RectTransform* rect = host::RectTransform::CreateObject("Cell", m_canvas);
        rect->SetAnchors({0, 1}, {0, 1});
        rect->SetPivot({0, 1});
        // The anchor and pivot are the top left corner and y grows upwards, so the running depth
        // is negated.
        rect->SetAnchoredPosition({m_x, -m_y});
        rect->SetSizeDelta({w, h});
        m_x += w + kGap;
        m_rowHeight = std::max(m_rowHeight, h);
        return rect;
    }
    // The step down is the height of the tallest cell in the row, which is then reset so that a
    // tall row does not stretch the next one.
    void NewRow()
    {
        m_x = kMargin;
        m_y += m_rowHeight + kGap;
        m_rowHeight = 0;
    }

private:
    static constexpr float kMargin = 16;
    static constexpr float kGap = 10;
    host::GameObject* m_canvas;
    float m_width;
    float m_x = kMargin;
    float m_y = kMargin;
    float m_rowHeight = 0;
};

// Colours repeat after eight, so callers may pass an index plus an offset, such as 24 + 5 = 29,
// which gives entry 5. The index must not be negative.
host::Color Hue(int i)
{
    static const host::Color kColours[] = {
        host::Color::FromBytes(0x1D, 0x35, 0x57), host::Color::FromBytes(0xC1, 0x12, 0x1F),
        host::Color::FromBytes(0x2A, 0x9D, 0x8F), host::Color::FromBytes(0xE9, 0xC4, 0x6A),
        host::Color::FromBytes(0x6A, 0x4C, 0x93), host::Color::FromBytes(0xF1, 0xFA, 0xEE),
        host::Color::FromBytes(0x26, 0x26, 0x26), host::Color::FromBytes(0xF7, 0x7F, 0x00)};
    return kColours[i % 8];
}

// Faces of every kind (men and women, both looks, every skin and hair colour, facial hair,
// accessories, clothes and kit shirts), then club badges, competition badges and flags.
void BuildSheet(host::GameObject* canvas, float width)
{
    host::RectTransform* back = host::RectTransform::CreateObject("Background", canvas);
    back->SetAnchors({0, 0}, {1, 1});
    back->SetSizeDelta({0, 0});
    back->gameObject()->AddComponent<host::Image>()->SetColor(host::Color::FromBytes(0xDD, 0xE3, 0xEA));

    Flow flow(canvas, width);
    for (int i = 0; i < 24; ++i) {
        Avatar::Ids ids;
        ids.gender = i % 3 == 2 ? 1 : 0;
        ids.age = (i / 2) % 2;
        ids.face = i % 16;
        ids.skinColor = i % 9;
        // The factors 7, 5 and 3 share no divisor with 64, 9 and 8, so the 24 faces get 24
        // different hair styles and go through the nine hair colours and eight accessories in a
        // mixed order.
        ids.hairStyle = (i * 7) % 64;
        ids.facialHair = i % 6;
        ids.hairColor = (i * 5) % 9;
        ids.accessory = (i * 3) % 8;
        ids.clothes = i % 8;
        host::RectTransform* cell = flow.Cell(88, 150);
        Avatar* avatar = Avatar::Create(cell->gameObject(), 88);
        host::RectTransform::Of(avatar->gameObject())->SetAnchoredPosition({0, 10});
        avatar->SetFromSeed(ids.Pack());
        // The last eight faces swap their clothes for shirts numbered 1 to 8; number 0 is left out
        // because it shows no pattern.
        if (i >= 16) avatar->SetPlayerClothes(i - 15, Hue(i), Hue(i + 3));
    }
    flow.NewRow();
    for (int i = 0; i < 25; ++i) {
        host::RectTransform* cell = flow.Cell(72, 72);
        cell->gameObject()->AddComponent<host::Image>();
        // The first badge takes the special index 5000, and the rest take 0 to 23.
        cell->gameObject()->AddComponent<ClubBadge>()->SetBadge(i == 0 ? 5000 : i - 1, Hue(i), Hue(i + 5));
    }
    flow.NewRow();
    for (const char* id : {"F", "E_1", "I_1", "B_1C", "S_1", "U23", "E_C2", "E_C3", "E_C4", "UEFA_1", "UEFA_2", "COPA_1"}) {
        host::RectTransform* cell = flow.Cell(72, 72);
        cell->gameObject()->AddComponent<host::Image>()->SetColor(host::Color::FromBytes(0x1B, 0x26, 0x3B));
        host::RectTransform* inner = host::RectTransform::CreateObject("Badge", cell->gameObject());
        // The anchors leave a tenth of the cell free on each side, so the badge is 57.6 wide in a
        // cell of 72 and the dark backing shows around it.
        inner->SetAnchors({0.1f, 0.1f}, {0.9f, 0.9f});
        inner->SetSizeDelta({0, 0});
        inner->gameObject()->AddComponent<host::Image>();
        inner->gameObject()->AddComponent<CompetitionBadge>()->SetCompetition(id);
    }
    flow.NewRow();
    for (const Country country : {Country::Argentina, Country::Brazil, Country::England, Country::France,
                                  Country::Germany, Country::Italy, Country::Mexico, Country::Netherlands,
                                  Country::Portugal, Country::Russia, Country::Scotland, Country::Spain,
                                  Country::Turkey, Country::US}) {
        host::Image* flag = flow.Cell(96, 64)->gameObject()->AddComponent<host::Image>();
        AvatarManager::Instance->SetCountryBadge(country, *flag);
    }
}

class AvatarSheetScreenshotTest : public UiFixture, public ::testing::WithParamInterface<bool> {
protected:
    void TearDown() override
    {
        UiFixture::TearDown();
        host::UiSystem::Uninstall();
        host::TextTextureCache::Clear();
        host::ProceduralArt::Clear();
    }
};

TEST_P(AvatarSheetScreenshotTest, FacesBadgesAndFlagsMatchStoredImages)
{
    const bool portrait = GetParam();
    if (portrait) host::Screen::SetOrientation(host::ScreenOrientation::Portrait);
    host::SoftwareRenderBackend backend(portrait ? 540 : 960, portrait ? 960 : 540);
    ASSERT_TRUE(backend.IsValid());
    host::UiSystem::Install(&backend);
    AvatarManager::CreateInstance();
    // The root rectangle is recomputed after the backend is installed, since its width on the next
    // line decides where rows wrap.
    canvas->UpdateRootRect();
    BuildSheet(canvasRect->gameObject(), canvasRect->rect().width);
    host::App::RunFrames(2);
    golden::ExpectMatchesGolden(backend, GoldenDir(), portrait ? "avatars-portrait.png" : "avatars-landscape.png");
}

INSTANTIATE_TEST_SUITE_P(Orientations, AvatarSheetScreenshotTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });

} // namespace
