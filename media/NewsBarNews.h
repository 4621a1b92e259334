#pragma once

#include <string>
#include <vector>

class Fixture;

// The news bar's strings: the transfer news of the last days, or today's fixtures and results of
// the competition that matters to the user, each competition under its name.
class NewsBarNews {
public:
    // A transfer this many whole days old is still news.
    static constexpr int kTransferDays = 5;

    static std::vector<std::string> GetTransferNews();
    static std::vector<std::string> GetFixtureNews();
    // Today's fixtures narrowed to what matters to the user on his match day, in the bar's order.
    static std::vector<Fixture*> GetTodaysFixtures();
};
