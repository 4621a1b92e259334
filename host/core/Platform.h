#pragma once

#include "host/core/PlatformService.h"

#include <string>
#include <vector>

namespace host {

class OfflinePlatform;

// What the game asks of the device beyond files and windows: its name for the product, links
// opened outside the game, whether a network is reachable, and the screen's modes.
class Platform : public PlatformService<Platform, OfflinePlatform> {
public:
    struct Resolution {
        int width = 0;
        int height = 0;
        int refreshRate = 0;
        bool operator==(const Resolution&) const = default;
    };

    virtual ~Platform() = default;
    virtual std::string ProductName() { return "Trevallo"; }
    // A web address or a "mailto:" address, handed to the browser or the mail app.
    virtual void OpenLink(const std::string& address) = 0;
    virtual bool NetworkReachable() = 0;
    // The modes the screen supports, in its order, and the one in use.
    virtual std::vector<Resolution> Resolutions() = 0;
    virtual Resolution CurrentResolution() = 0;
    virtual bool FullScreen() = 0;
    virtual void SetResolution(const Resolution& resolution, bool fullScreen) = 0;
};

// A device with no browser, no mail app and no display: links are only logged; the screen offers
// three common modes.
class OfflinePlatform final : public Platform {
public:
    void OpenLink(const std::string& address) override;
    bool NetworkReachable() override { return m_reachable; }
    std::vector<Resolution> Resolutions() override;
    Resolution CurrentResolution() override { return m_current; }
    bool FullScreen() override { return m_fullScreen; }
    void SetResolution(const Resolution& resolution, bool fullScreen) override;

    void SetNetworkReachable(bool reachable) { m_reachable = reachable; }
    const std::vector<std::string>& OpenedLinks() const { return m_opened; }

private:
    bool m_reachable = false;
    Resolution m_current{1920, 1080, 60};
    bool m_fullScreen = false;
    std::vector<std::string> m_opened;
};

} // namespace host
