// SPDX-License-Identifier: MIT
// The program's pseudo-random source: seeded once at start-up from the
// clock; each draw is uniform in [0, 1). The residue shuffle is its user.
#pragma once

#include <cstdint>
#include <random>

class RandomGenerator {
 public:
  void Seed(double secondsSinceMidnight) {
    engine_.seed(static_cast<std::uint64_t>(secondsSinceMidnight * 1'000'000.0));
  }
  double Draw() {
    ++draws_;
    return std::uniform_real_distribution<double>(0.0, 1.0)(engine_);
  }
  long long Draws() const { return draws_; }

 private:
  std::mt19937_64 engine_;
  long long draws_ = 0;
};
