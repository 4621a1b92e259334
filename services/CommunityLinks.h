#pragma once

// The game's community pages, opened in the browser from the help screen, the earn-coins screen and
// the invitation to join the community.
namespace CommunityLinks {
inline constexpr const char* kSocialPage = "https://social.example.org/trevallo";
inline constexpr const char* kShortMessagePage = "https://short.example.org/trevallo";
inline constexpr const char* kForum = "https://forum.trevallo.example.org";
} // namespace CommunityLinks
