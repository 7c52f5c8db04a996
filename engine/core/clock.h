#pragma once
// Source of real time for the frame driver; tests and headless runs inject a manual one.

namespace tt {

class Clock {
public:
    virtual ~Clock() = default;
    // Monotonic seconds from an arbitrary origin.
    virtual double NowSeconds() const = 0;
};

class SteadyClock final : public Clock {
public:
    double NowSeconds() const override;
};

class ManualClock final : public Clock {
public:
    double NowSeconds() const override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

private:
    double now_ = 0.0;
};

}  // namespace tt
