#pragma once

#include <string>
#include <utility>

// Whose attribute a tracked stat is.
enum class DataType { User = 0, Player = 1, Manager = 2, HeadCoach = 3 };

// How often a tracked stat may change.
enum class ChangeFrequency { Daily = 0, AfterGame = 1, Monthly = 2 };

// A tracked attribute.
class Stat {
public:
    std::string StatId;
    ::DataType DataType = ::DataType::User;
    ::ChangeFrequency ChangeFrequency = ::ChangeFrequency::Daily;

    Stat(std::string statId, ::DataType dataType, ::ChangeFrequency changeFrequency)
        : StatId(std::move(statId)), DataType(dataType), ChangeFrequency(changeFrequency)
    {
    }
};
