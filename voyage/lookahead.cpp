#include "voyage/lookahead.h"

#include "calculator/positionreport.h"
#include "navigation/tracking.h"
#include "nmea/fixwords.h"
#include "voyage/team.h"
#include "voyage/words.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <stdexcept>
#include <thread>
#include <utility>

#if defined(__linux__)
#include <sys/mman.h>
#include <unistd.h>
#endif

namespace voyage {

namespace {

bool sameWords(const nmea::FixWords &a, const nmea::FixWords &b)
{
    return a.latDegrees == b.latDegrees && a.latMinutes == b.latMinutes && a.latHemisphere == b.latHemisphere &&
           a.lonDegrees == b.lonDegrees && a.lonMinutes == b.lonMinutes && a.lonHemisphere == b.lonHemisphere;
}

// A large buffer filled once, sample after sample: on Linux its pages are
// asked for as huge pages (transparent huge pages, in their "madvise" mode)
// and taken at once, in one call. Taken page by page, a month's samples
// cost some 3 000 page faults, paid on the thread that takes the samples in
// order. Where the system has neither, nothing changes.
void takePagesAtOnce(const void *data, std::size_t bytes)
{
#if defined(__linux__)
    constexpr std::uintptr_t huge = std::uintptr_t{2} << 20;
    const auto start = reinterpret_cast<std::uintptr_t>(data);
    const auto begin = (start + huge - 1) & ~(huge - 1);
    const auto end = (start + bytes) & ~(huge - 1);
    if (end > begin)
        madvise(reinterpret_cast<void *>(begin), end - begin, MADV_HUGEPAGE);
#if defined(MADV_POPULATE_WRITE)
    const auto page = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto first = start & ~(page - 1);
    madvise(reinterpret_cast<void *>(first), start + bytes - first, MADV_POPULATE_WRITE);
#endif
#else
    (void)data;
    (void)bytes;
#endif
}

} // namespace

// What one thread works out for a sample on its own: the judgement and the
// calculator's figures, which depend on nothing before it. Each thread enters
// the words on windows of its own.
struct Worker {
    explicit Worker(const std::string &separator) : separator(separator), reporter(separator) {}

    const std::string &separator;
    calc::PositionReporter reporter;
    // The calculator's figures for the last words entered: a ship lying at a
    // waypoint, or sailing slowly, keeps its words from sample to sample.
    std::optional<nmea::FixWords> words;
    calc::PositionReport report;  // its texts reused from sample to sample
    bool taken = false;           // the calculator took the words
    pointing::Judgement judgement;  // the last sample's, its list reused
    // Where the satellites with orbital elements are at each sample's time:
    // propagated every half hour and interpolated between (ephemeris.h).
    std::optional<pointing::Ephemeris> ephemeris;

    // The calculator's figures for the position's words; nothing when it
    // does not take them.
    const calc::PositionReport *calculator(double latitude, double longitude)
    {
        nmea::FixWords now = nmea::fixWords(latitude, longitude, separator);
        if (!words || !sameWords(*words, now)) {
            try {
                reporter.report(navigation::positionWords(now), report);
                taken = true;
            } catch (const calc::BadPositionWord &) {
                taken = false;
            }
            words = std::move(now);
        }
        return taken ? &report : nullptr;
    }
};

// Samples worked out on their own, waiting for the satellite to use: where
// each is, and all that is known of each satellite of the list there but the
// events. Flat, and kept from block to block: a sample takes no memory of
// its own, so that after the first blocks no page is taken anew.
struct Prepared {
    std::vector<Sample> where;
    std::vector<SatelliteAhead> satellites;  // sample after sample, the list's satellites in order
};

// The samples worked out at a time on every thread.
constexpr std::size_t block = 4096;

// The step at which satellites with orbital elements are propagated, and
// interpolated between: a 5° inclined one stays within metres.
constexpr double ephemerisStepSeconds = 1800;

struct LookAhead::State {
    AheadResult result;
    Sampler sampler;
    std::vector<std::optional<calc::Satellite>> regions;  // for each satellite of the list
    std::string separator;
    pointing::Recommender recommender;
    pointing::Recommender english;  // only its words: why no satellite is usable, in English
    std::vector<char> offered;  // for each satellite: the calculator offered it at the last sample
    std::optional<std::size_t> openStretch;  // the event of the stretch still running
    // The threads' own windows (the first is the caller's); the samples
    // they worked out ahead of those taken, [readyBegin, readyEnd), and room
    // for the block after them.
    std::vector<std::unique_ptr<Worker>> workers;
    Prepared ready, spare;
    std::size_t readyBegin = 0, readyEnd = 0;
    // A prepared sample as the satellite to use is chosen from it, and the
    // words of a stretch without one: the names and the mask set once, the
    // figures as shown, the verdicts and the zones from sample to sample
    // (the unrounded angles, which neither reads, are not kept).
    pointing::Judgement judged;

