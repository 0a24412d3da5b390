// Common main of the test executables: a QApplication on the offscreen platform, UTC, and
// the pt-BR format settings pinned inside the process (never the machine locale).
#include "platform/base/Clock.h"
#include "platform/base/FormatSettings.h"

#include <QApplication>
#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("TZ", "UTC", 1);
    tzset();
    QApplication app(argc, argv);
    base::ResetDefaultFormatSettings();
    base::Clock::Reset();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
