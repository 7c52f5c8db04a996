#pragma once
// Progress of a background operation (scene load, asset load, file request). Routines wait on it with
// `co_await tt::WaitFor(op)`; anything else with an isDone() works the same way.

#include <functional>
#include <vector>

namespace tt {

class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress() const { return progress_; }
    bool isDone() const { return done_; }
    // For scene loads: while false the load stops at progress 0.9 and the new scene is not activated.
    bool allowSceneActivation = true;

    // Runs when the operation finishes (at once if it already has).
    void OnCompleted(std::function<void(AsyncOperation&)> callback);

    // Used by whoever performs the operation.
    void SetProgress(float progress);
    void Finish();

private:
    float progress_ = 0.0f;
    bool done_ = false;
    std::vector<std::function<void(AsyncOperation&)>> completed_;
};

}  // namespace tt
