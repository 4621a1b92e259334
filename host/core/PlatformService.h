#pragma once

namespace host {

// Where the game finds a platform service: the implementation the app installed at start-up, or
// else the stand-in that works on a device without network or accounts. A service interface
// derives from PlatformService<Interface, StandIn>.
template <typename Service, typename StandIn>
class PlatformService {
public:
    static Service& Current() { return s_installed ? *s_installed : StandInService(); }
    // nullptr: the stand-in again.
    static void Install(Service* service) { s_installed = service; }

private:
    static StandIn& StandInService()
    {
        static StandIn standIn;
        return standIn;
    }

    static inline Service* s_installed = nullptr;
};

} // namespace host
