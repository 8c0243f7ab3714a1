// Where each satellite of a list stands at a moment, Earth-fixed: above its
// longitude on the geostationary ring, or, with orbital elements, where SGP4
// puts it then (orbit/sgp4.h; UT1 taken as UTC, polar motion and leap
// seconds left out, as orbit/frames.h says).
//
// A voyage judges every satellite at tens of thousands of moments. A
// satellite near geostationary moves slowly and smoothly about its slot, so
// an ephemeris made with a step propagates it only at whole multiples of the
// step and passes a cubic through the four nearest (the error that leaves is
// measured in tests/pointing_ephemeris_test.cpp and docs/accuracy.md);
// any other satellite is propagated at each moment asked.
//
// Plain C++. An ephemeris keeps the propagators' state and the steps it
// worked out: one per thread.
#pragma once

#include "calculator/exactlookangle.h"
#include "orbit/sgp4.h"
#include "pointing/configuration.h"

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace pointing {

class Ephemeris {
public:
    // `stepSeconds` 0: every moment propagated as it is asked.
    explicit Ephemeris(std::span<const SatelliteEntry> satellites, double stepSeconds = 0);

    struct Place {
        calc::EarthFixed position;
        orbit::PropagationError error = orbit::PropagationError::None;  // the elements give no position
        bool ok() const { return error == orbit::PropagationError::None; }
    };
    // Satellite `index` of the list at `utcSeconds` (UTC, since 1970).
    Place at(std::size_t index, double utcSeconds);

    std::size_t size() const { return satellites_.size(); }
    // Whether the satellite moves: it has elements.
    bool moves(std::size_t index) const { return satellites_[index].propagator.has_value(); }

private:
    struct Node {
        long long step = 0;
        Place place;
    };
    struct Satellite {
        calc::EarthFixed fixed;                  // on the ring, without elements
        std::optional<orbit::Sgp4> propagator;
        bool interpolated = false;               // near geostationary, with a step
        std::array<Node, 8> nodes;               // the steps worked out last, by step % 8
        std::array<bool, 8> known{};
    };
    Place exact(Satellite &satellite, double utcSeconds);
    Place node(Satellite &satellite, long long step);

    double step_;
    std::vector<Satellite> satellites_;
};

} // namespace pointing
