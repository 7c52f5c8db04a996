#pragma once
// Owns the running top-level tweens and advances them once per frame.

#include <memory>
#include <string_view>
#include <vector>

namespace tt {

class TweenNode;
struct TimeState;

class TweenManager {
public:
    explicit TweenManager(TimeState& time);
    ~TweenManager();

    void Add(std::shared_ptr<TweenNode> node);
    // Advances every tween by the frame's scaled or unscaled step.
    void Update();

    // Kills a tween: completes it first when asked, then runs OnKill. Safe from inside callbacks.
    void Kill(TweenNode& node, bool complete);
    int KillById(std::string_view id, bool complete);
    int KillByTarget(const void* target, bool complete);
    int KillAll(bool complete);
    bool IsActive(std::string_view id) const;
    bool IsTweening(const void* target) const;
    size_t activeCount() const;

private:
    template <class Match>
    int KillMatching(Match match, bool complete);
    void Compact();

    TimeState& time_;
    std::vector<std::shared_ptr<TweenNode>> tweens_;
    // Above 0 while a pass walks the list: killed nodes stay in place until the pass compacts once.
    int compactionHeld_ = 0;
};

}  // namespace tt
