/*
 * Records shares as numbered files in a folder in place of sending them. ShareLink goes through
 * Post, which picks a free number, captures the picture if one is wanted, writes the JSON and then
 * answers the caller before returning.
 */
#include "host/core/SocialSharing.h"

#include "host/core/Files.h"

#include <nlohmann/json.hpp>

#include <utility>

namespace host {

namespace {

const char* NetworkName(SocialSharing::Network network)
{
    switch (network) {
    case SocialSharing::Network::Social: return "social";
    case SocialSharing::Network::ShortMessage: return "short-message";
    case SocialSharing::Network::Photo: return "photo";
    }
    return "social";
}

// The first "share-N" of the folder that is not taken.
std::string NextStem(const std::string& folder)
{
    for (int n = 1;; ++n) {
        const std::string stem = folder + "/share-" + std::to_string(n);
        // Only the JSON marks a number as taken: with share-1.json and share-3.json present, the
        // result is share-2.
        if (!Files::FileExists(stem + ".json")) return stem;
    }
}

} // namespace

FolderSocialSharing::FolderSocialSharing(std::string folder, Capture capture)
    : m_folder(std::move(folder)), m_capture(std::move(capture))
{
}

void FolderSocialSharing::StartKit(std::function<void(bool)> started, std::function<void(bool)>)
{
    m_started = true;
    if (started) started(true);
}

void FolderSocialSharing::ShareLink(const std::string& link, Answer answer)
{
    Post({Network::Social, "", link, false}, std::move(answer));
}

bool FolderSocialSharing::Post(const Share& share, Answer answer)
{
    std::string error;
    try {
        Files::CreateFolder(m_folder);
        const std::string stem = NextStem(m_folder);
        nlohmann::json doc = {{"network", NetworkName(share.network)}, {"text", share.text}, {"link", share.link}};
        // The image is named in the document only when the capture succeeded; otherwise the share
        // is still written without it.
        if (share.screenshot && m_capture && m_capture(stem + ".png"))
            doc["image"] = stem.substr(stem.find_last_of('/') + 1) + ".png";
        // Text that is not valid UTF-8 gets replacement characters instead of making dump throw.
        Files::WriteText(stem + ".json", doc.dump(1, '\t', false, nlohmann::json::error_handler_t::replace));
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Called outside the try, so an exception from the answer itself is not taken for a failed
    // share.
    if (answer) answer(error.empty(), error);
    // True even after an error: the answer has already reported it, and false would mean that
    // nobody answers.
    return true;
}

} // namespace host
