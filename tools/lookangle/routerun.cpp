#include "routerun.h"

#include "format.h"
#include "installation.h"
#include "words.h"

#include "calculator/exactlookangle.h"
#include "nmea/fixwords.h"
#include "voyage/lookahead.h"
#include "voyage/route.h"
#include "voyage/team.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

namespace lookangle {

namespace {

using language::fillIn;
using voyage::AheadEvent;
using voyage::AheadResult;

// What is gathered to be written at the end.
class Output {
public:
    std::string &text() { return text_; }
    void flush()
    {
        writeOut(text_);
        text_.clear();
    }

private:
    std::string text_;
};

std::string jsonTime(double seconds)
{
    std::string text = "\"";
    text += voyage::formatTime(seconds);
    text += '"';
    return text;
}

void appendPosition(std::string &out, const voyage::Sample &where)
{
    out += "\"latitude\":";
    appendFixed(out, where.latitude, 7);
    out += ",\"longitude\":";
    appendFixed(out, where.longitude, 7);
}

std::string jsonPosition(const voyage::Sample &where)
{
    std::string out;
    appendPosition(out, where);
    return out;
}

const std::string &nameOf(const AheadResult &result, std::size_t satellite)
{
    return result.installation.satellites[satellite].name;
}

std::string jsonSatellite(const AheadResult &result, const std::optional<std::size_t> &satellite)
{
    return satellite ? jsonString(nameOf(result, *satellite)) : "null";
}

double minutesBetween(const AheadResult &result, std::size_t from, std::size_t to)
{
    return (result.samples[to].where.time - result.samples[from].where.time) / 60;
}

// The samples as JSON lines; the names, written once, are kept as JSON.
class SampleJson {
public:
    SampleJson(const Options &options, const AheadResult &result) : result_(result)
    {
        for (std::size_t k = 0; k < result.installation.satellites.size(); ++k)
            if (wanted(options, nameOf(result, k)))
                printed_.push_back({k, "{\"name\":" + jsonString(nameOf(result, k)) + ",\"elevation\":"});
        for (const pointing::Zone &zone : result.installation.zones)
            zones_.push_back(jsonString(zone.name));
        for (std::size_t k = 0; k < result.installation.satellites.size(); ++k)
            names_.push_back(jsonString(nameOf(result, k)));

        // The longest a line can be: its words and a number's room for each
        // of its numbers, the longest of the names that can fill a place.
        const auto longest = [](const std::vector<std::string> &texts) {
            std::size_t most = 4;  // null
            for (const std::string &text : texts)
                most = std::max(most, text.size());
            return most;
        };
        room_ = 128 + 3 * fixedRoom + longest(names_);
        for (const Printed &p : printed_)
            room_ += p.json.size() + 160 + 3 * fixedRoom + longest(zones_);
    }

    std::size_t room() const { return room_; }  // the longest a line can be

