// A voyage plan as the window shows it: the route read whole and timed, the
// look-ahead along it, the route's line and the satellites' coverage
// contours, all worked out together (on a worker thread: computePlan never
// touches a widget); and from it the timeline, the map and where the ship
// is now.
#pragma once

#include "pointing/configuration.h"
#include "voyage/lookahead.h"
#include "voyage/route.h"
#include "voyage/routetrace.h"
#include "voyage/timeline.h"
#include "voyage/timing.h"
#include "worldmap/coverage.h"
#include "worldmap/mappicture.h"

#include <QColor>
#include <QString>

#include <atomic>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace voyage {

// What to work out: a route from a file or one read before, timed from the
// file or from the user's departure and speed, looked at every stepMinutes
// for the installation's satellites.
struct PlanRequest {
    std::optional<std::string> path;                 // UTF-8; read first when given
    std::optional<Route> route;                      // else this one
    std::optional<Departure> departure;              // in place of the file's times
    std::optional<Departure> departureWithoutTimes;  // only where the file has none
    double stepMinutes = defaultStepMinutes;
    pointing::Installation installation;
    std::string separator = ",";  // the regional decimal separator, for the words
};

struct VoyagePlan {
    TimedRoute timed;                    // timed.route is the route
    std::optional<Departure> departure;  // the user's, where it timed the route
    AheadResult ahead;
    std::vector<TracePoint> trace;                         // the route's line, a point a mile
    std::vector<std::vector<worldmap::Contour>> contours;  // for each satellite of the installation
};

struct PlanOutcome {
    std::optional<Route> route;       // read whole, also when it could not be timed
    bool routeHasTimes = false;       // the file gives the route's times
    std::optional<RouteError> error;  // why there is no plan
    std::shared_ptr<const VoyagePlan> plan;
    bool cancelled = false;
};

// Everything, a piece at a time, until done or `cancel`; `total` is set to
// the samples in all once the route is timed, `done` counts those worked
// out; `routeRead`, when given, is told the route as soon as it is read
// whole (and the satellites' contours are worked out), before it is timed
// and worked out. Never throws: what goes wrong is the outcome's error.
PlanOutcome computePlan(const PlanRequest &request, const std::atomic<bool> &cancel, std::atomic<std::size_t> &done,
                        std::atomic<std::size_t> &total,
                        const std::function<void(const Route &route)> &routeRead = nullptr);

// The ship's live position: from a fresh fix with its UTC date and time.
struct LivePosition {
    double latitude = 0;    // degrees, north positive
    double longitude = 0;   // degrees, east positive
    double utcSeconds = 0;  // since 1970-01-01T00:00:00Z
};

// Where the ship is on the plan: when its time lies between the departure
// and the arrival and it is within onRouteNm of the route's line (wherever
// along it: a ship behind or ahead of its schedule is still on its route),
// the time now and the distance run at the nearest point of the line.
std::optional<TimelineNow> nowOnPlan(const VoyagePlan &plan, const LivePosition &live);

// Each satellite's colour: the ocean regions their own, other satellites
// one of a few more by their place in the list.
QColor satelliteColour(const pointing::SatelliteEntry &satellite, std::size_t index);

// The timeline of the plan (without "teraz").
Timeline timelineOf(const VoyagePlan &plan, const QString &separator);

// The map of the plan, zoomed to the route: the route, each satellite with
// its contours, the hand-overs and the starts of the stretches without a
// satellite as markers (their labels in the windows' language); no ship.
worldmap::MapData mapOf(const VoyagePlan &plan);
// Those markers alone.
std::vector<worldmap::MapMarker> markersOf(const VoyagePlan &plan);

// The map of a route read but not yet worked out, zoomed to it: its legs as
// the file gives them, and each satellite of the installation with its
// contours (worked out once for each longitude: those of a route just read
// are ready); no markers, no ship.
worldmap::MapData mapOfRoute(const Route &route, const pointing::Installation &installation);

} // namespace voyage
