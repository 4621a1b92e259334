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
        bool screenshot = false;
    };

    virtual ~SocialSharing() = default;
    // False when there is no client to share with; nothing is shared then and nobody answers.
    virtual bool Available() const = 0;
    // shared: whether the share went through.
    virtual void Post(const Share& share, std::function<void(bool shared)> answer) = 0;
};

// No sharing client: nothing can be shared.
class OfflineSocialSharing final : public SocialSharing {
public:
    bool Available() const override { return false; }
    void Post(const Share&, std::function<void(bool)>) override {}
};

} // namespace host
