#include "result.h"

#include "format.h"

#include "calculator/exactlookangle.h"
#include "calculator/satellites.h"

#include <vector>

namespace lookangle {

namespace {

// One satellite of a result: the calculator's figures where it stands for a
// region, and the new figures beside them, rounded to one decimal.
struct Row {
    std::string_view name;
    const calc::SatelliteShown *calculator = nullptr;  // null: no region (a satellite of a list)
    std::optional<double> relativeBearing;   // from the calculator's azimuth
    std::optional<calc::LookAngle> exact;    // empty when the position is off the globe
    std::optional<double> exactRelativeBearing;
    const pointing::SatelliteJudgement *judged = nullptr;  // when the installation is judged

    bool available() const { return calculator && calculator->available; }
};

// The calculator's four regions, with the true figures for their
// calculator's longitudes.
std::vector<Row> regionRows(const Options &options, const Figures &figures)
{
    std::vector<Row> rows;
    for (const calc::SatelliteShown &s : figures.report.satellites) {
        Row row;
        row.name = calc::satelliteData(s.satellite).name;
        if (!wanted(options, row.name))
            continue;
        row.calculator = &s;
        if (figures.heading && s.azimuth)
            row.relativeBearing = calc::bearingToTenth(calc::relativeBearing(*s.azimuth, *figures.heading));
        if (options.exact && figures.position) {
            const calc::LookAngle angle =
                calc::exactLookAngle(figures.position->latitude, figures.position->longitude, s.satellite);
            row.exact = calc::roundedForDisplay(angle);
            if (figures.heading)
                row.exactRelativeBearing = calc::bearingToTenth(calc::relativeBearing(angle.azimuth, *figures.heading));
        }
        rows.push_back(row);
    }
    return rows;
}

// The satellites of the installation, judged, with the calculator's figures
// for those that stand for a region.
std::vector<Row> judgedRows(const Options &options, const Figures &figures)
{
    const Pointing &p = *figures.pointing;
    std::vector<Row> rows;
    for (std::size_t k = 0; k < p.installation.satellites.size(); ++k) {
        const pointing::SatelliteEntry &satellite = p.installation.satellites[k];
        Row row;
        row.name = satellite.name;
        if (!wanted(options, row.name))
            continue;
        if (const auto region = pointing::region(satellite))
            for (const calc::SatelliteShown &s : figures.report.satellites)
                if (s.satellite == *region)
                    row.calculator = &s;
        if (figures.heading && row.calculator && row.calculator->azimuth)
            row.relativeBearing =
                calc::bearingToTenth(calc::relativeBearing(*row.calculator->azimuth, *figures.heading));
        if (p.judgement) {
            row.judged = &p.judgement->satellites[k];
            row.exact = row.judged->shown;
            row.exactRelativeBearing = row.judged->bearingFromBow;
        }
        rows.push_back(row);
    }
    return rows;
}

std::vector<Row> rowsOf(const Options &options, const Figures &figures)
{
    return figures.pointing ? judgedRows(options, figures) : regionRows(options, figures);
}

std::string jsonOptionalString(const std::string &text) { return text.empty() ? "null" : jsonString(text); }

// Characters of a UTF-8 name, for the columns.
std::size_t characters(std::string_view text)
{
    std::size_t count = 0;
    for (const char c : text)
        count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return count;
}

} // namespace

void appendJson(std::string &out, const Options &options, const Figures &figures)
{
    const calc::PositionReport &report = figures.report;
    const bool judging = figures.pointing != nullptr;
    out += "\"latitude\":{\"degrees\":" + jsonString(report.latitude.degrees) +
           ",\"minutes\":" + jsonString(report.latitude.minutes) + ",\"line\":" + jsonString(report.latitude.line) +
           "},\"longitude\":{\"degrees\":" + jsonString(report.longitude.degrees) +
           ",\"minutes\":" + jsonString(report.longitude.minutes) +
           ",\"line\":" + jsonString(report.longitude.line) + "},\"satellites\":[";
    bool first = true;
    for (const Row &row : rowsOf(options, figures)) {
        out += first ? "" : ",";
        first = false;
        out += "{\"name\":" + jsonString(row.name) + ",\"available\":" + jsonBool(row.available());
        const calc::SatelliteShown *s = row.calculator;
        if (row.available() && s->error)
            out += ",\"error\":" + jsonString(*s->error);
        else if (row.available())
            out += ",\"elevation\":" + jsonNumber(s->elevation) + ",\"azimuth\":" + jsonNumber(s->azimuth) +
                   ",\"warning\":" + jsonBool(s->warning);
        if (figures.heading && row.available() && !s->error)
            out += ",\"relative_bearing\":" + jsonTenths(row.relativeBearing);
        if (options.exact || judging) {
            if (row.available() || judging) {
                out += ",\"exact\":";
                if (row.exact) {
                    out += "{\"elevation\":" + tenths(row.exact->elevation) +
                           ",\"azimuth\":" + tenths(row.exact->azimuth);
                    if (figures.heading)
                        out += ",\"relative_bearing\":" + jsonTenths(row.exactRelativeBearing);
                    out += "}";
                } else {
                    out += "null";
                }
            }
            out += ",\"above_horizon\":";
            out += row.exact ? jsonBool(row.exact->aboveHorizon) : "null";
        }
        if (judging) {
            if (const pointing::SatelliteJudgement *j = row.judged) {
                const double mask = figures.pointing->installation.mask;
                out += ",\"usable\":" + jsonBool(j->verdict == pointing::Verdict::Usable) +
                       ",\"blocked_by\":" + jsonOptionalString(j->zoneName) +
                       ",\"below_mask\":" + jsonBool(j->shown.elevation < mask);
            } else {
                out += ",\"usable\":null,\"blocked_by\":null,\"below_mask\":null";
            }
        }
        out += "}";
    }
    out += "]";
    if (judging) {
        const pointing::Recommendation &r = figures.pointing->recommendation;
        out += ",\"recommended\":" + jsonOptionalString(r.name) +
               ",\"recommended_reason\":" + jsonOptionalString(r.reason);
    }
}

void appendText(std::string &out, const Options &options, const Figures &figures)
{
    const calc::PositionReport &report = figures.report;
    const bool judging = figures.pointing != nullptr;
    const auto degreesText = [&](const std::optional<double> &n) {
        return n ? tenths(*n, options.separator) + " st." : std::string("-");
    };
    const auto horizon = [](const Row &row) -> std::string {
        if (!row.exact)
            return "";
        return row.exact->aboveHorizon ? "  nad horyzontem" : "  pod horyzontem";
    };
    // The true figures; with the installation judged, the verdict in the
    // place of the horizon.
    const auto exactColumns = [&](const Row &row) -> std::string {
        if (!options.exact && !judging)
            return "";
        if (!row.exact)
            return "  dokładnie -";
        std::string text =
            "  dokładnie " + degreesText(row.exact->elevation) + " / " + degreesText(row.exact->azimuth);
        if (figures.heading)
            text += "  od dziobu " + degreesText(row.exactRelativeBearing);
        if (row.judged)
            return text + "  " +
                   pointing::verdictText(*row.judged, figures.pointing->installation.mask, options.separator);
        return text + horizon(row);
    };
    out += "Szerokość: " + report.latitude.line + '\n';
    out += "Długość:   " + report.longitude.line + '\n';
    const std::vector<Row> rows = rowsOf(options, figures);
    std::size_t width = 7;
    for (const Row &row : rows)
        width = std::max(width, characters(row.name) + 2);
    for (const Row &row : rows) {
        out += row.name;
        out.append(width - characters(row.name), ' ');
        if (!row.calculator) {
            out += "poza kalkulatorem" + exactColumns(row) + '\n';
            continue;
        }
        const calc::SatelliteShown &s = *row.calculator;
        if (!s.available) {
            out += "niedostępny" + (judging ? exactColumns(row) : options.exact ? horizon(row) : "") + '\n';
            continue;
        }
        if (s.error) {
            out += "błąd: " + *s.error + exactColumns(row) + '\n';
            continue;
        }
        const auto figure = [](const std::optional<int> &n) { return n ? std::to_string(*n) + " st." : "-"; };
        out += "elewacja " + figure(s.elevation) + "  azymut " + figure(s.azimuth);
        if (figures.heading)
            out += "  od dziobu " + degreesText(row.relativeBearing);
        out += exactColumns(row);
        if (s.warning) {
            out += "  ";
            out += calc::texts::lowElevation;
        }
        out += '\n';
    }
    if (judging)
        out += figures.pointing->recommendation.line + '\n';
}

} // namespace lookangle
