#include "ui/DrawnHubWorld.h"

#include "host/core/GameObject.h"
#include "host/ui/Image.h"
#include "host/ui/Text.h"
#include "model/Club.h"
#include "model/Staff.h"
#include "model/World.h"
#include "screens/career/SpecialistTrainingPopUp.h"
#include "screens/career/StaffTrainingPopUp.h"

#include <filesystem>
#include <string>

namespace {

std::filesystem::path GoldenDir() { return std::filesystem::path(__FILE__).parent_path() / "golden"; }

// How light a colour looks, 0 to 1.
float Lightness(host::Color colour) { return 0.3f * colour.r + 0.59f * colour.g + 0.11f * colour.b; }

// The colour of the part's text, or else of its image.
host::Color Colour(const char* part)
{
    host::GameObject* object = host::GameObject::Find(part);
    if (!object) return host::Color(1, 1, 1, 0);
    if (auto* text = object->GetComponent<host::Text>()) return text->color();
    auto* image = object->GetComponent<host::Image>();
    return image ? image->color() : host::Color(1, 1, 1, 0);
}

} // namespace

// The staff course and the specialist training offers on their light cards.
class CoinOfferCardsTest : public DrawnHubWorld {
protected:
    void SetUp() override
    {
        HubWorld::SetUp();
        DrawHarbourTownScreens({{2021, 3, 12}, 9, 30, 0});
        World::SetMyClub(mine);
    }
};

// The title is written dark on the light card and the price white on its dark badge: both were
// white on the card, where they could not be read.
TEST_P(CoinOfferCardsTest, TheTitleAndThePriceCanBeRead)
{
    Staff& coach = AddStaff(*mine, StaffType::Coach, 58);
    coach.SetClub(mine);
    StaffTrainingPopUp* course = StaffTrainingPopUp::Create(screens->gameObject(), landscape);
    SpecialistTrainingPopUp* specialist = SpecialistTrainingPopUp::Create(screens->gameObject(), landscape);
    course->SetStaffType(&coach, nullptr);
    OpenInOwnGroups(course, specialist);
    specialist->Dismiss();
    host::App::RunFrames(30);
    const float card = Lightness(Colour("Training Card"));
    EXPECT_GT(card - Lightness(Colour("Training Title")), 0.5f);
    EXPECT_GT(card - Lightness(Colour("Training Cost Badge")), 0.5f);
    EXPECT_GT(Lightness(Colour("Training Cost")) - Lightness(Colour("Training Cost Badge")), 0.5f);
    ExpectGolden(GoldenDir(), "staff-course");
    course->Dismiss();
    host::App::RunFrames(30);

    specialist->BringIn();
    host::App::RunFrames(30);
    EXPECT_GT(Lightness(Colour("Specialist Card")) - Lightness(Colour("Specialist Title")), 0.5f);
    EXPECT_GT(Lightness(Colour("Specialist Cost")) - Lightness(Colour("Specialist Cost Badge")), 0.5f);
    ExpectGolden(GoldenDir(), "staff-specialist-training");
}

INSTANTIATE_TEST_SUITE_P(Orientations, CoinOfferCardsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Portrait" : "Landscape"; });
