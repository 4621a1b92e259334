/*
 * Stands in for a real device by recording what it is asked: links go to the log and a list, and a
 * chosen mode is simply stored.
 */
#include "host/core/Platform.h"

#include "host/core/Log.h"

namespace host {

void OfflinePlatform::OpenLink(const std::string& address)
{
    Log::Info("Open link: " + address);
    m_opened.push_back(address);
}

std::vector<Platform::Resolution> OfflinePlatform::Resolutions()
{
    return {{1920, 1080, 60}, {1280, 720, 60}, {800, 600, 60}};
}

void OfflinePlatform::SetResolution(const Resolution& resolution, bool fullScreen)
{
    m_current = resolution;
    m_fullScreen = fullScreen;
}

} // namespace host
