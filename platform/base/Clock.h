#pragma once
// The local clock, injectable so tests pin "now". The server's clock belongs to the database
// session (SYSDATE) and is pinned there.
#include "platform/base/DateTime.h"

#include <functional>

namespace base {

class Clock {
public:
    // Local wall-clock time as TDateTime.
    static TDateTime Now();
    static TDateTime Date() { return DateOf(Now()); }
    // Pins the clock to a function (tests); an empty function restores the real clock.
    static void SetSource(std::function<TDateTime()> source);
    // Pins the clock to one fixed moment.
    static void Pin(TDateTime fixed);
    static void Reset() { SetSource({}); }
};

// Pins the clock for one scope and restores the real clock after it (tests).
class PinnedClock {
public:
    explicit PinnedClock(TDateTime fixed) { Clock::Pin(fixed); }
    ~PinnedClock() { Clock::Reset(); }
    PinnedClock(const PinnedClock&) = delete;
    PinnedClock& operator=(const PinnedClock&) = delete;
};

}  // namespace base
