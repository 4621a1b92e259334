#pragma once

#include <array>
#include <cstddef>
#include <vector>

// Visits a fixed-size array as a list (the JSON form writes arrays as lists); a shorter list
// read back leaves the remaining elements as they were.
template <class V, class T, std::size_t N>
void VisitArray(V& v, const char* name, std::array<T, N>& values)
{
    std::vector<T> list(values.begin(), values.end());
    v(name, list);
    for (std::size_t i = 0; i < N && i < list.size(); ++i) values[i] = list[i];
}
