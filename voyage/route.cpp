/*
 * Reads an RTZ or GPX route into a Route, or gives one RouteError for the first fault met.
 * readRoute loads the bytes and passes them to readRouteText, which parses the XML, picks the
 * reader by the root element's name and then checks that the times run forward. The helpers report
 * a fault by throwing a Failure through fail(), so they must run inside the try block of
 * readRouteText, which catches it and adds the file's name. The readers keep pointers into the
 * parsed document, which therefore has to stay alive until they return.
 */
#include "voyage/route.h"

#include "voyage/timing.h"
#include "voyage/words.h"
#include "xml.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <filesystem>
#include <map>

namespace voyage {

std::string_view name(LegGeometry geometry)
{
    return geometry == LegGeometry::Orthodrome ? "Orthodrome" : "Loxodrome";
}

std::string_view name(Format format)
{
    switch (format) {
    case Format::Rtz: return "RTZ";
    case Format::GpxRoute: return "GPX route";
    case Format::GpxTrack: return "GPX track";
    }
    return "";
}

const std::string &RouteError::messageIn(language::Language language) const
{
    // Returns a reference to a member, so it is valid only as long as this error is.
    return language == language::Language::English && !english.empty() ? english : message;
}

std::string RouteError::text(language::Language language) const
{
    if (line > 0)
        return language::fillIn(words::errorOnLine, language, file, std::to_string(line), messageIn(language));
    return language::fillIn(words::errorInFile, language, file, messageIn(language));
}

RouteError routeError(RouteError::Kind kind, const std::string &file, int line, language::Both message)
{
    // The braces fill RouteError's members in their declared order. The last two are both strings,
    // so swapping them there would swap the languages without a compile error.
    return RouteError{kind, file, line, std::move(message.polish), std::move(message.english)};
}

namespace {

// Thrown inside the reader, caught at its door.
struct Failure {
    int line;
    language::Both message;
};

template <typename... Arguments>
[[noreturn]] void fail(int line, const language::Phrase &phrase, const Arguments &...arguments)
{
    // Both languages are made at the point of failure, while the arguments still exist. As this
    // never returns, geometry() can end in a call to it without a return value.
    throw Failure{line, words::both(phrase, arguments...)};
}

RouteError fileError(const std::string &file, int line, language::Both message)
{
    return routeError(RouteError::Kind::File, file, line, std::move(message));
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
    // Blank text gives an empty view. Otherwise the result points into the caller's text and must
    // not outlive it; trimmedCopy is for values that are kept.
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

std::string trimmedCopy(std::string_view text)
{
    return std::string(trimmed(text));
}

// A whole decimal number, [+-]digits[.digits] (either side may be empty, not
// both); nothing else, not even an exponent.
std::optional<double> decimal(std::string_view text)
{
    std::string_view digits = text;
    bool negative = false;
    // The sign is taken off by hand because from_chars does not accept a leading plus. A second
    // sign, as in "+-5", then fails in the loop below.
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::size_t count = 0, points = 0;
    // from_chars would also take "1e3", "inf" and "nan", so anything but digits and points is
    // turned away first.
    for (char c : digits) {
        if (c >= '0' && c <= '9')
            ++count;
        else if (c == '.')
            ++points;
        else
            return std::nullopt;
    }
    if (count == 0 || points > 1)
        return std::nullopt;
    double value = 0;
    // Does not depend on the locale, so the point stays the decimal sign everywhere. A number too
    // large for a double comes back as an error, not as infinity.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

const std::string &required(const xml::Element &e, std::string_view attribute, std::string_view shown)
{
    // `attribute` is the lower-case name used for the lookup, `shown` the spelling the user reads,
    // as with "waypointid" and "waypointId". An attribute that is present but empty passes here;
    // number() then rejects it.
    const std::string *value = e.attribute(attribute);
    if (!value)
        fail(e.line, words::missingAttribute, shown, e.name);
    return *value;
}

double number(const xml::Element &e, std::string_view attribute, std::string_view shown)
{
    const std::string &text = required(e, attribute, shown);
    // Space around the number is allowed, but the message quotes the text as it stands in the
    // file.
    const auto value = decimal(trimmed(text));
    if (!value)
        fail(e.line, words::notANumber, text, shown);
    return *value;
}

void position(const xml::Element &e, Waypoint &w)
{
    w.latitude = number(e, "lat", "lat");
    w.longitude = number(e, "lon", "lon");
    if (w.latitude < -90 || w.latitude > 90)
        fail(e.line, words::latitudeOutOfRange, trimmed(required(e, "lat", "lat")));
    if (w.longitude < -180 || w.longitude > 180)
        fail(e.line, words::longitudeOutOfRange, trimmed(required(e, "lon", "lon")));
    // Both values are the same meridian; keeping one of them holds longitudes to the range (-180,
    // 180].
    if (w.longitude == -180)
        w.longitude = 180;
}

// `phrase` says what is wrong with the time in `shown` (an attribute or an
// element).
std::optional<double> time(const std::string &text, int line, const language::Phrase &phrase, std::string_view shown)
{
    // The optional returned here always holds a value, since a bad time throws; the type matches
    // the fields it is assigned to.
    const auto value = parseTime(trimmed(text));
    if (!value)
        fail(line, phrase, text, shown);
    return value;
}

void atLeastTwo(const Route &route, int line)
{
    if (route.waypoints.empty())
        fail(line, words::noWaypoint);
    if (route.waypoints.size() < 2)
        fail(line, words::oneWaypoint);
}

// Times along the route never go back: each one given is no earlier than
// the one given before it.
void inOrder(const Route &route)
{
    if (!route.schedule)
        return;
    // What is said of an eta or an etd that goes back: the one before it on
    // the same line, or on another line, which is named.
    struct Said {
        const language::Phrase &sameLine, &otherLine;
    };
    const Said arrival{words::arrivalEarlier, words::arrivalEarlierOnLine};
    const Said leaving{words::departureEarlier, words::departureEarlierOnLine};
    // Carried across waypoints, and values not given are skipped: with 14:00 at the first
    // waypoint, nothing at the second and 13:50 at the third, the third fails against the first.
    std::optional<double> last;
    int lastLine = 0;
    for (const ScheduledTime &t : route.schedule->times) {
        // At one waypoint the arrival is checked before the departure, so an etd earlier than its
        // own eta fails too.
        for (const auto &[value, said] : {std::pair{t.eta, &arrival}, std::pair{t.etd, &leaving}}) {
            if (!value)
                continue;
            // Equal times pass, so a stop of no length is allowed.
            if (last && *value < *last) {
                if (lastLine == t.line)
                    fail(t.line, said->sameLine, formatTime(*value), formatTime(*last));
                fail(t.line, said->otherLine, formatTime(*value), formatTime(*last), std::to_string(lastLine));
            }
            last = value;
            lastLine = t.line;
        }
    }
}

// ---- RTZ

std::optional<LegGeometry> geometry(const xml::Element &leg)
{
    const std::string *text = leg.attribute("geometrytype");
    // A missing attribute is no error: the empty result lets the caller fall back to the default.
    // An unknown word is refused below.
    if (!text)
        return std::nullopt;
    const std::string word = xml::lower(trimmed(*text));
    if (word == "loxodrome")
        return LegGeometry::Loxodrome;
    if (word == "orthodrome")
        return LegGeometry::Orthodrome;
    fail(leg.line, words::unknownGeometry, *text);
}

std::optional<Schedule> rtzSchedule(const xml::Element &schedules, const Route &route)
{
    const xml::Element *first = schedules.child("schedule");
    if (!first)
        return std::nullopt;
    Schedule schedule;
    const std::string *label = first->attribute("name");
    if (!label)
        label = first->attribute("id");
    schedule.name = label ? *label : "";
    // Accepts a null part and gives an empty list, so a missing "calculated" or "manual" needs no
    // check of its own.
    auto elementsOf = [](const xml::Element *part) {
        std::vector<const xml::Element *> elements;
        if (part) {
            for (const xml::Element &e : part->children) {
                if (e.name == "scheduleelement" || e.name == "sheduleelement")
                    elements.push_back(&e);
            }
        }
        return elements;
    };
    auto elements = elementsOf(first->child("calculated"));
    schedule.source = Schedule::Source::RtzCalculated;
    // The two lists are never mixed: a single calculated element is enough for the manual ones to
    // be ignored.
    if (elements.empty()) {
        elements = elementsOf(first->child("manual"));
        schedule.source = Schedule::Source::RtzManual;
    }
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < route.waypoints.size(); ++i)
        index.emplace(route.waypoints[i].id, i);
    // One slot for each waypoint is made beforehand, so elements may come in any order and a
    // waypoint without one keeps an empty slot. Times and waypoints thus share their indexes.
    schedule.times.resize(route.waypoints.size());
    for (const xml::Element *e : elements) {
        const std::string &id = required(*e, "waypointid", "waypointId");
        const auto found = index.find(trimmedCopy(id));
        if (found == index.end())
            fail(e->line, words::scheduleUnknownWaypoint, id);
        ScheduledTime &t = schedule.times[found->second];
        if (t.line != 0)
            fail(e->line, words::scheduleTwice, id, std::to_string(t.line));
        t.line = e->line;
        if (const std::string *eta = e->attribute("eta"))
            t.eta = time(*eta, e->line, words::badTimeInAttribute, "eta");
        if (const std::string *etd = e->attribute("etd"))
            t.etd = time(*etd, e->line, words::badTimeInAttribute, "etd");
        if (e->attribute("speed")) {
            t.speedKnots = number(*e, "speed", "speed");
            if (*t.speedKnots <= 0)
                fail(e->line, words::speedNotAboveZero, trimmed(*e->attribute("speed")));
        }
    }
    return schedule;
}

Route readRtz(const xml::Element &root)
{
    Route route;
    route.format = Format::Rtz;
    if (const std::string *version = root.attribute("version"))
        route.version = trimmedCopy(*version);
    if (const xml::Element *info = root.child("routeinfo")) {
        if (const std::string *name = info->attribute("routename"))
            route.name = *name;
    }
    const xml::Element *waypoints = root.child("waypoints");
    if (!waypoints)
        fail(root.line, words::noWaypointsElement);
    // The geometry is taken from the waypoint's own leg, then from the default waypoint, then from
    // this value. A leg without the attribute counts as giving none.
    LegGeometry fallback = LegGeometry::Loxodrome;
    if (const xml::Element *d = waypoints->child("defaultwaypoint")) {
        if (const xml::Element *leg = d->child("leg"))
            fallback = geometry(*leg).value_or(fallback);
    }
    std::map<std::string, int> lines;
    for (const xml::Element *e : waypoints->childrenNamed("waypoint")) {
        Waypoint w;
        w.line = e->line;
        if (const std::string *id = e->attribute("id"))
            w.id = trimmedCopy(*id);
        if (const std::string *name = e->attribute("name"))
            w.name = *name;
        const xml::Element *p = e->child("position");
        if (!p)
            fail(e->line, words::noPosition);
        position(*p, w);
        const xml::Element *leg = e->child("leg");
        w.legIn = leg ? geometry(*leg).value_or(fallback) : fallback;
        // Waypoints without an id are not compared, so several may lack one. The map keeps the
        // line of the first use for the message.
        if (!w.id.empty()) {
            const auto [at, fresh] = lines.emplace(w.id, w.line);
            if (!fresh)
                fail(e->line, words::repeatedId, w.id, std::to_string(at->second));
        }
        route.waypoints.push_back(std::move(w));
    }
    atLeastTwo(route, waypoints->line);
    // Comes after the waypoints, because the schedule finds its places by their ids.
    if (const xml::Element *schedules = root.child("schedules"))
        route.schedule = rtzSchedule(*schedules, route);
    return route;
}

// ---- GPX

std::string childText(const xml::Element &e, std::string_view name)
{
    const xml::Element *c = e.child(name);
    return c ? trimmedCopy(c->text) : std::string();
}

Route readGpx(const xml::Element &root)
{
    Route route;
    if (const std::string *version = root.attribute("version"))
        route.version = trimmedCopy(*version);
    std::vector<const xml::Element *> points;
    // The line an error about too few points will name: that of the route or track once one is
    // chosen.
    int line = root.line;
    // A file with both a route and a track is read as its route, even if that has too few points
    // and fails.
    if (const xml::Element *rte = root.child("rte")) {
        route.format = Format::GpxRoute;
        route.name = childText(*rte, "name");
        points = rte->childrenNamed("rtept");
        line = rte->line;
    } else if (const xml::Element *trk = root.child("trk")) {
        route.format = Format::GpxTrack;
        route.name = childText(*trk, "name");
        for (const xml::Element *segment : trk->childrenNamed("trkseg")) {
            for (const xml::Element *p : segment->childrenNamed("trkpt"))
                points.push_back(p);
        }
        line = trk->line;
    } else {
        fail(root.line, words::noRouteInGpx);
    }
    if (route.name.empty()) {
        if (const xml::Element *metadata = root.child("metadata"))
            route.name = childText(*metadata, "name");
    }
    Schedule schedule;
    schedule.source = Schedule::Source::Gpx;
    bool timed = false;
    for (const xml::Element *p : points) {
        Waypoint w;
        w.line = p->line;
        // Numbered before the point is added, so the first one, with the list still empty, gets
        // "1".
        w.id = std::to_string(route.waypoints.size() + 1);
        w.name = childText(*p, "name");
        position(*p, w);
        ScheduledTime t;
        if (const xml::Element *when = p->child("time")) {
            t.eta = time(when->text, when->line, words::badTimeInElement, "time");
            t.line = when->line;
            timed = true;
        }
        // Added for points without a time as well, or the times after a gap would slip onto the
        // wrong waypoints.
        schedule.times.push_back(t);
        route.waypoints.push_back(std::move(w));
    }
    atLeastTwo(route, line);
    // With no time at all the route gets no schedule, which differs from a schedule of empty
    // times.
    if (timed)
        route.schedule = std::move(schedule);
    return route;
}

} // namespace

Expected<Route> readRouteText(std::string_view text, const std::string &displayName)
{
    auto document = xml::parse(text);
    if (const auto *error = std::get_if<xml::Error>(&document))
        return fileError(displayName, error->line, error->message);
    const xml::Element &root = std::get<xml::Element>(document);
    try {
        Route route;
        if (root.name == "route")
            route = readRtz(root);
        else if (root.name == "gpx")
            route = readGpx(root);
        else
            fail(root.line, words::notARoute, root.name);
        inOrder(route);
        route.file = displayName;
        return route;
    } catch (const Failure &f) {
        return fileError(displayName, f.line, f.message);
    }
}

Expected<Route> readRoute(const std::string &path)
{
    // A path built from char8_t text is read as UTF-8 on every platform; from a plain string,
    // Windows would use its local code page.
    const std::u8string utf8(path.begin(), path.end());
    std::ifstream in(std::filesystem::path(utf8), std::ios::binary);
    if (!in)
        return fileError(path, 0, words::both(words::cannotOpen));
    // No more than the XML reader takes, and a piece over to tell it so.
    std::string text;
    char piece[1 << 16];
    // The last piece is usually short: read() then reports failure, but gcount() still counts its
    // bytes. A file of 100000 bytes gives 65536, then 34464, then 0, which ends the loop.
    while (text.size() <= xml::maxBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    // Reaching the end of the file sets other flags, so this is true only for a real read error.
    if (in.bad())
        return fileError(path, 0, words::both(words::cannotRead));
    return readRouteText(text, path);
}

} // namespace voyage
