/*
 * Gives Earth-fixed positions for a list's satellites by index. The constructor gives each
 * satellite one of three paths, and `at` follows it: the fixed ring point, direct propagation, or
 * a cubic through positions at whole multiples of the step. The cubic's points come from `node`,
 * which keeps them in a small per-satellite cache that queries overwrite.
 */
#include "pointing/ephemeris.h"

#include "orbit/frames.h"

#include <cmath>

namespace pointing {

Ephemeris::Ephemeris(std::span<const SatelliteEntry> satellites, double stepSeconds)
    : step_(stepSeconds > 0 ? stepSeconds : 0)
{
    satellites_.resize(satellites.size());
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        Satellite &s = satellites_[i];
        s.fixed = calc::geostationaryPoint(satellites[i].longitude);
        if (satellites[i].elements) {
            s.propagator.emplace(*satellites[i].elements);
            // A zero, negative or NaN step was stored as 0, so `at` divides by `step_` only when
            // it is positive.
            s.interpolated = step_ > 0 && orbit::nearGeostationary(*satellites[i].elements);
        }
    }
}

Ephemeris::Place Ephemeris::exact(Satellite &satellite, double utcSeconds)
{
    const orbit::EarthFixed fixed = orbit::earthFixedPosition(*satellite.propagator, utcSeconds);
    return {{fixed.position.x, fixed.position.y, fixed.position.z}, fixed.error};
}

Ephemeris::Place Ephemeris::node(Satellite &satellite, long long step)
{
    // In C++ −3 % 8 is −3; adding 8 brings it to slot 5. Four consecutive steps never share a
    // slot.
    const std::size_t slot = static_cast<std::size_t>(((step % 8) + 8) % 8);
    if (!satellite.known[slot] || satellite.nodes[slot].step != step) {
        satellite.nodes[slot] = {step, exact(satellite, double(step) * step_)};
        satellite.known[slot] = true;
    }
    return satellite.nodes[slot].place;
}

Ephemeris::Place Ephemeris::at(std::size_t index, double utcSeconds)
{
    Satellite &satellite = satellites_[index];
    if (!satellite.propagator)
        return {satellite.fixed};
    if (!satellite.interpolated)
        return exact(satellite, utcSeconds);
    // Lagrange's cubic through the steps k−1, k, k+1, k+2 about the moment.
    const double t = utcSeconds / step_;
    const long long k = static_cast<long long>(std::floor(t));
    const double u = t - double(k);
    // At u = 0.5 the weights are −0.0625, 0.5625, 0.5625 and −0.0625; at u = 0 only step k counts.
    const std::array<double, 4> weight{-u * (u - 1) * (u - 2) / 6, (u + 1) * (u - 1) * (u - 2) / 2,
                                       -(u + 1) * u * (u - 2) / 2, (u + 1) * u * (u - 1) / 6};
    Place place;
    for (int j = 0; j < 4; ++j) {
        const Place p = node(satellite, k - 1 + j);
        // A failed neighbouring step does not decide the moment: the partial sum is dropped and
        // the moment itself propagated.
        if (!p.ok())
            return exact(satellite, utcSeconds);
        place.position.x += weight[j] * p.position.x;
        place.position.y += weight[j] * p.position.y;
        place.position.z += weight[j] * p.position.z;
    }
    return place;
}

} // namespace pointing
