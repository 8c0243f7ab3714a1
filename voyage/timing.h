// Times on a route: ISO 8601 times, and when the ship is at each waypoint.
//
// Where the times come from, first that applies:
// 1. The user's departure and speed (both given): the ship leaves the first
//    waypoint then and sails every leg at that speed without stopping; any
//    times in the file are set aside.
// 2. The file: the RTZ schedule (its calculated elements, else its manual
//    ones), or the times of the GPX points.
//    - A waypoint with an eta and an etd: the ship lies at it from one to
//      the other. With only one of them, it passes at that time.
//    - A waypoint without times after one with them, and a speed on the leg
//      arriving at it: the time follows from the leg's length (likewise
//      backwards, from the next waypoint's time).
//    - Waypoints still without times between two with them: at an even
//      speed, by distance, from one to the other.
// 3. Otherwise, or where the first or the last waypoint is still without a
//    time, the route cannot be timed: an error of kind Usage (the user must
//    give a departure and a speed).
// A time earlier than the one before it on the route is an error naming the
// line that gives it.
#pragma once

#include "voyage/route.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace voyage {

inline constexpr double metresPerNauticalMile = 1852.0;

// An ISO 8601 date and time, "2027-01-05T10:00:00Z", with optional
// fractional seconds and a zone "Z" or "+hh:mm"/"-hh:mm"; as UTC seconds
// since 1970-01-01T00:00:00Z. A time without a zone is taken as UTC, as RTZ
// and GPX state all their times in UTC. Anything else (a date that does not
// exist, a space for the 'T', a leap second, text around it) is nothing.
std::optional<double> parseTime(std::string_view text);
// "2027-01-05T10:00:00Z", to the whole second (rounded).
std::string formatTime(double utcSeconds);

struct Departure {
    double time = 0;        // UTC seconds
    double speedKnots = 0;  // over the whole route, above 0
};

struct TimedRoute {
    Route route;
    // For each waypoint: when the ship arrives and when it leaves (equal
    // where it does not stop). The voyage starts with the first departure.
    std::vector<double> arrival;
    std::vector<double> departure;
    // For each leg k, from waypoint k to waypoint k+1: its length.
    std::vector<double> legNm;
    bool fromUser = false;  // the times come from the user's departure and speed

    double start() const { return departure.front(); }
    double end() const { return arrival.back(); }
};

// The route with its times; an error of kind File for a time that goes
// backwards, of kind Usage where the route cannot be timed.
Expected<TimedRoute> plan(const Route &route, std::optional<Departure> departure = std::nullopt);

} // namespace voyage