    State(const TimedRoute &route, pointing::Installation installation, double stepMinutes, std::string sep,
          unsigned threads)
        : sampler(checked(route, stepMinutes), stepMinutes),
          separator(std::move(sep)),
          recommender(std::numeric_limits<double>::infinity(), separator),
          english(std::numeric_limits<double>::infinity(), separator, language::Language::English)
    {
        result.installation = std::move(installation);
        result.stepMinutes = stepMinutes;
        result.samples.reserve(sampler.count());
        result.satellites.reserve(sampler.count() * result.installation.satellites.size());
        takePagesAtOnce(result.samples.data(), result.samples.capacity() * sizeof(SampleAhead));
        takePagesAtOnce(result.satellites.data(), result.satellites.capacity() * sizeof(SatelliteAhead));
        for (Prepared *prepared : {&ready, &spare}) {
            prepared->where.reserve(block);
            prepared->satellites.reserve(block * result.installation.satellites.size());
            takePagesAtOnce(prepared->where.data(), prepared->where.capacity() * sizeof(Sample));
            takePagesAtOnce(prepared->satellites.data(), prepared->satellites.capacity() * sizeof(SatelliteAhead));
        }
        judged.mask = result.installation.mask;
        judged.zonesJudged = true;  // the leg's course stands for the heading at every sample
        for (const pointing::SatelliteEntry &satellite : result.installation.satellites) {
            regions.push_back(pointing::region(satellite));
            judged.satellites.emplace_back().name = satellite.name;
        }
        offered.assign(regions.size(), 0);
        if (threads == 0)
            threads = std::clamp(std::thread::hardware_concurrency(), 1u, 4u);
        const auto &satellites = result.installation.satellites;
        const bool moving = std::ranges::any_of(satellites, [](const auto &s) { return s.elements.has_value(); });
        for (unsigned t = 0; t < threads; ++t) {
            workers.push_back(std::make_unique<Worker>(separator));
            if (moving)
                workers.back()->ephemeris.emplace(satellites, ephemerisStepSeconds);
        }
        team = std::make_unique<Team>(threads);
    }

    // The route, once the step and the count of samples are known to be right.
    static const TimedRoute &checked(const TimedRoute &route, double stepMinutes)
    {
        if (!(stepMinutes > 0))
            throw std::invalid_argument("voyage::LookAhead: the step must be above 0");
        if (sampleCount(route, stepMinutes) > maxLookAheadSamples)
            throw std::invalid_argument("voyage::LookAhead: too many samples");
        return route;
    }

    // Sample i found on the route and worked out on its own, into place j
    // of `out`.
    void prepare(Worker &worker, std::size_t i, Prepared &out, std::size_t j)
    {
        const Sample &s = out.where[j] = sampler.at(i);
        const pointing::Installation &installation = result.installation;
        if (worker.ephemeris)
            pointing::judge(installation.satellites, *worker.ephemeris, s.time, installation.zones, installation.mask,
                            s.latitude, s.longitude, s.course, worker.judgement);
        else
            pointing::judge(installation.satellites, installation.zones, installation.mask, s.latitude, s.longitude,
                            s.course, worker.judgement);
        const calc::PositionReport *report = worker.calculator(s.latitude, s.longitude);
        const std::size_t n = regions.size();
        for (std::size_t k = 0; k < n; ++k) {
            const pointing::SatelliteJudgement &judged = worker.judgement.satellites[k];
            SatelliteAhead &a = out.satellites[j * n + k];
            a.shown = judged.shown;
            a.bearingFromBow = judged.bearingFromBow.value_or(0);
            a.verdict = judged.verdict;
            a.zone = judged.zone ? static_cast<std::int8_t>(*judged.zone) : std::int8_t{-1};
            a.calculator.reset();
            if (regions[k] && report)
                for (const calc::SatelliteShown &shown : report->satellites)
                    if (shown.satellite == *regions[k] && shown.available)
                        a.calculator =
                            CalculatorShown{shown.elevation, shown.azimuth, shown.warning, shown.error.has_value()};
        }
    }

    // Samples [begin, end) worked out into `into`, on the threads there are
    // when there is enough to share: each takes the next few samples until
    // none are left. This thread first does `before`, then joins in, so
    // that the others work while it does.
    template <typename Before>
    void prepareRange(std::size_t begin, std::size_t end, Prepared &into, Before before)
    {
        constexpr std::size_t few = 64;
        into.where.resize(end - begin);
        into.satellites.resize((end - begin) * regions.size());
        std::atomic<std::size_t> unclaimed{begin};  // the first sample no thread has taken
        const auto work = [&](Worker &worker) {
            for (std::size_t from; (from = unclaimed.fetch_add(few, std::memory_order_relaxed)) < end;)
                for (std::size_t i = from; i < std::min(end, from + few); ++i)
                    prepare(worker, i, into, i - begin);
        };
        if (end - begin < 512) {
            before();
            work(*workers[0]);
            return;
        }
        team->run([&](unsigned t) { work(*workers[t]); }, before);
    }

