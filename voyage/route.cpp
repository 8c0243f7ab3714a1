#include "voyage/route.h"

#include "voyage/timing.h"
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

std::string RouteError::text() const
{
    std::string where = "Plik trasy " + file;
    if (line > 0)
        where += ", wiersz " + std::to_string(line);
    return where + ": " + message + ".";
}

namespace {

// Thrown inside the reader, caught at its door.
struct Failure {
    int line;
    std::string message;
};

[[noreturn]] void fail(int line, std::string message)
{
    throw Failure{line, std::move(message)};
}

std::string inQuotes(std::string_view text)
{
    return "„" + std::string(text) + "”";
}

std::string_view trimmed(std::string_view text)
{
    constexpr std::string_view space = " \t\r\n";
    const auto first = text.find_first_not_of(space);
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
    if (!digits.empty() && (digits.front() == '+' || digits.front() == '-')) {
        negative = digits.front() == '-';
        digits.remove_prefix(1);
    }
    std::size_t count = 0, points = 0;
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
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (error != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value))
        return std::nullopt;
    return negative ? -value : value;
}

const std::string &required(const xml::Element &e, std::string_view attribute, std::string_view shown)
{
    const std::string *value = e.attribute(attribute);
    if (!value)
        fail(e.line, "brak atrybutu " + inQuotes(shown) + " w elemencie " + inQuotes(e.name));
    return *value;
}

double number(const xml::Element &e, std::string_view attribute, std::string_view shown)
{
    const std::string &text = required(e, attribute, shown);
    const auto value = decimal(trimmed(text));
    if (!value)
        fail(e.line, inQuotes(text) + " w atrybucie " + inQuotes(shown) + " nie jest liczbą");
    return *value;
}

void position(const xml::Element &e, Waypoint &w)
{
    w.latitude = number(e, "lat", "lat");
    w.longitude = number(e, "lon", "lon");
    if (w.latitude < -90 || w.latitude > 90)
        fail(e.line, "szerokość geograficzna " + trimmedCopy(required(e, "lat", "lat")) +
                         " poza zakresem od -90 do 90");
    if (w.longitude < -180 || w.longitude > 180)
        fail(e.line, "długość geograficzna " + trimmedCopy(required(e, "lon", "lon")) +
                         " poza zakresem od -180 do 180");
    if (w.longitude == -180)
        w.longitude = 180;
}

std::optional<double> time(const std::string &text, int line, std::string_view shown)
{
    const auto value = parseTime(trimmed(text));
    if (!value)
        fail(line, inQuotes(text) + " w " + std::string(shown) +
                       " nie jest poprawnym czasem (oczekiwany na przykład 2027-01-05T10:00:00Z)");
    return value;
}

void atLeastTwo(const Route &route, int line)
{
    if (route.waypoints.empty())
        fail(line, "trasa nie ma żadnego punktu");
    if (route.waypoints.size() < 2)
        fail(line, "trasa ma tylko jeden punkt, a potrzeba co najmniej dwóch");
}

