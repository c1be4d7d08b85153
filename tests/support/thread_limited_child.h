// Runs the current test again in a child process whose threads are limited
// (thread_limit.cpp, loaded with LD_PRELOAD), so that the test program
// itself is not limited:
//
//   TEST(Suite, Name) {
//       if (!InThreadLimitedChild()) return RunInThreadLimitedChild(1);
//       ... the test, under the limit ...
//   }
#pragma once

#include <gtest/gtest.h>

namespace vorlane::testing {

// This process is such a child.
bool InThreadLimitedChild();

// Runs the current test in a child of this process that may have at most
// `threads` threads (its main thread counted) at once, and fails the test
// with the child's output if the test fails there.
void RunInThreadLimitedChild(int threads);

}  // namespace vorlane::testing
