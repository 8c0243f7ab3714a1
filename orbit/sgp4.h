// SGP4 and its deep-space part (SDP4), from the published algorithm:
// Vallado, Crawford, Hujsak and Kelso, "Revisiting Spacetrack Report #3",
// AIAA 2006-6753, with the WGS-72 constants and the "improved" operation
// mode. Near-earth orbits (a period below 225 minutes) get the drag and
// zonal-harmonic terms; deep-space orbits the lunar and solar periodic and
// secular terms, and, for the 12-hour (Molniya) and 24-hour (geostationary)
// resonances, the numerical integration of the resonant terms in 720-minute
// steps.
//
// A propagator is prepared once from the elements (everything that does not
// depend on the time is worked out then) and propagates without allocating;
// propagation runs both ways from the epoch. Results are in the TEME frame
// (true equator, mean equinox of the epoch), in km and km/s.
//
// A propagator keeps where its resonance integration has got to, so that the
// next time further out goes on from there (the results are the same as
// from the start: the steps are the same); so propagate() changes it, and
// one propagator serves one thread.
#pragma once

#include "language/language.h"
#include "orbit/elements.h"

#include <string>

namespace orbit {

struct Vector {
    double x = 0, y = 0, z = 0;
};

// What stops the algorithm, as it names its errors.
enum class PropagationError {
    None,
    MeanEccentricity,       // the mean eccentricity left [0, 1) (below -0.001 after drag)
    MeanMotion,             // the mean motion fell to zero or below
    PerturbedEccentricity,  // the eccentricity with the lunar-solar periodics left [0, 1]
    SemiLatusRectum,        // the semi-latus rectum fell below zero
    Decayed,                // the satellite is below the earth's surface
    NotFinite,              // a figure grew beyond any number (elements far outside any orbit)
};

// The error in words, for the user: "satelita spadł na Ziemię (…)".
std::string describe(PropagationError error, language::Language language = language::Language::Polish);

struct State {
    PropagationError error = PropagationError::None;
    Vector position;  // km, TEME
    Vector velocity;  // km/s, TEME

    bool ok() const { return error == PropagationError::None; }
};

class Sgp4 {
public:
    // Never fails: elements that the algorithm refuses give their error at
    // every time.
    explicit Sgp4(const Elements &elements);

    // The satellite's position and velocity at a time in minutes from the
    // epoch, or the error that stops the algorithm there (position and
    // velocity are then zero).
    State propagate(double minutesSinceEpoch);

    const Epoch &epoch() const { return epoch_; }
    // A deep-space orbit (period of 225 minutes or more).
    bool deepSpace() const { return deep_; }
    enum class Resonance { None, Synchronous, HalfDay };
    Resonance resonance() const { return resonance_; }

private:
    Epoch epoch_;
    bool valid_ = false;     // the elements can be propagated at all
    bool deep_ = false;
    bool simple_ = false;    // perigee below 220 km: the simpler drag
    Resonance resonance_ = Resonance::None;

    // The mean elements at the epoch (radians, radians per minute).
    double ecc_ = 0, incl_ = 0, node_ = 0, argp_ = 0, anomaly_ = 0;
    double motion_ = 0;  // the mean motion recovered from the element set's (Kozai) one
    double bstar_ = 0;

    // The derived constants of the near-earth part.
    double eta_ = 0, cosio_ = 0, sinio_ = 0;
    double con41_ = 0, x1mth2_ = 0, x7thm1_ = 0;
    double cc1_ = 0, cc4_ = 0, cc5_ = 0;
    double d2_ = 0, d3_ = 0, d4_ = 0;
    double t2cof_ = 0, t3cof_ = 0, t4cof_ = 0, t5cof_ = 0;
    double mdot_ = 0, argpdot_ = 0, nodedot_ = 0;
    double omgcof_ = 0, xmcof_ = 0, nodecf_ = 0, delmo_ = 0, sinmao_ = 0;
    double xlcof_ = 0, aycof_ = 0;
    double gsto_ = 0;  // Greenwich sidereal time at the epoch, radians

    // The deep-space terms.
    struct LunarSolar {
        // periodic amplitudes, solar (s…) and lunar (…)
        double se2 = 0, se3 = 0, si2 = 0, si3 = 0, sl2 = 0, sl3 = 0, sl4 = 0;
        double sgh2 = 0, sgh3 = 0, sgh4 = 0, sh2 = 0, sh3 = 0;
        double ee2 = 0, e3 = 0, xi2 = 0, xi3 = 0, xl2 = 0, xl3 = 0, xl4 = 0;
        double xgh2 = 0, xgh3 = 0, xgh4 = 0, xh2 = 0, xh3 = 0;
        double zmol = 0, zmos = 0;  // the moon's and the sun's mean anomalies at the epoch
        // secular rates
        double dedt = 0, didt = 0, dmdt = 0, domdt = 0, dnodt = 0;
    } ls_;
    struct ResonanceTerms {
        double d2201 = 0, d2211 = 0, d3210 = 0, d3222 = 0, d4410 = 0, d4422 = 0;
        double d5220 = 0, d5232 = 0, d5421 = 0, d5433 = 0;
        double del1 = 0, del2 = 0, del3 = 0;
        double xfact = 0, xlamo = 0;
    } rs_;
    // Where the integration of the resonance has got to.
    struct Integrator {
        double time = 0;    // minutes from the epoch, a multiple of the step
        double lambda = 0;  // the resonant angle there
        double motion = 0;  // the mean motion there
    } integrator_;

    void prepareDeepSpace(double eccsq);
    void applyLunarSolarPeriodics(double t, double &ecc, double &incl, double &node, double &argp,
                                  double &anomaly) const;
    void advanceResonance(double t, double &meanAnomaly, double node, double argp, double &motion);
};

} // namespace orbit
