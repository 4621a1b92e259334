#pragma once

#include "model/Country.h"

#include <cstdint>
#include <string>

class Club;
class TRVUser;

// The one way a career starts for a new manager: the user creation's new-game steps (the starting
// profile, its records and honours lists, the job offers), the game controller, and the job at a
// club that plays in a league, from today; then the hub through the loading scene.
class NewCareer {
public:
    // The club a career starts at when none is chosen: the first club of the world with a league.
    static Club* DefaultClub();
    // Why no career can start now at that club (0: the default club); empty when one can.
    static std::string Refusal(int32_t clubID);
    // Whether the data folder holds a saved career, read before any load.
    static bool CareerSaved();
    // Starts the career; returns the refusal, with nothing changed, or empty when it started.
    static std::string Start(int32_t clubID, const std::string& firstName, const std::string& lastName);

    // What the manager typed on the name entry, each text as EnteredText accepts it.
    struct Profile {
        std::string firstName;
        std::string lastName;
        std::string nationality;
        Country prefCountry = Country::England;
    };
    // Why a new manager cannot be made with these texts now; empty when he can.
    static std::string ProfileRefusal(const Profile& profile);
    // The new manager without a club: his starting profile, the job offers and the game
    // controller. Returns the refusal with nothing changed, or empty when he was made.
    static std::string CreateUser(const Profile& profile);
    // The starting profile of a new manager, with what a restart carried over and the real-world
    // time of this first log-on; no club.
    static void FillProfile(TRVUser& user, const Profile& profile);

    // The name a quick start (command line, scripted runs) gives the manager, who typed none.
    static constexpr const char* QuickStartFirstName = "New";
    static constexpr const char* QuickStartLastName = "Manager";

    static constexpr int32_t StartingCoins = 30000;
    static constexpr float StartingReputation = 50.0f;
    static constexpr int32_t StartingManagerialRating = 45;
    static constexpr int32_t StartingExperience = 40;
};
