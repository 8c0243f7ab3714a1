/*
 * Gathers what the bridge page shows from the navigation objects and the voyage window, and tells
 * when it has changed. The constructor ties their signals and two staleness timers to changed(),
 * which carries no data; state() then reads everything afresh for the moment it is given. Once
 * followVoyage() has named a window, state() also passes its plan to voyageAhead(), which picks
 * the handover and the gap to show.
 */
#include "bridgepage/statefeed.h"

#include "language/translation.h"
#include "navigation/link.h"
#include "navigation/livepointing.h"
#include "navigation/navigation.h"
#include "navigation/texts.h"
#include "platform/regionalseparator.h"
#include "pointing/judgement.h"
#include "voyage/lookahead.h"
#include "voyage/voyageplan.h"
#include "voyage/voyagewindow.h"

#include <QCoreApplication>

namespace bridgepage {

namespace {

std::string positionText(double latitude, double longitude, const std::string &separator)
{
    const QString sep = QString::fromStdString(separator);
    return (navigation::latitudeText(latitude, sep) + QStringLiteral("  ") + navigation::longitudeText(longitude, sep))
        .toStdString();
}

} // namespace

StateFeed::StateFeed(navigation::Navigation &navigation, QObject *parent) : QObject(parent), navigation_(navigation)
{
    navigation::Link &link = navigation.link();
    connect(&navigation.pointing(), &navigation::LivePointing::updated, this, &StateFeed::changed);
    for (auto [timer, after] : {std::pair{&fixStale_, navigation::positionStaleAfterMs},
                                std::pair{&headingStale_, navigation::headingStaleAfterMs}}) {
        timer->setSingleShot(true);
        // Precise: a coarse timer may fire up to 5 % early, while the data is
        // still fresh, and the page would never be told that it went stale.
        timer->setTimerType(Qt::PreciseTimer);
        // The extra 100 ms puts the timeout beyond the limit instead of right on it: a limit of
        // 5000 ms would give 5100.
        timer->setInterval(int(after) + 100);
        connect(timer, &QTimer::timeout, this, &StateFeed::changed);
    }
    // Each fix restarts the single-shot timer, so it runs out only after a whole interval without
    // one. qOverload picks the start() that takes no argument and keeps the interval set above.
    connect(&link, &navigation::Link::fixReceived, &fixStale_, qOverload<>(&QTimer::start));
    connect(&link, &navigation::Link::headingReceived, &headingStale_, qOverload<>(&QTimer::start));
    connect(&link, &navigation::Link::stateChanged, this, &StateFeed::changed);
    connect(&link, &navigation::Link::modeChanged, this, &StateFeed::changed);
}

void StateFeed::followVoyage(voyage::VoyageWindow &window)
{
    // A second connection to the same window would emit changed() twice for each plan shown.
    if (voyage_ == &window)
        return;
    voyage_ = &window;
    connect(&window, &voyage::VoyageWindow::planShown, this, &StateFeed::changed);
}

BridgeState StateFeed::state(double now) const
{
    BridgeState state;
    state.language = language::current();
    state.sentAt = now;
    const std::string separator = platform::regionalDecimalSeparator();
    state.separator = separator;
    const navigation::Link &link = navigation_.link();
    // The last fix is sent even when it is old, with fresh false, so the page keeps a position to
    // show.
    if (const auto &received = link.lastFix()) {
        const nmea::Fix &fix = received->fix;
        FixState f;
        f.latitude = fix.latitude;
        f.longitude = fix.longitude;
        f.text = positionText(fix.latitude, fix.longitude, separator);
        f.time = navigation::fixUtcSeconds(fix, now).value_or(0);
        // Milliseconds on the link's own clock, not `now`: 2500 since reception gives 2.5.
        f.ageSeconds = double(link.now() - received->at) / 1000.0;
        f.fresh = link.freshFix().has_value();
        state.fix = f;
    }
    if (const auto &received = link.lastHeading())
        state.heading = HeadingState{received->heading.degrees, link.freshHeading().has_value()};

    const navigation::LivePointing &pointing = navigation_.pointing();
    state.sky = pointing.skyPicture();
    const pointing::Installation &installation = pointing.installation();
    if (const auto &judgement = pointing.judgement()) {
        // Builds words in the judgement's order, which has to match sky.satellites and the
        // installation's list, as all are paired by index. Without a judgement words stays empty.
        for (std::size_t i = 0; i < judgement->satellites.size(); ++i) {
            const bool fromElements = i < installation.satellites.size() && installation.satellites[i].elements.has_value();
            state.words.push_back({pointing::verdictText(judgement->satellites[i], judgement->mask, separator, state.language),
                                   fromElements});
        }
    }
    const pointing::Recommendation &recommendation = pointing.recommendation();
    if (recommendation.index)
        state.recommended = recommendation.name;
    state.recommendationText = recommendation.line;
    // Replaces the line copied just above when there is no judgement to base it on.
    if (!pointing.judgement())
        state.recommendationText =
            QCoreApplication::translate("bridgepage::StateFeed", "Brak pozycji z GPS: satelita do użycia nieznany.")
                .toStdString();

    // The page's colours follow the bridge's lighting where the source says it.
    if (const auto &mode = link.mode(); mode && (*mode == "day" || *mode == "dusk" || *mode == "night"))
        state.mode = *mode;
    // voyage stays empty both when no window is followed and when the window has no plan.
    if (voyage_)
        if (const voyage::VoyagePlan *plan = voyage_->plan())
            state.voyage = voyageAhead(plan->ahead, now, state.language, separator);
    return state;
}

// Takes the first handover still to come and the first gap not yet over, in the order of the
// events. With now = 1000, a handover at 900 is passed over for one at 1300, while a gap from 800
// to 1200 is kept, with time 800 and duration 400.
VoyageState voyageAhead(const voyage::AheadResult &ahead, double now, language::Language language,
                        const std::string &separator)
{
    VoyageState result;
    const auto name = [&](std::size_t index) {
        return index < ahead.installation.satellites.size() ? ahead.installation.satellites[index].name : std::string();
    };
    for (const voyage::AheadEvent &event : ahead.events) {
        if (event.sample >= ahead.samples.size())
            continue;
        const voyage::Sample &at = ahead.samples[event.sample].where;
        if (event.kind == voyage::AheadEvent::Kind::Handover && !result.handover && at.time > now) {
            result.handover = HandoverState{at.time, name(event.from), name(event.to),
                                            positionText(at.latitude, at.longitude, separator)};
        } else if (event.kind == voyage::AheadEvent::Kind::NoSatellite && !result.gap) {
            // An endSample outside the samples makes the gap end where it starts, so it has
            // duration 0 and is kept only while its start is ahead.
            const double end = event.endSample < ahead.samples.size() ? ahead.samples[event.endSample].where.time : at.time;
            if (end <= now)
                continue;
            std::string why;
            for (std::size_t r = 0; r < event.reasons.size(); ++r) {
                if (r > 0)
                    why += "; ";
                why += event.reason(r, language);
            }
            result.gap = GapState{at.time, end - at.time, positionText(at.latitude, at.longitude, separator), why};
        }
        if (result.handover && result.gap)
            break;
    }
    return result;
}

} // namespace bridgepage
