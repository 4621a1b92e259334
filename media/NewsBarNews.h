#pragma once

#include <string>
#include <vector>

// The news bar's strings: the transfer news of the last days, or today's fixtures and results of
// the competition that matters to the user, each competition under its name.
class NewsBarNews {
public:
    // A transfer this many whole days old is still news.
    static constexpr int kTransferDays = 5;

    static std::vector<std::string> GetTransferNews();
    static std::vector<std::string> GetFixtureNews();
};
