#pragma once

#include "host/core/Color.h"
#include "host/core/Component.h"
#include "host/core/ObjectRef.h"

#include <string_view>
#include <vector>

// The colours with which screens show a rating that rose, stayed or fell, set on the scene
// object. The game keeps no history of changes, so every query answers with the unchanged colour.
class StatsChangeManager : public host::Component {
public:
    host::Color _increaseColor = host::Color::FromBytes(0x2E, 0xC4, 0x4B);
    host::Color _stayColor = host::Color::White();
    host::Color _decreaseColor = host::Color::FromBytes(0xE9, 0x00, 0x09);

    // The manager of the scene, found on first use among those awoken and kept until it is
    // destroyed; nullptr when the scene has none.
    static StatsChangeManager* Instance();

    host::Color QueryStatChange(std::string_view statId, std::string_view recordId) const;

protected:
    void Awake() override;

private:
    static inline host::ObjectRef<StatsChangeManager> _instance;
    // Every manager awoken so far, for the search; dead ones read as null.
    static inline std::vector<host::ObjectRef<StatsChangeManager>> s_awoken;
};
