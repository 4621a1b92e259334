#pragma once

#include "model/CastedList.h"

#include <vector>

class ListExtensions {
public:
    // The list presented as a list of TTo pointers; it must not outlive the list.
    template <typename TTo, typename TFrom>
    static CastedList<TTo, TFrom> CastList(std::vector<TFrom*>& list)
    {
        return CastedList<TTo, TFrom>(list);
    }
};