    // Place j of `ready` taken in order: the satellite to use, and the events.
    void next(const Prepared &ready, std::size_t j)
    {
        const std::size_t i = result.samples.size();
        const Sample &s = ready.where[j];
        const std::size_t n = regions.size();
        const SatelliteAhead *prepared = ready.satellites.data() + j * n;
        const pointing::Installation &installation = result.installation;
        for (std::size_t k = 0; k < n; ++k) {
            const SatelliteAhead &a = prepared[k];
            pointing::SatelliteJudgement &judgedHere = judged.satellites[k];
            judgedHere.shown = a.shown;
            judgedHere.bearingFromBow = a.bearingFromBow;
            judgedHere.verdict = a.verdict;
            judgedHere.zone.reset();
            judgedHere.zoneName.clear();
            if (a.zone >= 0) {
                judgedHere.zone = static_cast<std::size_t>(a.zone);
                judgedHere.zoneName = installation.zones[*judgedHere.zone].name;
            }
        }
        const pointing::Judgement &judgement = judged;
        const std::optional<std::size_t> now = recommender.choose(judgement, s.time).index;

        for (std::size_t k = 0; k < n; ++k) {
            const SatelliteAhead &a = prepared[k];
            const bool offers = a.calculator.has_value();
            if (i > 0 && regions[k] && offers != static_cast<bool>(offered[k])) {
                AheadEvent event;
                event.kind = offers ? AheadEvent::Kind::CalculatorOffers : AheadEvent::Kind::CalculatorStops;
                event.sample = i;
                event.satellite = k;
                pending.push_back(std::move(event));
            }
            offered[k] = offers;
            result.satellites.push_back(a);
        }

        const std::optional<std::size_t> before = i > 0 ? result.samples.back().recommended : std::nullopt;
        if (before && now && *before != *now) {
            AheadEvent event;
            event.kind = AheadEvent::Kind::Handover;
            event.sample = i;
            event.from = *before;
            event.to = *now;
            result.events.push_back(std::move(event));
            ++result.summary.handovers;
        }
        if (!now) {
            if (!openStretch) {
                AheadEvent event;
                event.kind = AheadEvent::Kind::NoSatellite;
                event.sample = i;
                openStretch = result.events.size();
                result.events.push_back(std::move(event));
                ++result.summary.stretches;
            }
            AheadEvent &stretch = result.events[*openStretch];
            std::string reason = recommender.reasonForNone(judgement);
            if (std::find(stretch.reasons.begin(), stretch.reasons.end(), reason) == stretch.reasons.end()) {
                stretch.reasons.push_back(std::move(reason));
                stretch.englishReasons.push_back(english.reasonForNone(judgement));
            }
        } else if (openStretch) {
            closeStretch(i, s.time, false);
        }
        // The calculator's events after those of the satellite to use.
        for (AheadEvent &event : pending)
            result.events.push_back(std::move(event));
        pending.clear();

        result.samples.push_back({s, now});
    }

    // The stretch ends at sample `end`, at `endTime`.
    void closeStretch(std::size_t end, double endTime, bool withVoyage)
    {
        AheadEvent &event = result.events[*openStretch];
        event.endSample = end;
        event.endsWithVoyage = withVoyage;
        result.summary.secondsWithout += endTime - result.samples[event.sample].where.time;
        openStretch.reset();
    }

    void finish()
    {
        if (openStretch)
            closeStretch(result.samples.size() - 1, result.samples.back().where.time, true);
        AheadSummary &summary = result.summary;
        summary.samples = result.samples.size();
        summary.start = result.samples.front().where.time;
        summary.end = result.samples.back().where.time;
        summary.first = result.samples.front().recommended;
        summary.last = result.samples.back().recommended;
    }

