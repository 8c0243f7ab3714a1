/*
 * Turns satellite positions seen from a ship into verdicts, and a run of verdicts into one steady
 * choice with its words. Both kinds of `judge` share one loop and differ only in how they find a
 * satellite's angles. `Recommender` then reads each judgement in time order: `choose` alone
 * updates the remembered satellite, the clocks and the last time, while `update` calls it and adds
 * the text. Satellites are remembered by name, so their places in the list may change between
 * updates.
 */
#include "pointing/judgement.h"

#include "pointing/texts.h"
#include "pointing/words.h"

#include <cmath>
#include <stdexcept>

namespace pointing {

namespace {

// Elevations compared in whole tenths, so that 23.1 − 20.1 is 3 and not a
// hair less.
long long tenths(double degrees) { return std::llround(degrees * 10); }

using language::fillIn;
using language::Language;

// `degreesText` writes a full stop, which is swapped for the separator: 7.5 with "," gives "7,5°",
// while 5 has no fraction and gives "5°".
std::string maskWords(double mask, std::string_view separator)
{
    std::string text = degreesText(mask);
    if (const auto point = text.find('.'); point != std::string::npos)
        text.replace(point, 1, separator);
    return text + "°";
}

// The highest of the satellites that `take` accepts, the first of equals.
template <typename Take>
std::optional<std::size_t> highest(const std::vector<SatelliteJudgement> &satellites, Take take)
{
    std::optional<std::size_t> best;
    for (std::size_t i = 0; i < satellites.size(); ++i)
        if (take(i) && (!best || tenths(satellites[i].shown.elevation) > tenths(satellites[*best].shown.elevation)))
            best = i;
    return best;
}

} // namespace

Judgement judge(std::span<const SatelliteEntry> satellites, std::span<const Zone> zones, double mask,
                double latitude, double longitude, std::optional<double> heading)
{
    Judgement judgement;
    judge(satellites, zones, mask, latitude, longitude, heading, judgement);
    return judgement;
}

namespace {

// Each satellite as `look(station, i, judgement)` sees it: its angles, or
// nothing when it has no position.
template <typename Look>
void judgeWith(std::span<const SatelliteEntry> satellites, std::span<const Zone> zones, double mask, double latitude,
               double longitude, std::optional<double> heading, Judgement &judgement, Look look)
{
    // This check and the station's construction come before the first write to `judgement`, so an
    // exception from either leaves the caller's object untouched.
    if (heading && !std::isfinite(*heading))
        throw std::domain_error("heading is not a finite number");
    // With an empty list no station is built, so the latitude is not checked; `*station` is
    // dereferenced only inside the loop, which then does not run.
    const std::optional<calc::Station> station =
        satellites.empty() ? std::nullopt : std::optional<calc::Station>(std::in_place, latitude, longitude);
    judgement.mask = mask;
    judgement.zonesJudged = heading || zones.empty();
    // Resizing keeps the old elements and their strings' memory, so the loop must set or clear
    // every field, or a result from the previous judgement would survive.
    judgement.satellites.resize(satellites.size());
    for (std::size_t i = 0; i < satellites.size(); ++i) {
        const SatelliteEntry &satellite = satellites[i];
        SatelliteJudgement &s = judgement.satellites[i];
        s.name = satellite.name;
        // Cleared before `look` runs, because `look` may set it.
        s.noPosition.reset();
        s.exact = look(*station, i, s);
        s.shown = calc::roundedForDisplay(s.exact);
        s.bearingFromBow.reset();
        s.verdict = Verdict::Usable;
        s.zone.reset();
        s.zoneName.clear();
        if (heading) {
            s.bearingFromBow = calc::bearingToTenth(calc::relativeBearing(s.exact.azimuth, *heading));
            for (std::size_t z = 0; z < zones.size(); ++z) {
                const Zone &zone = zones[z];
                // The zone is looked for before the verdict is known, so it is recorded even for a
                // satellite below the mask. The comparison is strict: shown at 25.0° under a zone
                // of 25°, the satellite is clear of it. The first match in list order ends the
                // search.
                if (inSector(*s.bearingFromBow, zone.from, zone.to) && s.shown.elevation < zone.elevation) {
                    s.zone = z;
                    s.zoneName = zone.name;
                    break;
                }
            }
        }
        // The horizon test uses the unrounded angle and must come first: an elevation of −0.04° is
        // shown as 0.0°, which a mask of 0° would let through.
        if (!s.exact.aboveHorizon)
            s.verdict = Verdict::BelowHorizon;
        else if (s.shown.elevation < mask)
            s.verdict = Verdict::BelowMask;
        else if (s.zone)
            s.verdict = Verdict::Blocked;
    }
}

} // namespace

void judge(std::span<const SatelliteEntry> satellites, std::span<const Zone> zones, double mask, double latitude,
           double longitude, std::optional<double> heading, Judgement &judgement)
{
    judgeWith(satellites, zones, mask, latitude, longitude, heading, judgement,
              [&](const calc::Station &station, std::size_t i, SatelliteJudgement &) {
                  return station.lookAt(satellites[i].longitude);
              });
}

Judgement judge(std::span<const SatelliteEntry> satellites, Ephemeris &ephemeris, double utcSeconds,
                std::span<const Zone> zones, double mask, double latitude, double longitude,
                std::optional<double> heading)
{
    Judgement judgement;
    judge(satellites, ephemeris, utcSeconds, zones, mask, latitude, longitude, heading, judgement);
    return judgement;
}

void judge(std::span<const SatelliteEntry> satellites, Ephemeris &ephemeris, double utcSeconds,
           std::span<const Zone> zones, double mask, double latitude, double longitude,
           std::optional<double> heading, Judgement &judgement)
{
    judgeWith(satellites, zones, mask, latitude, longitude, heading, judgement,
              [&](const calc::Station &station, std::size_t i, SatelliteJudgement &s) {
                  // The index serves both the list and the ephemeris, so the two must hold the
                  // same satellites in the same order.
                  if (!ephemeris.moves(i))
                      return station.lookAt(satellites[i].longitude);
                  const Ephemeris::Place place = ephemeris.at(i, utcSeconds);
                  if (!place.ok()) {
                      s.noPosition = place.error;
                      return calc::LookAngle{-90.0, 0.0, false};
                  }
                  return station.lookAt(place.position);
              });
}

namespace {

// The phrase of each verdict: alone, or after the satellite's name.
struct VerdictPhrases {
    const language::Phrase &usable, &belowHorizon, &belowMask, &inZone;
};
// Each table goes with one way of calling `verdictWords`: this one without a leading argument, the
// next with the satellite's name first. Mixing them would shift the mask or the zone into the
// wrong place of the phrase.
constexpr VerdictPhrases verdictAlone{words::usable, words::belowHorizon, words::belowMask, words::inZone};
constexpr VerdictPhrases verdictAfterName{words::satelliteUsable, words::satelliteBelowHorizon,
                                          words::satelliteBelowMask, words::satelliteInZone};

// The verdict in its phrase, with the mask or the zone as the argument
// after `first` (the satellite's name, or nothing).
template <typename... First>
std::string verdictWords(const SatelliteJudgement &satellite, double mask, std::string_view separator,
                         Language language, const VerdictPhrases &phrases, const First &...first)
{
    switch (satellite.verdict) {
    case Verdict::BelowHorizon: return fillIn(phrases.belowHorizon, language, first...);
    case Verdict::BelowMask: return fillIn(phrases.belowMask, language, first..., maskWords(mask, separator));
    case Verdict::Blocked:
        return fillIn(phrases.inZone, language, first..., texts::quoted(satellite.zoneName, language));
    case Verdict::Usable: break;
    }
    return fillIn(phrases.usable, language, first...);
}

} // namespace

std::string verdictText(const SatelliteJudgement &satellite, double mask, std::string_view separator,
                        Language language)
{
    return verdictWords(satellite, mask, separator, language, verdictAlone);
}

Recommender::Recommender(double largestStep, std::string separator, Language language)
    : largestStep_(largestStep), separator_(std::move(separator)), language_(language)
{
}

void Recommender::reset()
{
    // With the last time gone too, the next update is treated as the first and is not tested for a
    // gap. The language, the separator and the largest step stay.
    current_.reset();
    clocks_.clear();
    lastTime_.reset();
}

Recommender::Choice Recommender::choose(const Judgement &judgement, double time)
{
    const std::vector<SatelliteJudgement> &satellites = judgement.satellites;
    const auto usable = [&](std::size_t i) { return satellites[i].verdict == Verdict::Usable; };

    // Backwards, a gap, or a time that is no number: the clocks start again.
    if (lastTime_ && !(time >= *lastTime_ && time - *lastTime_ <= largestStep_))
        for (Clock &clock : clocks_)
            clock.since = time;
    // Stored even after a jump backwards, so the next update is measured from the new time. After
    // a NaN the comparison fails once more, and the clocks restart again.
    lastTime_ = time;

    const std::optional<std::string> previous = current_;
    std::optional<std::size_t> current;
    if (current_)
        for (std::size_t i = 0; i < satellites.size() && !current; ++i)
            if (satellites[i].name == *current_ && usable(i))
                current = i;

    // Losing the current satellite skips the waiting time. The clocks go as well, since they
    // measured leads over the satellite just dropped.
    if (!current) {
        current = highest(satellites, usable);
        clocks_.clear();
    } else {
        // Who stands `margin` higher now, since when.
        std::vector<Clock> clocks;
        // The clocks are rebuilt at each update: a satellite that has lost its lead is simply not
        // copied, so its next lead counts from zero. A lead of exactly the margin is enough: 23.1°
        // against 20.1° is 231 − 201 = 30 tenths.
        for (std::size_t i = 0; i < satellites.size(); ++i) {
            if (i == *current || !usable(i) ||
                tenths(satellites[i].shown.elevation) - tenths(satellites[*current].shown.elevation) <
                    tenths(margin))
                continue;
            // A new challenger starts now; one that already had a clock keeps its earlier start.
            double since = time;
            for (const Clock &clock : clocks_)
                if (clock.name == satellites[i].name)
                    since = clock.since;
            clocks.push_back({satellites[i].name, since});
        }
        clocks_ = std::move(clocks);
        // A lead first seen at 100 s is not yet held at 159 s and is at 160 s. Usability needs no
        // second test here, because only usable satellites were given clocks.
        const auto held = [&](std::size_t i) {
            for (const Clock &clock : clocks_)
                if (clock.name == satellites[i].name)
                    return time - clock.since >= hold;
            return false;
        };
        // The remaining clocks are dropped because they measured leads over the former choice;
        // leads over the new one are first timed at the next update.
        if (const auto challenger = highest(satellites, held)) {
            current = challenger;
            clocks_.clear();
        }
    }
    current_.reset();
    if (current)
        current_ = satellites[*current].name;
    // Names are compared, not places, so a reordered list is no change, nor is none followed by
    // none.
    return {current, previous != current_};
}

// Meant for a judgement with no usable satellite: it lists every satellite with its verdict, and
// would list a usable one too.
std::string Recommender::reasonForNone(const Judgement &judgement) const
{
    if (judgement.satellites.empty())
        return std::string(words::reasonListEmpty.in(language_));
    std::string reason;
    for (const SatelliteJudgement &s : judgement.satellites) {
        if (!reason.empty())
            reason += ", ";
        reason += verdictWords(s, judgement.mask, separator_, language_, verdictAfterName, s.name);
    }
    if (!judgement.zonesJudged)
        reason = fillIn(words::reasonWithoutZones, language_, reason, words::zonesNotJudged.in(language_));
    return reason;
}

Recommendation Recommender::update(const Judgement &judgement, double time)
{
    // This advances the clocks and the stored choice, so call either `update` or `choose` for a
    // moment, not both: the second call would report no change.
    const Choice choice = choose(judgement, time);
    Recommendation r;
    r.elevationOnly = !judgement.zonesJudged;
    r.changed = choice.changed;
    if (choice.index) {
        r.index = choice.index;
        r.name = judgement.satellites[*choice.index].name;
        const std::string_view zonesNotJudged = words::zonesNotJudged.in(language_);
        if (r.elevationOnly) {
            r.reason = fillIn(words::reasonElevationOnly, language_, zonesNotJudged);
            r.line = fillIn(words::satelliteToUseElevationOnly, language_, r.name, zonesNotJudged);
        } else {
            // The reason stays empty on this branch, which marks a choice made with the zones
            // judged.
            r.line = fillIn(words::satelliteToUse, language_, r.name);
        }
        return r;
    }
    // For an empty list the line is a complete phrase of its own; otherwise it embeds the reason
    // just built.
    r.reason = reasonForNone(judgement);
    r.line = judgement.satellites.empty() ? std::string(words::noSatelliteListEmpty.in(language_))
                                          : fillIn(words::noSatelliteToUse, language_, r.reason);
    return r;
}

} // namespace pointing
