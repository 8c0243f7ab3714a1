#include "position.h"

#include "format.h"
#include "installation.h"
#include "result.h"
#include "words.h"

#include "calculator/calcvalue.h"
#include "calculator/words.h"

namespace lookangle {

namespace {

using language::fillIn;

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
    const double moment = options.time.value_or(clockNow());
    std::optional<pointing::Installation> installation;
    if (options.judging())
        installation = installationOf(options, moment);
    try {
        const calc::PositionReport report = calc::reportPosition(options.words, options.separator);
        Figures figures{report, storedPosition(options, report), options.heading};
        std::optional<Pointing> judged;
        if (installation) {
            judged.emplace(Pointing{*installation, std::nullopt, offTheGlobe(options.language)});
            if (options.atMoment())
                judged->time = moment;
            if (figures.position) {
                Judge(options, *installation)
                    .judge(*judged, figures.position->latitude, figures.position->longitude, options.heading, moment);
                judged->recommendation =
                    pointing::Recommender(pointing::Recommender::defaultLargestStep, options.separator,
                                          options.language)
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
        complain(fillIn(words::badWord, options.language, calc::words::entryError.in(options.language), bad.word));
        return 1;
    }
    return 0;
}

} // namespace lookangle
