#pragma once

#include "host/core/Random.h"

// Every draw of the host's source gives the value set (clamped into each draw's range) while the
// script is installed.
class FixedDraws : public host::Random::Script {
public:
    explicit FixedDraws(double value) : m_value(value) {}
    bool Next(double& value) override
    {
        value = m_value;
        return true;
    }

private:
    double m_value;
};
