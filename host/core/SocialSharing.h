#pragma once

#include "host/core/PlatformService.h"

#include <functional>
#include <string>

namespace host {

class OfflineSocialSharing;

// The native sharing client and the social networks' kits: a text, a link or a screenshot of the
// current screen shared to one network.
class SocialSharing : public PlatformService<SocialSharing, OfflineSocialSharing> {
public:
    enum class Network { Social, ShortMessage, Photo };
    struct Share {
        Network network = Network::Social;
        std::string text;
        std::string link;
        // The frame last drawn, captured by the host.
        bool screenshot = false;
    };
    // shared: whether the share went through; error: the client's words when it did not.
    using Answer = std::function<void(bool shared, const std::string& error)>;

    virtual ~SocialSharing() = default;
    // Starts the social network's kit: started says whether it could; cover is told whether the
    // game is shown whenever the kit's own screens cover or uncover it.
    virtual void StartKit(std::function<void(bool started)> started, std::function<void(bool shown)> cover) = 0;
    virtual bool KitStarted() const = 0;
    // Tells a started kit that the app is in front again.
    virtual void ActivateApp() = 0;
    // Shares a link on the social network, with no title or description.
    virtual void ShareLink(const std::string& link, Answer answer) = 0;

    // False when there is no client to share with.
    virtual bool Available() const = 0;
    // False when the share could not be started: nothing is shared then and nobody answers.
    virtual bool Post(const Share& share, Answer answer) = 0;
};

// No sharing client: nothing can be shared.
class OfflineSocialSharing final : public SocialSharing {
public:
    void StartKit(std::function<void(bool)> started, std::function<void(bool)>) override
    {
        if (started) started(false);
    }
    bool KitStarted() const override { return false; }
    void ActivateApp() override {}
    void ShareLink(const std::string&, Answer answer) override
    {
        if (answer) answer(false, "No social network kit on this device");
    }
    bool Available() const override { return false; }
    bool Post(const Share&, Answer) override { return false; }
};

// A client that keeps each share in a folder, as "share-N.json" with its network, text and link,
// and the captured frame beside it as "share-N.png" when there is one to capture. It answers at
// once; its kit starts at once and never covers the game.
class FolderSocialSharing final : public SocialSharing {
public:
    // capture writes the last drawn frame to a PNG file and says whether it could.
    using Capture = std::function<bool(const std::string& path)>;

    FolderSocialSharing(std::string folder, Capture capture);
    void StartKit(std::function<void(bool)> started, std::function<void(bool)> cover) override;
    bool KitStarted() const override { return m_started; }
    void ActivateApp() override {}
    void ShareLink(const std::string& link, Answer answer) override;
    bool Available() const override { return true; }
    bool Post(const Share& share, Answer answer) override;

private:
    std::string m_folder;
    Capture m_capture;
    bool m_started = false;
};

} // namespace host
