#pragma once

#include <cstdint>
#include <random>

namespace tablemark {

// Where the draw's chance comes from: a generator seeded once, from the system's entropy in the
// program and from a fixed number in tests, so an evening can be played again exactly.
class SeatRandom {
public:
    explicit SeatRandom(std::uint64_t seed) : m_engine(seed) {}
    static SeatRandom fromSystem() {
        return SeatRandom((std::uint64_t{std::random_device{}()} << 32) ^ std::random_device{}());
    }

    // A whole number from 0 to n - 1; n above 0.
    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(m_engine); }

private:
    std::mt19937_64 m_engine;
};

}  // namespace tablemark
