#include "simulation/CareerRecorders.h"

#include "host/core/Files.h"
#include "simulation/YouthManager.h"

#include <algorithm>
#include <set>

namespace {

// A career through the day loop: a job from July, the sack in December, the next job.
class CareerTest : public CareerWorld {
protected:
    void SetUp() override
    {
        CareerWorld::SetUp();
        // Saves of this program stay in a folder of its own.
        savedPath = DataManager::persistentDataPath;
        DataManager::persistentDataPath = DataFolder() + "/career";
        host::Files::CreateFolder(DataManager::persistentDataPath);
        std::vector<Club*> top;
        for (int i = 0; i < 16; ++i) top.push_back(&AddClub(Country::England, 1, 60));
        AddLeague(top);
        clubA = top[0];
        clubB = top[1];
        AddStaff(*clubA, StaffType::AcademyManager, 60);
        AddStaff(*clubB, StaffType::AcademyManager, 60);
        SetUserRating(60);
    }

    void TearDown() override
    {
        DataManager::persistentDataPath = savedPath;
        CareerWorld::TearDown();
    }

    static std::set<Player*> Scholars()
    {
        std::set<Player*> scholars;
        for (const YouthManager::Year* year : {&YouthManager::firstYearScholars, &YouthManager::secondYearScholars})
            for (Player* player : *year)
                if (player) scholars.insert(player);
        return scholars;
    }

    // The day loop runs until the morning of `day`.
    void AdvanceTo(const host::Date& day)
    {
        GameController& controller = *GameController::Instance;
        const auto token = DateManager::DateChanged.Subscribe([&controller, day] {
            if (DateManager::gameDate >= day) controller.HaltAdvance();
        });
        for (int advances = 0; DateManager::gameDate < day && advances < 200; ++advances) {
            AnswerMails();
            controller.Advance();
            ASSERT_TRUE(RunUntilStopped());
        }
        DateManager::DateChanged.Unsubscribe(token);
        ASSERT_EQ(DateManager::gameDate, day);
    }

    std::string savedPath;
    Club* clubA = nullptr;
    Club* clubB = nullptr;
};

TEST_F(CareerTest, SackedInDecemberTheManagerTakesHisNextClub)
{
    DateManager::SetDate({2020, 7, 1});
    GameController& controller = CreateController();
    controller.SetClub(clubA, false, false, false);
    const std::set<Player*> scholarsOfA = Scholars();
    ASSERT_EQ(scholarsOfA.size(), 16u);
    AdvanceTo({2020, 12, 14});

    user().SetFiredFromJob(true);
    controller.SetClub(nullptr, false, false, false);
    ASSERT_TRUE(RunUntilStopped());
    ASSERT_EQ(user()._playerClubRecords->size(), 1u);
    const TRVUser::ClubRecord& archived = user()._playerClubRecords->front();
    EXPECT_EQ(archived._clubID, clubA->_clubID);
    EXPECT_EQ(archived._startDate, "7/1/2020");
    EXPECT_EQ(archived._endDate, "12/14/2020");

    log.Clear();
    controller.SetClub(clubB, false, false, false);
    // A's scholars went to the pool without a word; B's academy is full of new ones.
    for (Player* scholar : scholarsOfA) EXPECT_EQ(scholar->_clubID, Club::FREE_AGENT);
    EXPECT_EQ(log.Count(MailName(static_cast<int32_t>(MailType::YouthPlayerReleased))), 0);
    const std::set<Player*> scholarsOfB = Scholars();
    EXPECT_EQ(scholarsOfB.size(), 16u);
    for (Player* scholar : scholarsOfB) EXPECT_EQ(scholarsOfA.count(scholar), 0u);
    int firstYears = 0;
    int secondYears = 0;
    for (const auto& player : World::Players()) {
        firstYears += player->_clubID == -20 ? 1 : 0;
        secondYears += player->_clubID == -10 ? 1 : 0;
    }
    EXPECT_EQ(firstYears, 8);
    EXPECT_EQ(secondYears, 8);

    // Nothing of the old job waits for him: the mails are at most the new commercial manager's
    // word on the advertising round, the ticker tape the new board's welcome; the vacancies were
    // drawn again for the new one.
    for (const PostedMail& mail : inbox.Mails()) {
        const auto type = static_cast<MailType>(mail.mailType);
        EXPECT_TRUE(type == MailType::AdvertisingEmailGreat || type == MailType::AdvertisingEmailGood ||
                    type == MailType::AdvertisingEmailBad)
            << mail.mailType;
    }
    EXPECT_FALSE(TickerMessagesOfKind(TickerTapePanelType::BoardWelcome).empty());
    EXPECT_GT(log.Count("JobsUpdated"), 0);
    for (const auto& job : JobManager::GetJobs()) {
        ASSERT_TRUE(job);
        EXPECT_NE(job->_club, clubA) << "he left it this week";
        EXPECT_NE(job->_club, clubB);
    }
    EXPECT_EQ(user()._currentClubRecords->_clubID, clubB->_clubID);
    EXPECT_EQ(user()._currentClubRecords->_startDate, "12/15/2020");
}

} // namespace
