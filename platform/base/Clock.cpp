/*
 * Answers from a replaceable time source, or from the system's local time while none is set, with
 * one mutex guarding that source.
 */
#include "platform/base/Clock.h"

#include <QDateTime>
#include <mutex>

namespace base {
namespace {
std::mutex g_mutex;
std::function<TDateTime()> g_source;
}  // namespace

TDateTime Clock::Now() {
    // Copied under the lock and called after it, so a source may itself call SetSource without
    // deadlock.
    std::function<TDateTime()> src;
    {
        std::lock_guard lock(g_mutex);
        src = g_source;
    }
    if (src) return src();
    return FromQDateTime(QDateTime::currentDateTime());
}

void Clock::SetSource(std::function<TDateTime()> source) {
    std::lock_guard lock(g_mutex);
    g_source = std::move(source);
}

void Clock::Pin(TDateTime fixed) {
    SetSource([fixed] { return fixed; });
}

}  // namespace base
