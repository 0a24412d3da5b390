#pragma once
// Golden files for printed pages: a recorded job's canonical dump (platform/print/Dump.h)
// compared with a file kept under a test area's data folder.
//
//   EXPECT_TRUE(printtest::MatchesGoldenDump(printer.RecordedJob(), dataDir + "/guia.txt"));
//
// A missing file fails, like a different one. With UPDATE_GOLDEN=1 in the environment the
// file is written (folders created) and the check passes, so a new or changed layout is
// recorded on purpose and reviewed in the diff. On a mismatch the message shows the first
// differing line and the actual text is written next to the test's working directory as
// "<file name>.actual".
#include "platform/print/TextPrinter.h"

#include <QString>
#include <gtest/gtest.h>

namespace printtest {

::testing::AssertionResult MatchesGoldenFile(const QString& actual, const QString& goldenPath);
::testing::AssertionResult MatchesGoldenDump(const print::Job& job, const QString& goldenPath);

}  // namespace printtest
