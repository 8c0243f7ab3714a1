// The voyage ahead, satellite by satellite. At each sample of a planned
// route (voyage::sample): where the ship will be, each satellite of the
// installation judged from there as the pointing rules judge a fix (true
// angles to a tenth of a degree, the bearing from the bow with the leg's
// course over ground standing for the heading, usable or why not), what the
// calculator would show for that position rounded to a tenth of a minute and
// entered as words, and the satellite to use, chosen with the same
// hysteresis as live along the voyage's own time. From these, the events:
// hand-overs, stretches without a usable satellite and where the calculator
// starts or stops offering an ocean region.
//
// A stretch without a usable satellite runs from the first sample at which
// none is usable to the first at which one is again (or to the last sample):
// one stretch for each outage, whatever its causes, so that its length is
// how long the terminal has no satellite. Its reason is the one at its first
// sample; `reasons` keeps each other reason met along it, in order.
//
// Everything is known only at the samples: an event's time is that of the
// first sample that shows it, so a finer step places it more closely.
//
// Plain C++. The work can run on a worker thread (lookAhead with a cancel
// flag) or a piece at a time on the caller's thread (LookAhead::advance).
#pragma once

#include "calculator/exactlookangle.h"
#include "language/language.h"
#include "pointing/configuration.h"
#include "pointing/judgement.h"
#include "voyage/sampling.h"
#include "voyage/timing.h"

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace voyage {

// The most samples one look-ahead takes (some 140 days at one a minute):
// a caller checks sampleCount first and asks for a longer step beyond it.
inline constexpr std::size_t maxLookAheadSamples = 200000;

// What the calculator shows for a region at one sample (calc::SatelliteShown
// of an enabled box, kept small: a voyage holds many).
struct CalculatorShown {
    std::optional<std::int16_t> elevation;  // whole degrees; empty where the label stays empty
    std::optional<std::int16_t> azimuth;
    bool warning = false;  // the low-elevation warning
    bool failed = false;   // the computation failed: the window shows its error message
};

// One satellite of the list at one sample.
struct SatelliteAhead {
    calc::LookAngle shown;     // true elevation and azimuth to a tenth; aboveHorizon from the unrounded elevation
    double bearingFromBow = 0; // to a tenth, [0, 360), from the course over ground
    pointing::Verdict verdict = pointing::Verdict::Usable;
    // The zone whose sector holds the bearing and whose elevation is above
    // the satellite's, whatever the verdict (its place in the zone list), as
    // pointing::SatelliteJudgement::zone; -1 for none.
    std::int8_t zone = -1;
    // What the calculator shows, for a satellite that stands for an ocean
    // region (pointing::region) while the calculator offers that region
    // (its box is enabled for the position's words); empty otherwise.
    std::optional<CalculatorShown> calculator;
};

struct SampleAhead {
    Sample where;  // time, position, course over ground, leg, waypoint, distance run
    std::optional<std::size_t> recommended;  // the satellite to use (its place in the list); none usable: empty
};

struct AheadEvent {
    enum class Kind {
        Handover,           // the satellite to use changes from one to another
        NoSatellite,        // a stretch without a usable satellite
        CalculatorOffers,   // the calculator starts offering a region
        CalculatorStops,    // the calculator stops offering it
    };
    Kind kind = Kind::Handover;
    std::size_t sample = 0;     // where it happens; a stretch: its first sample
    // A stretch: the first sample with a usable satellite again, or the last
    // sample when the voyage ends without one.
    std::size_t endSample = 0;
    bool endsWithVoyage = false;    // a stretch that lasts to the last sample
    std::size_t from = 0, to = 0;   // a hand-over: places in the satellite list
    std::size_t satellite = 0;      // calculator events: its place in the list
    // A stretch: why none is usable (pointing::Recommendation::reason), each
    // once, in order: in Polish, and the same in English one for one, so that
    // a plan worked out in one language is said in the other.
    std::vector<std::string> reasons;
    std::vector<std::string> englishReasons;

    // Reason r in the language (the Polish where no English was kept).
    const std::string &reason(std::size_t r, language::Language language) const
    {
        return language == language::Language::English && r < englishReasons.size() ? englishReasons[r] : reasons[r];
    }
};

struct AheadSummary {
    std::size_t samples = 0;
    double start = 0, end = 0;  // UTC seconds
    std::size_t handovers = 0;
    std::size_t stretches = 0;       // without a usable satellite
    double secondsWithout = 0;       // their total length, sample to sample
    std::optional<std::size_t> first, last;  // the satellite to use at the first and the last sample
};

// What the whole look-ahead gives.
struct AheadResult {
    pointing::Installation installation;
    double stepMinutes = defaultStepMinutes;
    std::vector<SampleAhead> samples;
    // Sample after sample, the satellites of the list in its order.
    std::vector<SatelliteAhead> satellites;
    std::vector<AheadEvent> events;  // in the order of their samples
    AheadSummary summary;

    const SatelliteAhead &satellite(std::size_t sample, std::size_t index) const
    {
        return satellites[sample * installation.satellites.size() + index];
    }
};

// The look-ahead, a piece at a time.
class LookAhead {
public:
    // The route with its times, the installation (its satellites, zones and
    // mask pass pointing's checks), the step in minutes (above 0) and the
    // regional decimal separator for the calculator's words and the reasons'
    // texts. `threads` share the work of each block of samples: 0 for one a
    // core (up to 4); a window's worker leaves a core to the windows. Throws
    // std::invalid_argument for a step not above 0 or more samples than
    // maxLookAheadSamples.
    LookAhead(const TimedRoute &route, pointing::Installation installation, double stepMinutes,
              std::string separator, unsigned threads = 0);
    ~LookAhead();
    LookAhead(const LookAhead &) = delete;
    LookAhead &operator=(const LookAhead &) = delete;

    std::size_t total() const;  // samples in all
    std::size_t done() const;   // samples worked out so far

    // Works out up to `count` more samples; true once all are done (the
    // events and the summary are then complete).
    bool advance(std::size_t count);

    // What is worked out so far; complete once advance() returned true.
    const AheadResult &result() const;
    AheadResult take();  // the result, moved out (once done)

private:
    struct State;
    std::unique_ptr<State> state_;
};

// The whole look-ahead at once, e.g. on a worker thread: nothing when
// `cancel` turns true before it is done; `done`, when given, counts the
// samples worked out, for a progress bar; `threads` as for LookAhead. Throws
// as LookAhead does.
std::optional<AheadResult> lookAhead(const TimedRoute &route, const pointing::Installation &installation,
                                     double stepMinutes, const std::string &separator,
                                     const std::atomic<bool> *cancel = nullptr,
                                     std::atomic<std::size_t> *done = nullptr, unsigned threads = 0);

// The samples as CSV for a spreadsheet: a header line of column names in
// `language`, then one line a sample (time in UTC, position in degrees to
// seven decimals, course over ground, and for each satellite its true
// elevation, azimuth and bearing from the bow to a tenth, its state in
// words, the blocking zone, the calculator's whole degrees), the satellite
// to use last. Numbers with a full stop, fields separated by commas, a field
// that holds a comma, a quote or a line end in quotes; lines end in CR LF.
// The states' words are pointing::verdictText's (in Polish) and write a
// mask's fraction after `separator` ("poniżej maski 7,5°").
std::string samplesCsv(const AheadResult &result, const std::string &separator = ",",
                       language::Language language = language::Language::Polish);

} // namespace voyage
