// SPDX-License-Identifier: MIT
// A clock that always tells the same time, for tests.
#pragma once

#include <string>
#include <utility>

#include "platform/Clock.h"

class FixedClock : public Clock {
 public:
  FixedClock(std::string time = "09:05:03", std::string date = "12-24-2026",
             double seconds = 32703.25)
      : time_(std::move(time)), date_(std::move(date)), seconds_(seconds) {}
  void Set(std::string time, std::string date) {
    time_ = std::move(time);
    date_ = std::move(date);
  }
  // Time passes by ms milliseconds (the seconds only: the texts stay).
  void Advance(int ms) { seconds_ += ms / 1000.0; }
  std::string TimeOfDay() override { return time_; }
  std::string Date() override { return date_; }
  double SecondsSinceMidnight() override { return seconds_; }

 private:
  std::string time_;
  std::string date_;
  double seconds_;
};
