#include "position.h"

#include "format.h"
#include "installation.h"
#include "result.h"

#include "calculator/calcvalue.h"

namespace lookangle {

namespace {

// The position as the window stored it (after its replacements), degrees,
// north and east positive; empty when the latitude lies beyond a pole.
std::optional<TruePosition> storedPosition(const Options &options, const calc::PositionReport &report)
{
    const auto degrees = [&](const calc::CoordinateShown &c, bool negative) {
        const calc::Extended value = calc::textToNumber(c.degrees, options.separator) +
                                     calc::textToNumber(c.minutes, options.separator) / 60;
        return static_cast<double>(negative ? -value : value);
    };
    const TruePosition position{degrees(report.latitude, options.words.latHemisphere == calc::Hemisphere::South),
                                degrees(report.longitude, options.words.lonHemisphere == calc::Hemisphere::West)};
    if (!(position.latitude >= -90 && position.latitude <= 90))
        return std::nullopt;
    return position;
}

} // namespace

int typedPosition(const Options &options)
{
    std::optional<pointing::Installation> installation;
    if (options.judging())
        installation = installationOf(options);
    try {
        const calc::PositionReport report = calc::reportPosition(options.words, options.separator);
        Figures figures{report, storedPosition(options, report), options.heading};
        std::optional<Pointing> judged;
        if (installation) {
            judged.emplace(Pointing{*installation, std::nullopt, offTheGlobe()});
            if (figures.position) {
                judged->judgement = pointing::judge(installation->satellites, installation->zones, installation->mask,
                                                    figures.position->latitude, figures.position->longitude,
                                                    options.heading);
                judged->recommendation =
                    pointing::Recommender(pointing::Recommender::defaultLargestStep, options.separator)
                        .update(*judged->judgement, 0);
            }
            figures.pointing = &*judged;
        }
        std::string out;
        if (options.json) {
            out += '{';
            appendJson(out, options, figures);
            out += "}\n";
        } else {
            appendText(out, options, figures);
        }
        writeOut(out);
    } catch (const calc::BadPositionWord &bad) {
        complain(std::string(calc::texts::entryError) + " (" + bad.word + ")");
        return 1;
    }
    return 0;
}

} // namespace lookangle
