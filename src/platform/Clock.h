// SPDX-License-Identifier: MIT
// The clock.
#pragma once

#include <string>

// Gives the time through an interface; SystemClock reads the system's local time anew on each
// call, so two calls may straddle midnight.
class Clock {
 public:
  virtual ~Clock() = default;
  virtual std::string TimeOfDay() = 0;  // "hh:mm:ss", 24-hour clock
  virtual std::string Date() = 0;       // "mm-dd-yyyy"
  virtual double SecondsSinceMidnight() = 0;
};

class SystemClock : public Clock {
 public:
  std::string TimeOfDay() override;
  std::string Date() override;
  double SecondsSinceMidnight() override;
};
