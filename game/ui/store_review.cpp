#include "game/ui/store_review.h"

#include "engine/core/log.h"

namespace game {

namespace {

class UnavailableStoreReview : public StoreReview {
public:
    // The answer comes before this call returns, so callers can't count on a delay. An empty done
    // would throw.
    void RequestReviewFlow(Done done) override {
        tt::log::Info("Store review: no store on this platform");
        done(false);
    }
    void LaunchReviewFlow(Done done) override { done(false); }
};

// Created on first use and never left null, which is why Current can dereference it unchecked.
std::unique_ptr<StoreReview>& Slot() {
    static std::unique_ptr<StoreReview> review = std::make_unique<UnavailableStoreReview>();
    return review;
}

}  // namespace

StoreReview& StoreReview::Current() { return *Slot(); }

void StoreReview::SetCurrent(std::unique_ptr<StoreReview> review) {
    Slot() = review ? std::move(review) : std::make_unique<UnavailableStoreReview>();
}

}  // namespace game
