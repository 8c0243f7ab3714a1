// The voyage ahead, sampled: where the ship is, every so many minutes, along
// each leg's own line on the WGS-84 ellipsoid (a great circle for an
// Orthodrome leg, a rhumb line for a Loxodrome one), at an even speed over
// each leg from its departure to its arrival.
#pragma once

#include "voyage/timing.h"

#include <cstddef>
#include <memory>
#include <vector>

namespace voyage {

inline constexpr double defaultStepMinutes = 10;

struct Sample {
    double time = 0;       // UTC seconds
    double latitude = 0;   // degrees
    double longitude = 0;  // degrees, (-180, 180]
    // Course over ground, degrees true [0, 360): the leg's direction at this
    // point, which stands for the ship's heading ahead (the ship's own
    // heading is not known in advance). A great circle's changes along it.
    // Lying at a waypoint: the course on which the next leg starts (at the
    // last waypoint, the course on which the last leg ended).
    double course = 0;
    int leg = 0;            // the leg sailed (k: from waypoint k to k+1); lying at waypoint w: leg w (the last: the last leg)
    int waypoint = -1;      // the waypoint the ship is at (lying there, or passing it just then), else -1
    double distanceRunNm = 0;  // along the route from the first waypoint
};

// One sample every stepMinutes (above 0, else std::invalid_argument) from the
// departure, and one at the final arrival. The count grows with the voyage's length: callers bound it
// with sampleCount first.
std::vector<Sample> sample(const TimedRoute &route, double stepMinutes = defaultStepMinutes);
std::size_t sampleCount(const TimedRoute &route, double stepMinutes = defaultStepMinutes);

// The same samples one at a time and in any order, so that threads can
// share them out: at(i) is sample(route, stepMinutes)[i]. Keeps a copy of
// what it needs of the route.
class Sampler {
public:
    Sampler(const TimedRoute &route, double stepMinutes);  // std::invalid_argument as sample
    ~Sampler();
    Sampler(const Sampler &) = delete;
    Sampler &operator=(const Sampler &) = delete;

    std::size_t count() const { return count_; }
    Sample at(std::size_t i) const;  // i < count()

private:
    struct Legs;
    TimedRoute timed_;
    double step_;
    std::size_t count_;
    std::unique_ptr<const Legs> legs_;
};

struct GeoPoint {
    double latitude = 0;
    double longitude = 0;  // (-180, 180]: a leg across 180° jumps from +180 to -180
};

// Each leg as a line to draw: points along its own geometry no further apart
// than spacingNm (above 0, else std::invalid_argument), from its first
// waypoint to its last.
std::vector<std::vector<GeoPoint>> legPolylines(const Route &route, double spacingNm = 10);

} // namespace voyage
