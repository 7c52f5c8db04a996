// The store's in-app review, behind the two steps the platform offers: request a review flow, then
// launch it. There is no store here: the local stand-in logs and reports failure at the request, so
// the rating popup takes its fallback (the store page).
#pragma once

#include <functional>
#include <memory>

namespace game {

class StoreReview {
public:
    using Done = std::function<void(bool ok)>;
    virtual ~StoreReview() = default;
    virtual void RequestReviewFlow(Done done) = 0;
    virtual void LaunchReviewFlow(Done done) = 0;

    // The review service the game uses; tests put their own in.
    static StoreReview& Current();
    static void SetCurrent(std::unique_ptr<StoreReview> review);
};

}  // namespace game
