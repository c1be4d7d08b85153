/*
 * Reruns the current test in a child of the same executable, filtered to that one test, with the
 * thread-limit library preloaded and the limit in its environment. The child's stdout and stderr
 * go to a temporary file named by this process's pid, which is read back and removed.
 * InThreadLimitedChild detects the child by the limit variable, so a test calls it first to decide
 * which side it is on.
 */
#include "support/thread_limited_child.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace vorlane::testing {

bool InThreadLimitedChild() { return std::getenv("VORLANE_TEST_THREAD_LIMIT") != nullptr; }

void RunInThreadLimitedChild(int threads) {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    const std::string output = ::testing::TempDir() + "thread-limited-" + std::to_string(::getpid()) + ".txt";
    // /proc/self/exe names this very program, so the child runs the same binary with the same
    // tests.
    std::vector<std::string> args = {"/proc/self/exe",
                                     std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name()};
    std::vector<std::string> env = {"LD_PRELOAD=" VORLANE_THREAD_LIMIT_LIBRARY,
                                    "VORLANE_TEST_THREAD_LIMIT=" + std::to_string(threads)};
    // Inherited LD_PRELOAD and limit entries are dropped, so the two set above are the only ones
    // the child sees.
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string entry(*e);
        if (entry.rfind("LD_PRELOAD=", 0) != 0 && entry.rfind("VORLANE_TEST_THREAD_LIMIT=", 0) != 0) env.push_back(entry);
    }
    std::vector<char*> argv, envp;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (std::string& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in order in the child: stdout is opened on the file first, then duplicated
    // onto stderr, so both streams land in the one file.
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = -1;
    const int spawned = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // ASSERT returns from this function on failure, so a failed spawn never reaches waitpid.
    ASSERT_EQ(spawned, 0) << "cannot start the child process";
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    std::ifstream in(output);
    const std::string printed{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::remove(output.c_str());
    // A child ended by a signal fails WIFEXITED and so fails the test as well.
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "the test failed with at most " << threads << " thread(s):\n" << printed;
}

}  // namespace vorlane::testing