    std::vector<AheadEvent> pending;
    std::unique_ptr<Team> team;  // the threads the workers' windows are used on; the last to go
};

LookAhead::LookAhead(const TimedRoute &route, pointing::Installation installation, double stepMinutes,
                     std::string separator, unsigned threads)
    : state_(std::make_unique<State>(route, std::move(installation), stepMinutes, std::move(separator), threads))
{
}

LookAhead::~LookAhead() = default;

std::size_t LookAhead::total() const { return state_->sampler.count(); }
std::size_t LookAhead::done() const { return state_->result.samples.size(); }

bool LookAhead::advance(std::size_t count)
{
    State &state = *state_;
    const std::size_t total = state.sampler.count();
    if (state.result.samples.size() == total)
        return true;
    const std::size_t end = std::min(total, state.result.samples.size() + count);
    // A block at a time, worked out on every thread; while the threads work
    // out the next block, this thread takes the samples of the one before in
    // order, then joins them.
    const auto take = [&state](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i)
            state.next(state.ready, i - state.readyBegin);
    };
    while (state.result.samples.size() < end) {
        const std::size_t begin = state.result.samples.size();
        if (begin >= state.readyEnd) {
            state.prepareRange(begin, std::min(total, begin + block), state.ready, [] {});
            state.readyBegin = begin;
            state.readyEnd = std::min(total, begin + block);
        }
        const std::size_t upTo = std::min(end, state.readyEnd);
        if (upTo < state.readyEnd || upTo == total) {
            take(begin, upTo);
            continue;
        }
        const std::size_t after = std::min(total, upTo + block);
        state.prepareRange(upTo, after, state.spare, [&] { take(begin, upTo); });
        std::swap(state.ready, state.spare);
        state.readyBegin = upTo;
        state.readyEnd = after;
    }
    if (end < total)
        return false;
    state.finish();
    return true;
}

const AheadResult &LookAhead::result() const { return state_->result; }

AheadResult LookAhead::take() { return std::move(state_->result); }

std::optional<AheadResult> lookAhead(const TimedRoute &route, const pointing::Installation &installation,
                                     double stepMinutes, const std::string &separator,
                                     const std::atomic<bool> *cancel, std::atomic<std::size_t> *done,
                                     unsigned threads)
{
    constexpr std::size_t piece = 1024;
    LookAhead ahead(route, installation, stepMinutes, separator, threads);
    for (;;) {
        if (cancel && cancel->load(std::memory_order_relaxed))
            return std::nullopt;
        const bool finished = ahead.advance(piece);
        if (done)
            done->store(ahead.done(), std::memory_order_relaxed);
        if (finished)
            return ahead.take();
    }
}

// ------------------------------------------------------------------ CSV

namespace {

std::string fixed(double value, int decimals)
{
    char text[64];
    const auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
    std::string out(text, result.ptr);
    if (out.starts_with('-') && out.find_first_not_of("-0.") == std::string::npos)
        out.erase(0, 1);  // no "-0.0"
    return out;
}

// A field as RFC 4180 wants it: in quotes, with its quotes doubled, where it
// holds a comma, a quote or a line end.
std::string csvField(const std::string &text)
{
    if (text.find_first_of(",\"\r\n") == std::string::npos)
        return text;
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"')
            out += '"';
        out += c;
    }
    return out + "\"";
}

} // namespace

std::string samplesCsv(const AheadResult &result, const std::string &separator, language::Language language)
{
    const pointing::Installation &installation = result.installation;
    std::string out(words::csvTime.in(language));
    // Each field after the first of its line.
    const auto field = [&out](const std::string &text) {
        out += ',';
        out += text;
    };
    for (const std::string_view column : {words::csvLatitude.in(language), words::csvLongitude.in(language),
                                           words::csvCourse.in(language)})
        field(csvField(std::string(column)));
    for (const pointing::SatelliteEntry &satellite : installation.satellites)
        for (const language::Phrase *column : {&words::csvElevation, &words::csvAzimuth, &words::csvFromBow,
                                               &words::csvState, &words::csvZone, &words::csvCalculatorElevation,
                                               &words::csvCalculatorAzimuth})
            field(csvField(language::fillIn(*column, language, satellite.name)));
    field(csvField(std::string(words::csvToUse.in(language))));
    out += "\r\n";

    const auto whole = [](const std::optional<int> &n) { return n ? std::to_string(*n) : std::string(); };
    for (std::size_t i = 0; i < result.samples.size(); ++i) {
        const SampleAhead &sample = result.samples[i];
        out += formatTime(sample.where.time);
        field(fixed(sample.where.latitude, 7));
        field(fixed(sample.where.longitude, 7));
        field(fixed(sample.where.course, 1));
        for (std::size_t k = 0; k < installation.satellites.size(); ++k) {
            const SatelliteAhead &a = result.satellite(i, k);
            pointing::SatelliteJudgement judged;
            judged.verdict = a.verdict;
            if (a.zone >= 0)
                judged.zoneName = installation.zones[static_cast<std::size_t>(a.zone)].name;
            field(fixed(a.shown.elevation, 1));
            field(fixed(a.shown.azimuth, 1));
            field(fixed(a.bearingFromBow, 1));
            field(csvField(pointing::verdictText(judged, installation.mask, separator)));
            field(csvField(judged.zoneName));
            field(a.calculator ? whole(a.calculator->elevation) : "");
            field(a.calculator ? whole(a.calculator->azimuth) : "");
        }
        field(sample.recommended ? csvField(installation.satellites[*sample.recommended].name) : "");
        out += "\r\n";
    }
    return out;
}

} // namespace voyage
