// Which satellites the antenna can use from where the ship is, and which one
// the terminal should use now.
//
// Every decision is taken on the figures as they are shown, to a tenth of a
// degree: the true elevation rounded to a tenth (calc::roundedForDisplay) and
// the bearing from the bow rounded to a tenth from the unrounded azimuth
// (calc::bearingToTenth of calc::relativeBearing). So whoever checks a
// verdict by hand from the printed tenths comes to the same verdict, and a
// satellite shown at 5.0° with a mask of 5° is never called below it. Only
// "below the horizon" comes from the unrounded elevation (≤ 0), exactly as
// calc::LookAngle::aboveHorizon, which is what the windows and the tool show.
//
// The edges, all included on the side of use:
// - a satellite at the mask is usable (elevation ≥ mask);
// - a zone blocks a satellite whose bearing lies in its sector, both edges
//   included, and whose elevation is strictly below the zone's: at the
//   zone's elevation it is not blocked.
#pragma once

#include "calculator/exactlookangle.h"
#include "language/language.h"
#include "pointing/configuration.h"
#include "pointing/ephemeris.h"

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pointing {

// In this order of precedence: a satellite below the horizon is not also
// called below the mask, nor one below the mask blocked.
enum class Verdict { Usable, BelowHorizon, BelowMask, Blocked };

struct SatelliteJudgement {
    std::string name;
    calc::LookAngle exact;                 // unrounded
    calc::LookAngle shown;                 // to a tenth: what is shown, and what decides
    std::optional<double> bearingFromBow;  // to a tenth, in [0, 360); with a heading
    Verdict verdict = Verdict::Usable;
    // With a heading, the first zone in list order whose sector holds the
    // bearing and whose elevation is above the satellite's, whatever the
    // verdict (a satellite below the mask may lie in a zone as well).
    std::optional<std::size_t> zone;
    std::string zoneName;
    // Judged at a moment (the judge with an ephemeris): the elements give no
    // position then (a decayed satellite); it is taken as below the horizon.
    std::optional<orbit::PropagationError> noPosition;
};

struct Judgement {
    std::vector<SatelliteJudgement> satellites;  // in the order of the list
    double mask = defaultMask;
    // False when there are zones but no heading: the zones could not be
    // judged, and no satellite is called blocked.
    bool zonesJudged = true;
};

// Each satellite seen from the ship: latitude −90..90 (std::domain_error
// otherwise) and longitude in degrees, north and east positive, the true
// heading in degrees (std::domain_error when not a finite number). The
// satellites, zones and mask are taken as they are; their checks are above.
Judgement judge(std::span<const SatelliteEntry> satellites, std::span<const Zone> zones, double mask,
                double latitude, double longitude, std::optional<double> heading);
// The same into `judgement`, whose list and texts are reused: many
// judgements in a row (a voyage's samples) then take no memory. When it
// throws, `judgement` is left as it was.
void judge(std::span<const SatelliteEntry> satellites, std::span<const Zone> zones, double mask, double latitude,
           double longitude, std::optional<double> heading, Judgement &judgement);

// The same at a moment, UTC seconds since 1970: a satellite with orbital
// elements is judged where `ephemeris` (made from the same list) puts it
// then, the others as above. (The judges without a moment take every
// satellite at its longitude on the ring, elements or not.)
Judgement judge(std::span<const SatelliteEntry> satellites, Ephemeris &ephemeris, double utcSeconds,
                std::span<const Zone> zones, double mask, double latitude, double longitude,
                std::optional<double> heading);
void judge(std::span<const SatelliteEntry> satellites, Ephemeris &ephemeris, double utcSeconds,
           std::span<const Zone> zones, double mask, double latitude, double longitude,
           std::optional<double> heading, Judgement &judgement);

// Why a satellite cannot be used, in words after its name: "pod horyzontem",
// "poniżej maski 5°", "w strefie „Maszt”"; "do użycia" when it can. The
// mask's fraction, if any, after `separator` ("7,5°").
std::string verdictText(const SatelliteJudgement &satellite, double mask, std::string_view separator = ",",
                        language::Language language = language::Language::Polish);

struct Recommendation {
    // The satellite to use: its place in the judgement's list and its name;
    // nothing when none is usable.
    std::optional<std::size_t> index;
    std::string name;
    // Chosen without the zones: there are zones, but no heading to judge them.
    bool elevationOnly = false;
    // Empty when a satellite is recommended with the zones judged; otherwise
    // why: that the choice is by elevation alone, or why each satellite cannot
    // be used ("AOR-W pod horyzontem, IOR poniżej maski 5°, POR w strefie
    // „Maszt”"). The tool's "recommended_reason" (null when empty).
    std::string reason;
    // One line for the windows: "Satelita do użycia: IOR", "Brak satelity do
    // użycia: AOR-W pod horyzontem, …".
    std::string line;
    // Another satellite, or none, than the previous update gave (the first
    // update compares with none).
    bool changed = false;
};

// The satellite to use, judgement after judgement, without flapping: among
// the usable satellites the highest (the first in the list when two stand
// equally high), then kept until
// - it is no longer usable (below the horizon, below the mask, blocked, or
//   gone from the list): then at once the highest usable one;
// - or another has stood at least `margin` higher than it at every update
//   for `hold` seconds of the data's time: then that one (of several such,
//   the highest).
// Each other satellite has its own clock, which starts at the first update
// that finds it `margin` higher and stops when an update does not. A time
// that goes backwards, or a step longer than `largestStep`, restarts every
// clock at that update (the current choice stays): the data in between is
// unknown. A voyage planner that samples a route coarsely passes an infinite
// largestStep.
class Recommender {
public:
    static constexpr double margin = 3;              // degrees, on the tenths
    static constexpr double hold = 60;               // seconds
    static constexpr double defaultLargestStep = 10;  // seconds: the age at which a position is stale

    // `separator` writes the mask's fraction in the words, which are in
    // `language`.
    explicit Recommender(double largestStep = defaultLargestStep, std::string separator = ",",
                         language::Language language = language::Language::Polish);

    // The language of the words from the next update on; the choice and
    // the clocks stay.
    void setLanguage(language::Language language) { language_ = language; }
    language::Language language() const { return language_; }

    // `time` in seconds, monotonic in the data, from any origin.
    Recommendation update(const Judgement &judgement, double time);

    // The same choice without its words, for many updates in a row (a
    // voyage's samples): the satellite to use and whether it changed.
    struct Choice {
        std::optional<std::size_t> index;
        bool changed = false;
    };
    Choice choose(const Judgement &judgement, double time);
    // Recommendation::reason where the choice is none.
    std::string reasonForNone(const Judgement &judgement) const;

    // Forgets the choice and the clocks.
    void reset();

private:
    struct Clock {
        std::string name;
        double since = 0;
    };
    double largestStep_;
    std::string separator_;
    language::Language language_;
    std::optional<std::string> current_;
    std::vector<Clock> clocks_;
    std::optional<double> lastTime_;
};

} // namespace pointing