    // The line is written in place, into room for the longest line, then
    // cut to its length.
    void append(std::string &out, std::size_t i) const
    {
        const voyage::SampleAhead &sample = result_.samples[i];
        const std::size_t start = out.size();
        out.resize(start + room_);
        char *at = out.data() + start;
        const auto put = [&at](std::string_view text) {
            std::memcpy(at, text.data(), text.size());
            at += text.size();
        };
        // Every figure of a sample lies well inside writeFixed's range; were
        // one to lie outside, it would be written as fixed() writes it, or as
        // null where that is longer than a number's room.
        const auto number = [&](double value, int decimals) {
            if (char *end = writeFixed(at, value, decimals)) {
                at = end;
                return;
            }
            const std::string text = fixed(value, decimals);
            put(text.size() <= fixedRoom ? std::string_view(text) : "null");
        };
        const auto whole = [&at](const std::optional<std::int16_t> &n) {
            if (n)
                at = std::to_chars(at, at + 8, *n).ptr;
            else
                std::memcpy(std::exchange(at, at + 4), "null", 4);
        };

        put("{\"time\":\"");
        put(voyage::formatTime(sample.where.time));
        put("\",\"latitude\":");
        number(sample.where.latitude, 7);
        put(",\"longitude\":");
        number(sample.where.longitude, 7);
        put(",\"course\":");
        number(calc::bearingToTenth(sample.where.course), 1);
        put(",\"satellites\":[");
        for (std::size_t p = 0; p < printed_.size(); ++p) {
            const voyage::SatelliteAhead &a = result_.satellite(i, printed_[p].index);
            if (p > 0)
                put(",");
            put(printed_[p].json);
            number(a.shown.elevation, 1);
            put(",\"azimuth\":");
            number(a.shown.azimuth, 1);
            put(",\"relative_bearing\":");
            number(a.bearingFromBow, 1);
            put(a.verdict == pointing::Verdict::Usable ? ",\"usable\":true" : ",\"usable\":false");
            put(",\"blocked_by\":");
            put(a.zone >= 0 ? std::string_view(zones_[static_cast<std::size_t>(a.zone)]) : "null");
            put(",\"calculator\":");
            if (a.calculator) {
                put("{\"elevation\":");
                whole(a.calculator->elevation);
                put(",\"azimuth\":");
                whole(a.calculator->azimuth);
                if (a.calculator->failed)
                    put(",\"failed\":true");
                put("}}");
            } else {
                put("null}");
            }
        }
        put("],\"recommended\":");
        put(sample.recommended ? std::string_view(names_[*sample.recommended]) : "null");
        put("}\n");
        out.resize(static_cast<std::size_t>(at - out.data()));
    }

private:
    struct Printed {
        std::size_t index;
        std::string json;  // the object's start, up to the elevation's value
    };
    const AheadResult &result_;
    std::vector<Printed> printed_;
    std::vector<std::string> zones_, names_;
    std::size_t room_ = 0;
};

void appendEventJson(std::string &out, const AheadResult &result, const AheadEvent &event)
{
    const voyage::Sample &where = result.samples[event.sample].where;
    switch (event.kind) {
    case AheadEvent::Kind::Handover:
        out += "{\"event\":\"handover\",\"time\":" + jsonTime(where.time) + "," + jsonPosition(where) +
               ",\"from\":" + jsonString(nameOf(result, event.from)) + ",\"to\":" +
               jsonString(nameOf(result, event.to)) + "}\n";
        return;
    case AheadEvent::Kind::NoSatellite: {
        out += "{\"event\":\"no_satellite\",\"start\":" + jsonTime(where.time) +
               ",\"end\":" + jsonTime(result.samples[event.endSample].where.time) +
               ",\"minutes\":" + tenths(minutesBetween(result, event.sample, event.endSample)) +
               ",\"to_arrival\":" + jsonBool(event.endsWithVoyage) + "," + jsonPosition(where) +
               ",\"reason\":" + jsonString(event.reasons.front()) + ",\"reasons\":[";
        for (std::size_t r = 0; r < event.reasons.size(); ++r) {
            if (r > 0)
                out += ',';
            out += jsonString(event.reasons[r]);
        }
        out += "]}\n";
        return;
    }
    case AheadEvent::Kind::CalculatorOffers:
    case AheadEvent::Kind::CalculatorStops:
        out += std::string("{\"event\":\"") +
               (event.kind == AheadEvent::Kind::CalculatorOffers ? "calculator_offers" : "calculator_stops") +
               "\",\"time\":" + jsonTime(where.time) + "," + jsonPosition(where) +
               ",\"satellite\":" + jsonString(nameOf(result, event.satellite)) + "}\n";
        return;
    }
}

void appendSummaryJson(std::string &out, const voyage::Route &route, const AheadResult &result)
{
    const voyage::AheadSummary &s = result.summary;
    out += "{\"summary\":{\"route\":" + jsonString(route.name) + ",\"start\":" + jsonTime(s.start) +
           ",\"end\":" + jsonTime(s.end) + ",\"samples\":" + std::to_string(s.samples) +
           ",\"step_minutes\":" + shortest(result.stepMinutes) + ",\"heading\":\"course_over_ground\"" +
           ",\"handovers\":" + std::to_string(s.handovers) +
           ",\"no_satellite\":{\"stretches\":" + std::to_string(s.stretches) +
           ",\"minutes\":" + tenths(s.secondsWithout / 60) + "},\"first\":" + jsonSatellite(result, s.first) +
           ",\"last\":" + jsonSatellite(result, s.last) + "}}\n";
}

// "54°30,5′ N 18°40,2′ E": the position to a tenth of a minute.
std::string positionText(const voyage::Sample &where, const std::string &separator)
{
    const nmea::FixWords w = nmea::fixWords(where.latitude, where.longitude, separator);
    const auto degrees = [](const std::string &padded) {
        const std::size_t first = padded.find_first_not_of('0');
        return first == std::string::npos ? std::string("0") : padded.substr(first);
    };
    return degrees(w.latDegrees) + "°" + w.latMinutes + "′ " + w.latHemisphere + " " + degrees(w.lonDegrees) + "°" +
           w.lonMinutes + "′ " + w.lonHemisphere;
}

// "45 min", "3 h 05 min": whole minutes.
std::string durationText(double minutes, language::Language language)
{
    const long long whole = std::llround(minutes);
    if (whole < 60)
        return fillIn(words::minutesOnly, language, std::to_string(whole));
    char text[8];
    std::snprintf(text, sizeof text, "%02lld", whole % 60);
    return fillIn(words::hoursMinutes, language, std::to_string(whole / 60), text);
}

std::string eventText(const Options &options, const AheadResult &result, const AheadEvent &event)
{
    const language::Language language = options.language;
    const voyage::Sample &where = result.samples[event.sample].where;
    const std::string line = voyage::formatTime(where.time) + "  " + positionText(where, options.separator) + "  ";
    switch (event.kind) {
    case AheadEvent::Kind::Handover:
        return line + fillIn(words::handover, language, nameOf(result, event.from), nameOf(result, event.to));
    case AheadEvent::Kind::NoSatellite: {
        std::string reasons = event.reasons.front();
        if (event.reasons.size() > 1) {
            std::string later = event.reasons[1];
            for (std::size_t r = 2; r < event.reasons.size(); ++r)
                later += "; " + event.reasons[r];
            reasons = fillIn(words::reasonsThen, language, reasons, later);
        }
        return line + fillIn(event.endsWithVoyage ? words::noSatelliteToTheEnd : words::noSatelliteUntil, language,
                             voyage::formatTime(result.samples[event.endSample].where.time),
                             durationText(minutesBetween(result, event.sample, event.endSample), language), reasons);
    }
    case AheadEvent::Kind::CalculatorOffers:
        return line + fillIn(words::calculatorOffers, language, nameOf(result, event.satellite));
    case AheadEvent::Kind::CalculatorStops:
        return line + fillIn(words::calculatorStops, language, nameOf(result, event.satellite));
    }
    return line;
}

std::string summaryText(const AheadResult &result, const std::string &separator, language::Language language)
{
    const voyage::AheadSummary &s = result.summary;
    std::string step = shortest(result.stepMinutes);
    if (const std::size_t point = step.find('.'); point != std::string::npos)
        step.replace(point, 1, separator);
    const auto satellite = [&](const std::optional<std::size_t> &k) {
        return k ? nameOf(result, *k) : std::string(words::noSatellite.in(language));
    };
    const std::string start = voyage::formatTime(s.start), end = voyage::formatTime(s.end);
    const std::string samples = std::to_string(s.samples), handovers = std::to_string(s.handovers),
                      stretches = std::to_string(s.stretches);
    if (s.stretches)
        return fillIn(words::summaryWithLength, language, start, end, samples, step, handovers, stretches,
                      durationText(s.secondsWithout / 60, language), satellite(s.first), satellite(s.last)) +
               '\n';
    return fillIn(words::summary, language, start, end, samples, step, handovers, stretches, satellite(s.first),
                  satellite(s.last)) +
           '\n';
}

} // namespace

int plannedRoute(const Options &options)
{
    const language::Language language = options.language;
    const voyage::Expected<voyage::Route> route = voyage::readRoute(*options.route);
    const auto refused = [language](const voyage::RouteError &error) {
        if (error.kind == voyage::RouteError::Kind::Usage)
            throw UsageError{error.text(language)};
        complain(error.text(language));
        return 1;
    };
    if (!route)
        return refused(route.error());
    std::optional<voyage::Departure> departure;
    if (options.depart)
        departure = voyage::Departure{*options.depart, *options.speed};
    const voyage::Expected<voyage::TimedRoute> timed = voyage::plan(*route, departure);
    if (!timed)
        return refused(timed.error());
    const std::size_t count = voyage::sampleCount(*timed, options.stepMinutes);
    if (count > voyage::maxLookAheadSamples)
        throw UsageError{fillIn(words::tooManySamples, language, shortest(options.stepMinutes), std::to_string(count),
                                std::to_string(voyage::maxLookAheadSamples))};
    // The satellites that elements add stand above where they are when the
    // voyage starts.
    const pointing::Installation installation = installationOf(options, timed->start());

    const AheadResult result = [&] {
        voyage::LookAhead ahead(*timed, installation, options.stepMinutes, options.separator);
        ahead.advance(count);
        return ahead.take();
    }();

    Output out;
    if (options.json) {
        // A block of lines at a time, its parts written on every core, each
        // sample followed by its events, then written out in order. The
        // blocks are small enough for the parts' memory to be taken once and
        // reused: each page taken costs a fault.
        const SampleJson samples(options, result);
        voyage::Team team(std::clamp(std::thread::hardware_concurrency(), 1u, 4u));
        const std::size_t threads = team.size();
        std::vector<std::string> parts(threads);
        const auto write = [&](std::size_t from, std::size_t to, std::string &text) {
            text.clear();
            text.reserve((to - from) * samples.room());
            auto event = std::lower_bound(result.events.begin(), result.events.end(), from,
                                          [](const AheadEvent &e, std::size_t i) { return e.sample < i; });
            for (std::size_t i = from; i < to; ++i) {
                samples.append(text, i);
                for (; event != result.events.end() && event->sample == i; ++event)
                    appendEventJson(text, result, *event);
            }
        };
        constexpr std::size_t block = 2048;
        for (std::size_t begin = 0; begin < result.samples.size(); begin += block) {
            const std::size_t count = std::min(block, result.samples.size() - begin);
            team.run([&](unsigned t) {
                write(begin + count * t / threads, begin + count * (t + 1) / threads, parts[t]);
            });
            for (const std::string &part : parts)
                writeOut(part);
        }
        appendSummaryJson(out.text(), *route, result);
    } else {
        for (const AheadEvent &event : result.events)
            out.text() += eventText(options, result, event) + '\n';
        out.text() += summaryText(result, options.separator, language);
    }
    out.flush();
    return 0;
}

} // namespace lookangle
