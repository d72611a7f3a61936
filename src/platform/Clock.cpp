// SPDX-License-Identifier: MIT
#include "platform/Clock.h"

#include <sys/time.h>

#include <cstdio>
#include <ctime>

namespace {

// Reads the system time once per call and splits it into local time, from which the text forms and
// the seconds count are made. The seconds come from the wall clock fields, so 01:00:00.5 gives
// 3600.5, and a daylight saving change shifts them too.
std::tm Now(double* seconds = nullptr) {
  timeval tv{};
  gettimeofday(&tv, nullptr);
  std::tm local{};
  const std::time_t t = tv.tv_sec;
  localtime_r(&t, &local);
  if (seconds)
    *seconds = local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec +
               static_cast<double>(tv.tv_usec) / 1e6;
  return local;
}

}  // namespace

std::string SystemClock::TimeOfDay() {
  const std::tm t = Now();
  char buf[48];
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::string SystemClock::Date() {
  const std::tm t = Now();
  char buf[48];
  // tm_mon counts from 0 and tm_year from 1900.
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", t.tm_mon + 1, t.tm_mday, t.tm_year + 1900);
  return buf;
}

double SystemClock::SecondsSinceMidnight() {
  double s = 0;
  Now(&s);
  return s;
}
