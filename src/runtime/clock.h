#pragma once

#include <cstdint>

namespace qs {

// Milliseconds on a steady time line; the origin is the clock's own.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t nowMs() const = 0;
};

// Wall-time steady clock, for the real game.
class RealClock : public Clock {
public:
    RealClock();
    std::int64_t nowMs() const override;

private:
    std::int64_t originNs;
};

// A clock that moves only when told, so every timed sequence replays exactly.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::int64_t startMs = 0) : current(startMs) {}
    std::int64_t nowMs() const override { return current; }
    void set(std::int64_t ms) { current = ms; }

private:
    std::int64_t current;
};

}  // namespace qs
