#pragma once

// Marks a record that a recycling list shows; its rows cast it to the record type they expect.
class IListData {
public:
    virtual ~IListData() = default;
};
