#include "result.h"

#include "format.h"
#include "words.h"

#include "calculator/exactlookangle.h"
#include "calculator/satellites.h"
#include "calculator/words.h"
#include "orbit/sgp4.h"
#include "pointing/words.h"
#include "voyage/timing.h"

#include <cmath>
#include <vector>

namespace lookangle {

namespace {

using language::fillIn;

// One satellite of a result: the calculator's figures where it stands for a
// region, and the new figures beside them, rounded to one decimal.
struct Row {
    std::string_view name;
    const calc::SatelliteShown *calculator = nullptr;  // null: no region (a satellite of a list)
    std::optional<double> relativeBearing;   // from the calculator's azimuth
    std::optional<calc::LookAngle> exact;    // empty when the position is off the globe
    std::optional<double> exactRelativeBearing;
    const pointing::SatelliteJudgement *judged = nullptr;  // when the installation is judged
    const pointing::SatelliteEntry *entry = nullptr;       // the same
    std::size_t index = 0;                                 // its place in the installation's list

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
// for those that stand for a region (and have no elements of their own:
// the calculator knows the regions' longitudes only).
std::vector<Row> judgedRows(const Options &options, const Figures &figures)
{
    const Pointing &p = *figures.pointing;
    std::vector<Row> rows;
    for (std::size_t k = 0; k < p.installation.satellites.size(); ++k) {
        const pointing::SatelliteEntry &satellite = p.installation.satellites[k];
        Row row;
        row.name = satellite.name;
        row.entry = &satellite;
        row.index = k;
        if (!wanted(options, row.name))
            continue;
        if (const auto region = pointing::region(satellite); region && !satellite.elements)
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

// What the satellite's elements say of it in words: that it is no
// geostationary satellite, or that they give no position; empty otherwise.
std::string orbitNote(const Options &options, const Row &row)
{
    if (!row.entry->elements)
        return {};
    if (row.judged && row.judged->noPosition)
        return fillIn(pointing::words::noPosition, options.language, row.entry->name,
                      orbit::describe(*row.judged->noPosition, options.language));
    if (!orbit::nearGeostationary(*row.entry->elements))
        return pointing::notGeostationaryText(*row.entry, options.separator, options.language);
    return {};
}

// A figure to a tenth (halves away from zero), never "-0.0".
double toTenth(double value)
{
    const double rounded = std::round(value * 10) / 10;
    return rounded == 0 ? 0.0 : rounded;
}

// Degrees to a tenth with the separator and the unit: "20,6 st.", "20,6°".
std::string degreesText(const Options &options, double value)
{
    return fillIn(words::degrees, options.language, tenths(value, options.separator));
}

// The mask as the verdicts write it: "5°", "7,5°".
std::string maskText(const Options &options, double mask)
{
    std::string text = pointing::degreesText(mask);
    if (const std::size_t point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, options.separator);
    return text + "°";
}

// The keys of one satellite judged at a moment.
void appendMomentJson(std::string &out, const Options &options, const Pointing &p, const Row &row)
{
    const pointing::SatelliteFacts *facts = p.facts ? &p.facts->satellites[row.index] : nullptr;
    out += ",\"skew\":";
    out += facts ? tenths(toTenth(facts->skew)) : "null";
    out += ",\"azimuth_magnetic\":";
    out += facts && facts->magneticAzimuth ? tenths(calc::bearingToTenth(*facts->magneticAzimuth)) : "null";
    if (const auto &elements = row.entry->elements) {
        out += ",\"elements_epoch\":" + jsonString(voyage::formatTime(elements->epoch.unixSeconds()));
        out += ",\"elements_age_days\":";
        out += p.time ? tenths(toTenth(orbit::ageDays(*elements, *p.time))) : "null";
        out += ",\"subsatellite\":";
        if (facts && facts->subSatellite)
            out += "{\"latitude\":" + fixed(facts->subSatellite->latitude, 3) +
                   ",\"longitude\":" + fixed(facts->subSatellite->longitude, 3) + "}";
        else
            out += "null";
        out += ",\"orbit_note\":" + jsonOptionalString(orbitNote(options, row));
    }
    if (options.day) {
        const std::optional<pointing::DaySwing> &day = p.days.empty() ? std::nullopt : p.days[row.index];
        out += ",\"elevation_day_min\":" + (day ? tenths(toTenth(day->lowest)) : "null") +
               ",\"elevation_day_max\":" + (day ? tenths(toTenth(day->highest)) : "null") +
               ",\"hours_below_mask\":" + (day ? tenths(toTenth(day->hoursBelowMask)) : "null");
    }
}

// The line below a satellite judged at a moment, and its note.
void appendMomentText(std::string &out, const Options &options, const Pointing &p, const Row &row,
                      std::size_t width)
{
    std::vector<std::string> clauses;
    if (p.facts) {
        const pointing::SatelliteFacts &facts = p.facts->satellites[row.index];
        if (facts.magneticAzimuth)
            clauses.push_back(fillIn(words::magneticAzimuth, options.language,
                                     degreesText(options, calc::bearingToTenth(*facts.magneticAzimuth))));
        if (row.entry->polarisation.linear)
            clauses.push_back(fillIn(words::skew, options.language, degreesText(options, toTenth(facts.skew))));
    }
    if (row.entry->elements && p.time)
        clauses.push_back(pointing::elementsAgeText(orbit::ageDays(*row.entry->elements, *p.time), options.language));
    if (!p.days.empty() && p.days[row.index]) {
        const pointing::DaySwing &day = *p.days[row.index];
        clauses.push_back(fillIn(words::daySwing, options.language, degreesText(options, toTenth(day.lowest)),
                                 degreesText(options, toTenth(day.highest)), maskText(options, p.installation.mask),
                                 tenths(toTenth(day.hoursBelowMask), options.separator)));
    }
    const std::string indent(width, ' ');
    if (!clauses.empty()) {
        out += indent + clauses.front();
        for (std::size_t c = 1; c < clauses.size(); ++c)
            out += "; " + clauses[c];
        out += '\n';
    }
    if (const std::string note = orbitNote(options, row); !note.empty())
        out += indent + note + '\n';
}

// The declination's line: "Deklinacja magnetyczna: 5,9 st. E (WMM2025)".
std::string declinationText(const Options &options, const pointing::Facts &facts)
{
    if (!facts.declination)
        return std::string(words::noDeclination.in(options.language));
    const magnetic::Declination &d = *facts.declination;
    const double shown = toTenth(d.degrees);
    return fillIn(d.expired ? words::declinationExpired : words::declination, options.language,
                  degreesText(options, std::abs(shown)), shown < 0 ? "W" : "E", d.model);
}

} // namespace

void appendJson(std::string &out, const Options &options, const Figures &figures)
{
    const language::Language language = options.language;
    const calc::PositionReport &report = figures.report;
    const bool judging = figures.pointing != nullptr;
    out += "\"latitude\":{\"degrees\":" + jsonString(report.latitude.degrees) +
           ",\"minutes\":" + jsonString(report.latitude.minutes) +
           ",\"line\":" + jsonString(calc::words::shown(report.latitude.line, language)) +
           "},\"longitude\":{\"degrees\":" + jsonString(report.longitude.degrees) +
           ",\"minutes\":" + jsonString(report.longitude.minutes) +
           ",\"line\":" + jsonString(calc::words::shown(report.longitude.line, language)) + "},\"satellites\":[";
    bool first = true;
    for (const Row &row : rowsOf(options, figures)) {
        out += first ? "" : ",";
        first = false;
        out += "{\"name\":" + jsonString(row.name) + ",\"available\":" + jsonBool(row.available());
        const calc::SatelliteShown *s = row.calculator;
        if (row.available() && s->error)
            out += ",\"error\":" + jsonString(calc::words::shown(*s->error, language));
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
            if (options.atMoment())
                appendMomentJson(out, options, *figures.pointing, row);
        }
        out += "}";
    }
    out += "]";
    if (judging) {
        const Pointing &p = *figures.pointing;
        const pointing::Recommendation &r = p.recommendation;
        out += ",\"recommended\":" + jsonOptionalString(r.name) +
               ",\"recommended_reason\":" + jsonOptionalString(r.reason);
        if (options.atMoment()) {
            out += ",\"time\":";
            out += p.time ? jsonString(voyage::formatTime(*p.time)) : "null";
            const std::optional<magnetic::Declination> declination =
                p.facts ? p.facts->declination : std::nullopt;
            out += ",\"declination\":";
            out += declination ? tenths(toTenth(declination->degrees)) : "null";
            out += ",\"magnetic_model\":";
            out += declination ? jsonString(declination->model) : "null";
            out += ",\"magnetic_model_expired\":";
            out += declination ? jsonBool(declination->expired) : "null";
        }
    }
}

void appendText(std::string &out, const Options &options, const Figures &figures)
{
    const language::Language language = options.language;
    const calc::PositionReport &report = figures.report;
    const bool judging = figures.pointing != nullptr;
    const auto degreesOrNone = [&](const std::optional<double> &n) {
        return n ? degreesText(options, *n) : std::string("-");
    };
    const auto horizon = [&](const Row &row) -> std::string {
        if (!row.exact)
            return "";
        return "  " + std::string((row.exact->aboveHorizon ? words::aboveHorizon : words::belowHorizon).in(language));
    };
    // The true figures; with the installation judged, the verdict in the
    // place of the horizon.
    const auto exactColumns = [&](const Row &row) -> std::string {
        if (!options.exact && !judging)
            return "";
        if (!row.exact)
            return "  " + std::string(words::exactNone.in(language));
        std::string text = "  " + fillIn(words::exactFigures, language, degreesOrNone(row.exact->elevation),
                                         degreesOrNone(row.exact->azimuth));
        if (figures.heading)
            text += "  " + fillIn(words::fromBow, language, degreesOrNone(row.exactRelativeBearing));
        if (row.judged)
            return text + "  " +
                   pointing::verdictText(*row.judged, figures.pointing->installation.mask, options.separator, language);
        return text + horizon(row);
    };
    out += fillIn(words::latitudeLine, language, calc::words::shown(report.latitude.line, language)) + '\n';
    out += fillIn(words::longitudeLine, language, calc::words::shown(report.longitude.line, language)) + '\n';
    if (judging && figures.pointing->time)
        out += fillIn(words::timeLine, language, voyage::formatTime(*figures.pointing->time)) + '\n';
    const std::vector<Row> rows = rowsOf(options, figures);
    std::size_t width = 7;
    for (const Row &row : rows)
        width = std::max(width, characters(row.name) + 2);
    const auto moment = [&](const Row &row) {
        if (judging && options.atMoment())
            appendMomentText(out, options, *figures.pointing, row, width);
    };
    for (const Row &row : rows) {
        out += row.name;
        out.append(width - characters(row.name), ' ');
        if (!row.calculator) {
            out += std::string(words::outsideCalculator.in(language)) + exactColumns(row) + '\n';
            moment(row);
            continue;
        }
        const calc::SatelliteShown &s = *row.calculator;
        if (!s.available) {
            out += std::string(words::unavailable.in(language)) +
                   (judging ? exactColumns(row) : options.exact ? horizon(row) : "") + '\n';
            moment(row);
            continue;
        }
        if (s.error) {
            out += fillIn(words::calculatorError, language, calc::words::shown(*s.error, language)) +
                   exactColumns(row) + '\n';
            moment(row);
            continue;
        }
        const auto figure = [&](const std::optional<int> &n) {
            return n ? std::to_string(*n) + std::string(calc::words::degreesUnit.in(language)) : "-";
        };
        out += fillIn(words::calculatorFigures, language, figure(s.elevation), figure(s.azimuth));
        if (figures.heading)
            out += "  " + fillIn(words::fromBow, language, degreesOrNone(row.relativeBearing));
        out += exactColumns(row);
        if (s.warning) {
            out += "  ";
            out += calc::words::lowElevation.in(language);
        }
        out += '\n';
        moment(row);
    }
    if (judging && options.atMoment() && figures.pointing->facts)
        out += declinationText(options, *figures.pointing->facts) + '\n';
    if (judging)
        out += figures.pointing->recommendation.line + '\n';
}

} // namespace lookangle
