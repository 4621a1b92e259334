#pragma once

namespace host {

// A scene load in progress. progress reaches 0.9 once the load is ready and stops there while
// allowSceneActivation is false; activation sets isDone and progress 1.
class AsyncOperation {
public:
    bool allowSceneActivation = true;
    float progress = 0.0f;
    bool isDone = false;
};

} // namespace host
