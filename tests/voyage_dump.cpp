// Prints what the voyage library makes of a route file, as JSON lines, for
// the tests that check it against a reckoning of their own:
//
//   voyage_dump [--step MINUTES] [--departure TIME --speed KNOTS] [--route-only] FILE
//
// The first line is the route with its times, each further line one sample.
// An unreadable file prints its error on standard error and nothing on
// standard output, with status 1; a route without times, status 2.
#include "voyage/route.h"
#include "voyage/sampling.h"
#include "voyage/timing.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

std::string json(std::string_view text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            out += escaped;
        } else {
            out += c;
        }
    }
    return out + "\"";
}

std::string number(double value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

std::string list(const std::vector<double> &values, bool times)
{
    std::string out = "[";
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i)
            out += ',';
        out += times ? json(voyage::formatTime(values[i])) : number(values[i]);
    }
    return out + "]";
}

std::string routeLine(const voyage::Route &route)
{
    std::string out = "\"name\":" + json(route.name) + ",\"format\":" + json(voyage::name(route.format)) +
                      ",\"version\":" + json(route.version) + ",\"waypoints\":[";
    for (std::size_t i = 0; i < route.waypoints.size(); ++i) {
        const voyage::Waypoint &w = route.waypoints[i];
        out += std::string(i ? "," : "") + "{\"id\":" + json(w.id) + ",\"name\":" + json(w.name) +
               ",\"latitude\":" + number(w.latitude) + ",\"longitude\":" + number(w.longitude) +
               ",\"leg\":" + json(voyage::name(w.legIn)) + ",\"line\":" + std::to_string(w.line) + "}";
    }
    return out + "]";
}

int usage()
{
    std::fputs("voyage_dump [--step MINUTES] [--departure TIME --speed KNOTS] [--route-only] FILE\n", stderr);
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    double step = voyage::defaultStepMinutes;
    std::optional<double> departureTime, speed;
    bool routeOnly = false;
    std::string file;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--route-only") {
            routeOnly = true;
        } else if (i + 1 < argc && arg == "--step") {
            step = std::strtod(argv[++i], nullptr);
        } else if (i + 1 < argc && arg == "--speed") {
            speed = std::strtod(argv[++i], nullptr);
        } else if (i + 1 < argc && arg == "--departure") {
            departureTime = voyage::parseTime(argv[++i]);
            if (!departureTime)
                return usage();
        } else if (file.empty() && !arg.starts_with("--")) {
            file = arg;
        } else {
            return usage();
        }
    }
    if (file.empty() || !(step > 0) || departureTime.has_value() != speed.has_value())
        return usage();

    const auto route = voyage::readRoute(file);
    if (!route) {
        std::fprintf(stderr, "%s\n", route.error().text().c_str());
        return 1;
    }
    if (routeOnly) {
        std::printf("{%s}\n", routeLine(*route).c_str());
        return 0;
    }
    std::optional<voyage::Departure> departure;
    if (departureTime)
        departure = voyage::Departure{*departureTime, *speed};
    const auto timed = voyage::plan(*route, departure);
    if (!timed) {
        std::fprintf(stderr, "%s\n", timed.error().text().c_str());
        return timed.error().kind == voyage::RouteError::Kind::Usage ? 2 : 1;
    }
    std::printf("{%s,\"from_user\":%s,\"arrival\":%s,\"departure\":%s,\"leg_nm\":%s}\n", routeLine(*route).c_str(),
                timed->fromUser ? "true" : "false", list(timed->arrival, true).c_str(),
                list(timed->departure, true).c_str(), list(timed->legNm, false).c_str());
    for (const voyage::Sample &s : voyage::sample(*timed, step)) {
        std::printf("{\"time\":%s,\"seconds\":%s,\"latitude\":%s,\"longitude\":%s,\"course\":%s,\"leg\":%d,"
                    "\"waypoint\":%d,\"run_nm\":%s}\n",
                    json(voyage::formatTime(s.time)).c_str(), number(s.time).c_str(), number(s.latitude).c_str(),
                    number(s.longitude).c_str(), number(s.course).c_str(), s.leg, s.waypoint,
                    number(s.distanceRunNm).c_str());
    }
    return 0;
}
