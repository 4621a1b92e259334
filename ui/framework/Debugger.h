#pragma once

// The framework's trace point: takes any value and shows it nowhere, so traces cost nothing.
class Debugger {
public:
    template <typename T>
    static void Print(const T&)
    {
    }
};
