/*
 * Records an operation's progress and holds completion callbacks until Finish runs them, once
 * each.
 */
#include "engine/core/async_operation.h"

#include <algorithm>

namespace tt {

void AsyncOperation::OnCompleted(std::function<void(AsyncOperation&)> callback) {
    if (!callback) return;
    if (done_) {
        callback(*this);
        return;
    }
    completed_.push_back(std::move(callback));
}

void AsyncOperation::SetProgress(float progress) {
    progress_ = std::clamp(progress, 0.0f, 1.0f);
}

void AsyncOperation::Finish() {
    if (done_) return;
    progress_ = 1.0f;
    done_ = true;
    // Moved out first: a callback that registers another sees done_ and runs it at once, so the
    // list being walked never grows.
    auto callbacks = std::move(completed_);
    completed_.clear();
    for (auto& callback : callbacks) callback(*this);
}

}  // namespace tt
