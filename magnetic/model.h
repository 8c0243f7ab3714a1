// The Earth's main magnetic field from a spherical-harmonic model of degree
// and order 12 such as the World Magnetic Model: the Gauss coefficients at
// the model's epoch and their secular variation, evaluated at a place given
// on the WGS-84 ellipsoid and a decimal year.
#pragma once

#include "language/language.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace magnetic {

// The field at a place, in the place's geodetic north-east-down frame.
struct Field {
    double north = 0.0;        // X, nT
    double east = 0.0;         // Y, nT
    double down = 0.0;         // Z, nT
    double horizontal = 0.0;   // H, nT
    double total = 0.0;        // F, nT
    double declination = 0.0;  // D, degrees east of true north, −180..180
    double inclination = 0.0;  // I, degrees below the horizontal, −90..90
};

// The declination at a time, and whether the model still holds then.
struct Declination {
    double degrees = 0.0;    // east positive
    bool expired = false;    // the time lies past the model's validity; the figure is given all the same
    std::string_view model;  // the model's name, "WMM2025"
};

class Model {
public:
    static constexpr int kDegree = 12;
    static constexpr int kCoefficients = (kDegree + 1) * (kDegree + 2) / 2;  // with degree 0, which is 0

    const std::string &name() const { return name_; }
    double epoch() const { return epoch_; }            // decimal year
    double validUntil() const { return validUntil_; }  // decimal year: 2030.0 is 2030-01-01T00:00Z

    // The field at a geodetic latitude and longitude (degrees, north and east
    // positive; the latitude in −90..90, std::domain_error otherwise), a
    // height above the ellipsoid in km and a decimal year. The secular
    // variation carries the coefficients from the epoch to the year, on
    // either side of the model's validity.
    //
    // At a geographic pole the east component has no 1 / cos φ to divide by:
    // it is summed from P(n, m) / cos φ, which is finite everywhere, so that
    // at the pole it is that sum's limit and the declination is measured
    // from the meridian of the longitude given, as near the pole.
    Field field(double latitude, double longitude, double heightKm, double decimalYear) const;

    // The declination at sea level (on the ellipsoid) at a UTC time, seconds
    // since 1970-01-01T00:00:00Z; expired from validUntil() on.
    Declination declinationAt(double latitude, double longitude, double utcSeconds) const;

private:
    friend struct ModelReader;
    Model() = default;

    std::string name_;
    double epoch_ = 0.0;
    double validUntil_ = 0.0;
    // Indexed n (n + 1) / 2 + m; nT and nT a year.
    std::array<double, kCoefficients> g_{}, h_{}, gDot_{}, hDot_{};
};

// A model as a whole, or why it could not be read.
struct ModelReading {
    std::optional<Model> model;
    std::string problem;  // empty when the model was read
};

// Reads a model from its text (the format scripts/magnetic.mjs describes).
// A model only when every line is right and every coefficient of degree 1 to
// 12 is given once; otherwise nothing, and the problem in words: the file
// (as `fileName` calls it), the line and the field.
ModelReading readModel(std::string_view text, std::string_view fileName,
                       language::Language language = language::Language::Polish);

// The World Magnetic Model 2025 built into the program (assets/wmm2025.txt),
// read on first use. Null only if the built-in text is damaged, a build fault
// that the tests catch.
const Model *worldMagneticModel();

// The declination from the built-in model: worldMagneticModel()->declinationAt,
// or nothing where the built-in model is damaged.
std::optional<Declination> declinationAt(double latitude, double longitude, double utcSeconds);

// The UTC time (seconds since 1970-01-01T00:00:00Z) as a decimal year: the
// year and the part of that year gone, by its own length (366 days in a leap
// year), so that 2028-07-01T00:00Z is 2028 + 182/366.
double decimalYear(double utcSeconds);

// A true azimuth (degrees) turned into a magnetic one: the azimuth minus the
// declination (east positive), in [0, 360).
double magneticAzimuth(double trueAzimuth, double declination);

} // namespace magnetic
