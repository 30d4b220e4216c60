/*
 * Readies GoogleMock and the test log, then runs the tests.
 */
#include "support/TestLog.h"

#include <gmock/gmock.h>

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    Testing::TestLog::Install();
    return RUN_ALL_TESTS();
}
