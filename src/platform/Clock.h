// The clock, and a fixed one for tests.
#pragma once

#include <string>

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

class FixedClock : public Clock {
 public:
  FixedClock(std::string time = "09:05:03", std::string date = "12-24-2026",
             double seconds = 32703.25)
      : time_(std::move(time)), date_(std::move(date)), seconds_(seconds) {}
  void Set(std::string time, std::string date) {
    time_ = std::move(time);
    date_ = std::move(date);
  }
  std::string TimeOfDay() override { return time_; }
  std::string Date() override { return date_; }
  double SecondsSinceMidnight() override { return seconds_; }

 private:
  std::string time_;
  std::string date_;
  double seconds_;
};
