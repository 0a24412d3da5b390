# Tests of the base screens, driven as a user drives them (QTest).
list(APPEND FRAMEWORK_TESTS
    BaseScreensDetailGridTest.cpp
    BaseScreensEntryGridTest.cpp
    BaseScreensFormsTest.cpp)
