/*
 * Reads a table of spherical-harmonic coefficients from text and computes the magnetic field from
 * it. The reader checks line by line and hands out a model only when the whole table is complete,
 * so the evaluation can sum over the arrays without further checks. A declination request turns
 * UTC seconds into a decimal year, moves the coefficients linearly to that year and sums the field
 * at height 0. The built-in model is parsed once and shared from then on.
 */
#include "magnetic/model.h"

#include "magnetic/modelasset.h"
#include "magnetic/words.h"

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace magnetic {

namespace {

constexpr double kRadiansPerDegree = std::numbers::pi / 180.0;
constexpr double kDegreesPerRadian = 180.0 / std::numbers::pi;

// WGS-84, and the radius of the model's spherical harmonics.
constexpr double kSemiMajorAxisKm = 6378.137;
constexpr double kFlattening = 1.0 / 298.257223563;
constexpr double kReferenceRadiusKm = 6371.2;

constexpr int kDegree = Model::kDegree;

// Packs the triangle 0 ≤ m ≤ n row by row: (1, 0) is 1, (2, 1) is 4 and (12, 12) is 90, the last
// of the 91 places.
constexpr int index(int n, int m) { return n * (n + 1) / 2 + m; }

// [0, 360)
double normalisedDegrees(double degrees)
{
    // fmod keeps the sign of its argument: −370 leaves −10, which the next step lifts to 350.
    double result = std::fmod(degrees, 360.0);
    if (result < 0.0)
        result += 360.0;
    if (result >= 360.0)  // a tiny negative remainder plus 360
        result = 0.0;
    return result;
}

} // namespace

Field Model::field(double latitude, double longitude, double heightKm, double decimalYear) const
{
    // Written as a negated range so that a NaN latitude, which fails both comparisons, is refused
    // as well.
    if (!(latitude >= -90.0 && latitude <= 90.0))
        throw std::domain_error("latitude outside -90..90");

    // The place in geocentric spherical coordinates: the radius r and the
    // geocentric latitude φ′, whose sine and cosine are x and s.
    const double lat = latitude * kRadiansPerDegree;
    const double lon = longitude * kRadiansPerDegree;
    const double e2 = kFlattening * (2.0 - kFlattening);
    const double sinLat = std::sin(lat);
    const double cosLat = std::cos(lat);
    const double primeVertical = kSemiMajorAxisKm / std::sqrt(1.0 - e2 * sinLat * sinLat);
    // p is the distance from the Earth's axis and z the height above the equatorial plane. The
    // factor 1 − e² belongs to the ellipsoid's part of z alone; the height is added unscaled in
    // both.
    const double p = (primeVertical + heightKm) * cosLat;
    const double z = (primeVertical * (1.0 - e2) + heightKm) * sinLat;
    const double r = std::hypot(p, z);
    const double x = z / r;
    const double s = p / r;

    // The Schmidt semi-normalised associated Legendre functions P(n, m) of
    // x = sin φ′, their derivatives by φ′, and Q(n, m) = P(n, m) / cos φ′ for
    // m ≥ 1, which has no pole: P(n, m) holds the factor cos^m φ′.
    //   P(n, n) = √((2n − 1) / 2n) s P(n − 1, n − 1), P(1, 1) = s
    //   P(n, m) = ((2n − 1) x P(n − 1, m) − √((n − 1)² − m²) P(n − 2, m)) / √(n² − m²)
    // Q follows the same recurrences from Q(1, 1) = 1; dx/dφ′ = s, ds/dφ′ = −x.
    std::array<double, kCoefficients> P{}, dP{}, Q{};
    // The recurrences start from P(0, 0) = 1; its derivative and Q stay at the zero they were
    // initialised with.
    P[index(0, 0)] = 1.0;
    for (int n = 1; n <= kDegree; ++n) {
        for (int m = 0; m <= n; ++m) {
            const int k = index(n, m);
            if (m == n) {
                // The diagonal rule can't make this term: for n = 1 it would give P the factor
                // √(1/2) instead of 1, and Q(1, 1) would come from Q(0, 0) = 0, which would turn
                // every later Q to zero.
                if (n == 1) {
                    Q[k] = 1.0;
                    P[k] = s;
                    dP[k] = -x;
                } else {
                    const int previous = index(n - 1, n - 1);
                    const double factor = std::sqrt((2.0 * n - 1.0) / (2.0 * n));
                    Q[k] = factor * s * Q[previous];
                    P[k] = factor * s * P[previous];
                    dP[k] = factor * (s * dP[previous] - x * P[previous]);
                }
            } else {
                const int one = index(n - 1, m);
                const double a = (2.0 * n - 1.0) / std::sqrt(double(n * n - m * m));
                // For m = n − 1 there is no P(n − 2, m), so b is 0 and `two` falls back to a valid
                // index whose value is multiplied away. For n = 2, m = 0, a is 1.5 and b is 0.5,
                // which gives P = 1.5 x² − 0.5.
                const double b = n >= 2 && m <= n - 2 ? std::sqrt(double((n - 1) * (n - 1) - m * m) / (n * n - m * m)) : 0.0;
                const int two = b != 0.0 ? index(n - 2, m) : 0;
                P[k] = a * x * P[one] - b * P[two];
                dP[k] = a * (s * P[one] + x * dP[one]) - b * dP[two];
                // Order 0 needs no Q, because the east sum multiplies it by m.
                Q[k] = m == 0 ? 0.0 : a * x * Q[one] - b * Q[two];
            }
        }
    }

    // The sums for the field in the geocentric frame: north X′, east Y′,
    // down Z′.
    const double years = decimalYear - epoch_;
    double north = 0.0, east = 0.0, down = 0.0;
    double radial = kReferenceRadiusKm / r;
    radial *= radial;  // (a / r)^(n + 2) from n = 0
    for (int n = 1; n <= kDegree; ++n) {
        // radial comes in as the square, so the first turn makes it (a / r)³, the power for n = 1.
        radial *= kReferenceRadiusKm / r;
        for (int m = 0; m <= n; ++m) {
            const int k = index(n, m);
            // The variation is linear in time: 2.5 years after the epoch adds 2.5 times the yearly
            // rate, and a year before the epoch subtracts.
            const double g = g_[k] + years * gDot_[k];
            const double h = h_[k] + years * hDot_[k];
            const double cosM = std::cos(m * lon);
            const double sinM = std::sin(m * lon);
            const double along = g * cosM + h * sinM;
            // The three sums are derivatives of one potential: by latitude through dP, by
            // longitude, which brings out m and exchanges sine and cosine, and by radius, which
            // brings out n + 1. The signs follow from that and must be changed together or not at
            // all.
            north -= radial * along * dP[k];
            east += radial * m * (g * sinM - h * cosM) * Q[k];
            down -= radial * (n + 1) * along * P[k];
        }
    }

    // Turned from the geocentric frame into the geodetic one, about the east
    // axis by the difference ψ = φ′ − φ of the two latitudes.
    const double psi = std::atan2(z, p) - lat;
    Field field;
    // Only north and down mix, as the turn is about the east axis. Both lines need the unturned
    // sums, which is why the results go into `field` and not back into `north` and `down`.
    field.north = north * std::cos(psi) - down * std::sin(psi);
    field.east = east;
    field.down = north * std::sin(psi) + down * std::cos(psi);
    field.horizontal = std::hypot(field.north, field.east);
    field.total = std::hypot(field.horizontal, field.down);
    // atan2 keeps the quadrant: north −1 and east 1 give 135°, where a plain quotient would give
    // −45°. For the inclination the second argument is never negative, which holds it to −90..90.
    field.declination = std::atan2(field.east, field.north) * kDegreesPerRadian;
    field.inclination = std::atan2(field.down, field.horizontal) * kDegreesPerRadian;
    return field;
}

Declination Model::declinationAt(double latitude, double longitude, double utcSeconds) const
{
    const double year = decimalYear(utcSeconds);
    // The end itself counts as expired: with validity to 2030.0, the year 2030.0 is already past
    // it. The name is passed as a view into this model, so the result's `model` must not be used
    // after the model is gone.
    return {field(latitude, longitude, 0.0, year).declination, !(year < validUntil_), name_};
}

// --- Reading ---------------------------------------------------------------------

struct ModelReader {
    std::string_view fileName;
    language::Language language;

    // Puts the file name in front of the arguments, so a caller's first argument lands in %2 of
    // the phrase.
    template <typename... Arguments>
    ModelReading failed(const language::Phrase &phrase, const Arguments &...arguments) const
    {
        return {std::nullopt, language::fillIn(phrase, language, fileName, arguments...)};
    }

    // Splits at runs of spaces and tabs. The parts are views into the line and never empty; a
    // blank line gives an empty list.
    static std::vector<std::string_view> fields(std::string_view line)
    {
        std::vector<std::string_view> result;
        std::size_t at = 0;
        while (true) {
            at = line.find_first_not_of(" \t", at);
            if (at == std::string_view::npos)
                return result;
            const std::size_t end = std::min(line.find_first_of(" \t", at), line.size());
            result.push_back(line.substr(at, end - at));
            at = end;
        }
    }

    // A whole field as a finite number with a full stop.
    static std::optional<double> decimal(std::string_view text)
    {
        double value = 0.0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // The end must be reached, or "12x" would pass as 12. from_chars also accepts "inf" and
        // "nan", which the last test turns away.
        if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
            return std::nullopt;
        return value;
    }

    static std::optional<int> whole(std::string_view text)
    {
        int value = 0;
        const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
        // Parsing stops at a full stop, so "1.0" is refused as a degree or order.
        if (error != std::errc() || end != text.data() + text.size())
            return std::nullopt;
        return value;
    }

    // Takes the model line first, then the coefficient lines in whatever order they come, and
    // stops at the first fault. Completeness can be judged only once the text is used up.
    ModelReading read(std::string_view text) const
    {
        Model model;
        bool haveModelLine = false;
        std::array<bool, Model::kCoefficients> given{};
        int lineNumber = 0;
        while (!text.empty()) {
            const std::size_t end = std::min(text.find('\n'), text.size());
            std::string_view line = text.substr(0, end);
            // Without a newline at the end of the last line, end + 1 would exceed the size, and
            // remove_prefix must not go beyond it.
            text.remove_prefix(std::min(end + 1, text.size()));
            ++lineNumber;
            if (!line.empty() && line.back() == '\r')
                line.remove_suffix(1);
            const std::vector<std::string_view> parts = fields(line);
            // Skipped lines have been counted already, so the number in a message matches the line
            // in the file.
            if (parts.empty() || parts.front().front() == '#')
                continue;
            const std::string where = std::to_string(lineNumber);

            if (!haveModelLine) {
                if (parts.front() != "model")
                    return failed(words::kModelLineExpected, where, line);
                const language::Phrase *const names[] = {&words::kFieldName, &words::kFieldEpoch,
                                                         &words::kFieldValidUntil};
                // At least "model" is there, so the index starts at 0: "model X" has two parts,
                // and names[1], the epoch, is reported as missing.
                if (parts.size() < 4)
                    return failed(words::kFieldMissing, where, names[parts.size() - 1]->in(language));
                if (parts.size() > 4)
                    return failed(words::kExtraField, where, parts[4]);
                const std::optional<double> epoch = decimal(parts[2]);
                if (!epoch)
                    return failed(words::kNotANumber, where, names[1]->in(language), parts[2]);
                const std::optional<double> validUntil = decimal(parts[3]);
                if (!validUntil)
                    return failed(words::kNotANumber, where, names[2]->in(language), parts[3]);
                if (!(*validUntil > *epoch))
                    return failed(words::kValidityBeforeEpoch, where, parts[3], parts[2]);
                model.name_ = parts[1];
                model.epoch_ = *epoch;
                model.validUntil_ = *validUntil;
                haveModelLine = true;
                continue;
            }

            // n m g h dg/dt dh/dt; the coefficients' symbols are the same in
            // both languages.
            const std::string_view symbols[] = {"g", "h", "dg/dt", "dh/dt"};
            const std::string_view fieldNames[] = {words::kFieldDegree.in(language), words::kFieldOrder.in(language),
                                                   symbols[0], symbols[1], symbols[2], symbols[3]};
            // The count of parts is the index of the first absent field: with three parts it is 3,
            // "h".
            if (parts.size() < 6)
                return failed(words::kFieldMissing, where, fieldNames[parts.size()]);
            if (parts.size() > 6)
                return failed(words::kExtraField, where, parts[6]);
            const std::optional<int> n = whole(parts[0]);
            if (!n)
                return failed(words::kNotANumber, where, fieldNames[0], parts[0]);
            const std::optional<int> m = whole(parts[1]);
            if (!m)
                return failed(words::kNotANumber, where, fieldNames[1], parts[1]);
            // Must come before index(), whose result addresses the arrays: a larger degree would
            // run past their end, and an order above n would land on another pair's place.
            if (*n < 1 || *n > kDegree || *m < 0 || *m > *n)
                return failed(words::kNotInTheModel, where, parts[0], parts[1]);
            const int k = index(*n, *m);
            if (given[k])
                return failed(words::kGivenTwice, where, parts[0], parts[1]);
            double values[4];
            for (int i = 0; i < 4; ++i) {
                const std::optional<double> value = decimal(parts[2 + i]);
                if (!value)
                    return failed(words::kNotANumber, where, symbols[i], parts[2 + i]);
                values[i] = *value;
            }
            // With order 0 the sine is 0 and the east term is multiplied by 0, so an h here would
            // have no effect on the field; it is reported rather than silently dropped.
            if (*m == 0 && values[1] != 0.0)
                return failed(words::kNotZeroForOrderZero, where, symbols[1]);
            if (*m == 0 && values[3] != 0.0)
                return failed(words::kNotZeroForOrderZero, where, symbols[3]);
            model.g_[k] = values[0];
            model.h_[k] = values[1];
            model.gDot_[k] = values[2];
            model.hDot_[k] = values[3];
            given[k] = true;
        }

        if (!haveModelLine)
            return failed(words::kNoModelLine);
        // Repeats were refused above, so this leaves each pair given exactly once. Degree 0 isn't
        // asked for, and its place stays zero.
        for (int n = 1; n <= kDegree; ++n) {
            for (int m = 0; m <= n; ++m) {
                if (!given[index(n, m)])
                    return failed(words::kCoefficientsMissing, std::to_string(n), std::to_string(m));
            }
        }
        return {std::move(model), {}};
    }
};

ModelReading readModel(std::string_view text, std::string_view fileName, language::Language language)
{
    return ModelReader{fileName, language}.read(text);
}

const Model *worldMagneticModel()
{
    // A function-local static is initialised once, even with several threads calling, and the
    // pointer stays valid until the program's statics are destroyed. A failed reading is kept too:
    // later calls return null without trying again.
    static const ModelReading reading =
        readModel(std::string_view(reinterpret_cast<const char *>(detail::kModelAsset), detail::kModelAssetSize),
                  "assets/wmm2025.txt");
    return reading.model ? &*reading.model : nullptr;
}

std::optional<Declination> declinationAt(double latitude, double longitude, double utcSeconds)
{
    const Model *model = worldMagneticModel();
    if (!model)
        return std::nullopt;
    // Nothing is returned only for lack of a model; a latitude out of range still throws
    // std::domain_error.
    return model->declinationAt(latitude, longitude, utcSeconds);
}

double decimalYear(double utcSeconds)
{
    using namespace std::chrono;
    constexpr double kSecondsPerDay = 86400.0;
    // The calendar's years run from −32767 to 32767; beyond a few thousand
    // years, and for what is no time at all, the mean Gregorian year does.
    constexpr double kMeanYearSeconds = 365.2425 * kSecondsPerDay;
    // floor, not truncation, puts times before 1970 on their own day: −1 s belongs to day −1,
    // 1969-12-31, not to day 0.
    const double dayNumber = std::floor(utcSeconds / kSecondsPerDay);
    // NaN fails the comparison and leaves here as well, so the cast to an integer below sees only
    // finite day numbers of modest size.
    if (!(std::abs(dayNumber) < 3'000'000.0))
        return 1970.0 + utcSeconds / kMeanYearSeconds;

    const sys_days day{days{static_cast<long long>(dayNumber)}};
    const year thisYear = year_month_day(day).year();
    const sys_days start{thisYear / January / 1};
    const sys_days next{(thisYear + years{1}) / January / 1};
    const double startSeconds = static_cast<double>(start.time_since_epoch().count()) * kSecondsPerDay;
    const double length = static_cast<double>((next - start).count()) * kSecondsPerDay;
    // The part of the year is measured against the year's own length: 2025-07-02T12:00Z is 182.5
    // of 365 days in, so 2025.5.
    return static_cast<int>(thisYear) + (utcSeconds - startSeconds) / length;
}

double magneticAzimuth(double trueAzimuth, double declination)
{
    // Near north the difference can fall below zero: 3° true with a declination of 5° is −2°,
    // brought round to 358°.
    return normalisedDegrees(trueAzimuth - declination);
}

} // namespace magnetic
