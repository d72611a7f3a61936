// SPDX-License-Identifier: MIT
#include "platform/ProcessStamp.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

TEST(ProcessStamp, ThisProcessIsRunning) {
  const ProcessStamp self = ThisProcess();
  EXPECT_EQ(self.pid, static_cast<long>(getpid()));
  EXPECT_GT(self.started, 0u);
  EXPECT_EQ(self.boot.size(), 36u);
  EXPECT_TRUE(IsRunning(self));
}

// A number in use is not enough: the process must be the one that started
// then, in this boot.
TEST(ProcessStamp, AnotherStartOrBootIsNotThisProcess) {
  ProcessStamp later = ThisProcess();
  later.started += 1;
  EXPECT_FALSE(IsRunning(later));
  ProcessStamp otherBoot = ThisProcess();
  otherBoot.boot = "00000000-0000-0000-0000-000000000000";
  EXPECT_FALSE(IsRunning(otherBoot));
  EXPECT_FALSE(IsRunning(ProcessStamp{}));
}

TEST(ProcessStamp, AProcessThatEndedIsNotRunning) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pause();
    _exit(0);
  }
  const ProcessStamp stamp = StampOf(child);
  EXPECT_TRUE(IsRunning(stamp));
  kill(child, SIGKILL);
  waitpid(child, nullptr, 0);
  EXPECT_FALSE(IsRunning(stamp));
}

// Killed and never reaped, a process stays a zombie with its number and
// start time (for good, where the first process of a container reaps
// nobody): it has ended all the same.
TEST(ProcessStamp, AZombieLeftUnreapedIsNotRunning) {
  const pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    pause();
    _exit(0);
  }
  const ProcessStamp stamp = StampOf(child);
  ASSERT_TRUE(IsRunning(stamp));
  kill(child, SIGKILL);
  siginfo_t info{};
  // Waits for its end and leaves it unreaped.
  ASSERT_EQ(waitid(P_PID, static_cast<id_t>(child), &info, WEXITED | WNOWAIT), 0);
  EXPECT_FALSE(IsRunning(stamp));
  EXPECT_EQ(StampOf(child).started, 0u);
  waitpid(child, nullptr, 0);
}

}  // namespace
