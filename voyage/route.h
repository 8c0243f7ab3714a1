// A planned route as the master exports it from the chart system or a
// planning program: RTZ (1.0, 1.1, 1.2) or GPX 1.1, read whole or not at all.
//
// RTZ: route > routeInfo@routeName; waypoints > waypoint@id@name with
// position@lat@lon and an optional leg@geometryType (Loxodrome or
// Orthodrome) for the leg that arrives at that waypoint; an optional
// defaultWaypoint whose leg gives the geometry where a waypoint gives none
// (Loxodrome where neither does); schedules > schedule (the first one) >
// calculated, else manual > scheduleElement (RTZ 1.0: sheduleElement)
// @waypointId@eta@etd@speed.
//
// GPX: the first route (rte > rtept), else the first track (trk > trkseg >
// trkpt, its segments one after another), each point's lat/lon, name and
// time. Every GPX leg is a rhumb line.
//
// Reading is lenient where real files differ and strict where a number is at
// stake: element and attribute names match in any letter case and from any
// namespace version, geometry names in any letter case; a latitude,
// longitude, speed or time that is not whole and valid is an error naming
// its line, never a guess. Times are ISO 8601 as timing.h reads them.
#pragma once

#include "language/language.h"

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace voyage {

enum class LegGeometry { Loxodrome, Orthodrome };  // rhumb line, great circle (geodesic)
std::string_view name(LegGeometry geometry);     // "Loxodrome", "Orthodrome"

enum class Format { Rtz, GpxRoute, GpxTrack };
std::string_view name(Format format);  // "RTZ", "GPX route", "GPX track"

struct Waypoint {
    std::string id;    // RTZ: its id; GPX: its number, from 1
    std::string name;  // may be empty
    double latitude = 0;   // degrees, north positive, [-90, 90]
    double longitude = 0;  // degrees, east positive, (-180, 180]
    LegGeometry legIn = LegGeometry::Loxodrome;  // the leg arriving here (the first waypoint's is unused)
    int line = 0;      // its line in the file
};

// What the file says of the times at one waypoint; all optional.
struct ScheduledTime {
    std::optional<double> eta;    // UTC seconds since 1970-01-01T00:00:00Z
    std::optional<double> etd;
    std::optional<double> speedKnots;  // over the leg arriving here
    int line = 0;  // of the schedule element (GPX: of the point); 0 where none
};

struct Schedule {
    enum class Source { RtzCalculated, RtzManual, Gpx };
    Source source = Source::RtzCalculated;
    std::string name;  // RTZ: the schedule's name or id
    std::vector<ScheduledTime> times;  // one for each waypoint, in the route's order
};

struct Route {
    std::string file;     // as it was named to the reader
    Format format = Format::Rtz;
    std::string version;  // RTZ: "1.0", "1.1", "1.2"; GPX: "1.1"; as the file says
    std::string name;     // may be empty
    std::vector<Waypoint> waypoints;  // at least two
    std::optional<Schedule> schedule;  // RTZ: the first schedule; GPX: where a point has a time
};

// What went wrong, in words for the user, kept in both languages: an error
// may be shown after the language was changed.
struct RouteError {
    enum class Kind {
        File,   // the file cannot be read or is broken (a tool exits 1)
        Usage,  // the route has no times and the user gave none (a tool exits 2)
    };
    Kind kind = Kind::File;
    std::string file;
    int line = 0;  // 0: not tied to a line
    std::string message;  // in Polish
    std::string english{};  // the same in English; where empty, the Polish stands for both

    const std::string &messageIn(language::Language language) const;

    // „Plik trasy X, wiersz 25: nieznany rodzaj odcinka „Nonsense” (dozwolone:
    // Loxodrome, Orthodrome).” — the file and the line, where known.
    std::string text(language::Language language = language::Language::Polish) const;
};

// An error with its message made in both languages.
RouteError routeError(RouteError::Kind kind, const std::string &file, int line, language::Both message);

// A value or the error that took its place; never half of a value.
template <class T>
class Expected {
public:
    Expected(T value) : state_(std::move(value)) {}
    Expected(RouteError error) : state_(std::move(error)) {}
    bool ok() const { return state_.index() == 0; }
    explicit operator bool() const { return ok(); }
    const T &value() const { return std::get<0>(state_); }
    T &value() { return std::get<0>(state_); }
    const T &operator*() const { return value(); }
    const T *operator->() const { return &value(); }
    const RouteError &error() const { return std::get<1>(state_); }

private:
    std::variant<T, RouteError> state_;
};

// Reads a route file (path in UTF-8).
Expected<Route> readRoute(const std::string &path);
// Reads a route from its text; displayName names it in errors and in
// Route::file.
Expected<Route> readRouteText(std::string_view text, const std::string &displayName);

} // namespace voyage