// Times along the route never go back: each one given is no earlier than
// the one given before it.
void inOrder(const Route &route)
{
    if (!route.schedule)
        return;
    std::optional<double> last;
    int lastLine = 0;
    for (const ScheduledTime &t : route.schedule->times) {
        for (const auto &[value, label] : {std::pair{t.eta, "przybycia (eta)"}, std::pair{t.etd, "wyjścia (etd)"}}) {
            if (!value)
                continue;
            if (last && *value < *last) {
                std::string earlier = lastLine == t.line ? "" : " (wiersz " + std::to_string(lastLine) + ")";
                fail(t.line, "czas " + std::string(label) + " " + formatTime(*value) +
                                 " jest wcześniejszy niż czas przed nim na trasie, " + formatTime(*last) + earlier);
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
    if (!text)
        return std::nullopt;
    const std::string word = xml::lower(trimmed(*text));
    if (word == "loxodrome")
        return LegGeometry::Loxodrome;
    if (word == "orthodrome")
        return LegGeometry::Orthodrome;
    fail(leg.line, "nieznany rodzaj odcinka " + inQuotes(*text) + " (dozwolone: Loxodrome, Orthodrome)");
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
    if (elements.empty()) {
        elements = elementsOf(first->child("manual"));
        schedule.source = Schedule::Source::RtzManual;
    }
    std::map<std::string, std::size_t> index;
    for (std::size_t i = 0; i < route.waypoints.size(); ++i)
        index.emplace(route.waypoints[i].id, i);
    schedule.times.resize(route.waypoints.size());
    for (const xml::Element *e : elements) {
        const std::string &id = required(*e, "waypointid", "waypointId");
        const auto found = index.find(trimmedCopy(id));
        if (found == index.end())
            fail(e->line, "harmonogram wskazuje punkt " + inQuotes(id) + ", którego trasa nie ma");
        ScheduledTime &t = schedule.times[found->second];
        if (t.line != 0)
            fail(e->line, "drugi element harmonogramu dla punktu " + inQuotes(id) + " (pierwszy w wierszu " +
                              std::to_string(t.line) + ")");
        t.line = e->line;
        if (const std::string *eta = e->attribute("eta"))
            t.eta = time(*eta, e->line, "atrybucie „eta”");
        if (const std::string *etd = e->attribute("etd"))
            t.etd = time(*etd, e->line, "atrybucie „etd”");
        if (e->attribute("speed")) {
            t.speedKnots = number(*e, "speed", "speed");
            if (*t.speedKnots <= 0)
                fail(e->line, "prędkość " + trimmedCopy(*e->attribute("speed")) + " w. nie jest większa od zera");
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
        fail(root.line, "trasa RTZ bez elementu „waypoints”");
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
            fail(e->line, "punkt trasy bez pozycji (elementu „position”)");
        position(*p, w);
        const xml::Element *leg = e->child("leg");
        w.legIn = leg ? geometry(*leg).value_or(fallback) : fallback;
        if (!w.id.empty()) {
            const auto [at, fresh] = lines.emplace(w.id, w.line);
            if (!fresh)
                fail(e->line, "identyfikator punktu " + inQuotes(w.id) + " powtarza się (pierwszy raz w wierszu " +
                                  std::to_string(at->second) + ")");
        }
        route.waypoints.push_back(std::move(w));
    }
    atLeastTwo(route, waypoints->line);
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
    int line = root.line;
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
        fail(root.line, "plik GPX nie zawiera trasy (rte) ani śladu (trk)");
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
        w.id = std::to_string(route.waypoints.size() + 1);
        w.name = childText(*p, "name");
        position(*p, w);
        ScheduledTime t;
        if (const xml::Element *when = p->child("time")) {
            t.eta = time(when->text, when->line, "elemencie „time”");
            t.line = when->line;
            timed = true;
        }
        schedule.times.push_back(t);
        route.waypoints.push_back(std::move(w));
    }
    atLeastTwo(route, line);
    if (timed)
        route.schedule = std::move(schedule);
    return route;
}

} // namespace

Expected<Route> readRouteText(std::string_view text, const std::string &displayName)
{
    auto document = xml::parse(text);
    if (const auto *error = std::get_if<xml::Error>(&document))
        return RouteError{RouteError::Kind::File, displayName, error->line, error->message};
    const xml::Element &root = std::get<xml::Element>(document);
    try {
        Route route;
        if (root.name == "route")
            route = readRtz(root);
        else if (root.name == "gpx")
            route = readGpx(root);
        else
            fail(root.line, "to nie jest trasa RTZ ani GPX (główny element " + inQuotes(root.name) + ")");
        inOrder(route);
        route.file = displayName;
        return route;
    } catch (const Failure &f) {
        return RouteError{RouteError::Kind::File, displayName, f.line, f.message};
    }
}

Expected<Route> readRoute(const std::string &path)
{
    const std::u8string utf8(path.begin(), path.end());
    std::ifstream in(std::filesystem::path(utf8), std::ios::binary);
    if (!in)
        return RouteError{RouteError::Kind::File, path, 0, "nie można go otworzyć"};
    // No more than the XML reader takes, and a piece over to tell it so.
    std::string text;
    char piece[1 << 16];
    while (text.size() <= xml::maxBytes && in.read(piece, sizeof piece).gcount() > 0)
        text.append(piece, static_cast<std::size_t>(in.gcount()));
    if (in.bad())
        return RouteError{RouteError::Kind::File, path, 0, "nie można go przeczytać"};
    return readRouteText(text, path);
}

} // namespace voyage
