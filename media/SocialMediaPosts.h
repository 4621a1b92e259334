#pragma once

#include "host/core/RandomGenerator.h"

#include <cstdint>
#include <string>
#include <vector>

class Club;
class Fixture;
class Player;

// The three posts after one of the user's matches: the sports press, a fan and one of his players,
// each a message drawn from the lines that fit the result and the club's state, with counters.
class SocialMediaPosts {
public:
    enum class Kind : int32_t { press = 0, fans = 1, player = 2 };

    struct Post {
        bool shown = false;
        std::string handle;
        std::string displayName;
        std::string message;
        // -1: the card keeps its face.
        int32_t avatar = -1;
        const Player* kit = nullptr;
        int32_t comments = 0;
        int32_t retweets = 0;
        int32_t likes = 0;
    };

    // The candidate lines of the card, by the result, form and morale.
    static std::vector<std::string> Candidates(Kind kind, const Fixture& fixture, Club& club);
    // The card's post: hidden for a friendly, or without lines or an author.
    static Post MakePost(Kind kind, const Fixture& fixture, Club& club);
    // The starting counters of a card of the club.
    static void SetCounters(Post& post, Kind kind, const Club& club);
    // One frame of a grown card: each counter now and then goes up. Drawn from the cards' own
    // source, so that the time a card stays up moves no draw of the game.
    static void Tick(Post& post);

    // The message in its colour with each handle, from "@" to the next space, in the handle colour.
    static std::string SetTweeTColours(const std::string& message, const std::string& messageHex,
                                       const std::string& handleHex);
    // The display name pushed right by the invisible handle.
    static std::string DisplayName(const std::string& handle, const std::string& name, const std::string& nameHex);
    // "@" and the name without its dots.
    static std::string HandleOf(const std::string& name);

    static host::RandomGenerator& TickSource();
};
