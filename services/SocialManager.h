#pragma once

#include <functional>
#include <string>

// Sharing a screenshot of the game to the social networks.
class SocialManager {
public:
    using ShareCallback = std::function<void(bool shared)>;

    // Until the sharing client lands, nothing is shared and the caller hears so at once.
    static void ShareTwitterScreenshot(const ShareCallback& callback) { Unshared(callback); }
    static void FacebookShareScreenshot(const ShareCallback& callback) { Unshared(callback); }
    static void ShareInstagramScreenshot(const std::string* caption, const ShareCallback& callback)
    {
        (void)caption;
        Unshared(callback);
    }

private:
    static void Unshared(const ShareCallback& callback)
    {
        if (callback) callback(false);
    }
};
