#include "navigation/livepointing.h"

#include "language/translation.h"
#include "navigation/link.h"
#include "navigation/navigation.h"
#include "platform/regionalseparator.h"

#include <QDateTime>

#include <algorithm>
#include <cmath>

namespace navigation {

pointing::SkyState skyState(pointing::Verdict verdict)
{
    switch (verdict) {
    case pointing::Verdict::Usable: return pointing::SkyState::Usable;
    case pointing::Verdict::BelowHorizon: return pointing::SkyState::BelowHorizon;
    case pointing::Verdict::BelowMask: return pointing::SkyState::BelowMask;
    case pointing::Verdict::Blocked: return pointing::SkyState::Blocked;
    }
    return pointing::SkyState::BelowHorizon;
}

LivePointing::LivePointing(Link &link, const pointing::Installation &installation, QObject *parent)
    : QObject(parent),
      link_(link),
      installation_(installation),
      recommender_(pointing::Recommender::defaultLargestStep, platform::regionalDecimalSeparator(), language::current())
{
    connect(&link_, &Link::fixReceived, this, &LivePointing::fixReceived);
}

void LivePointing::setLanguage(language::Language language)
{
    if (language == recommender_.language())
        return;
    recommender_.setLanguage(language);
    if (!judgement_)
        return;
    // The same judgement at the same time of the data: the same choice, the
    // clocks as they were, said in the other language.
    const bool changed = recommendation_.changed;
    recommendation_ = recommender_.update(*judgement_, recommendedAt_);
    recommendation_.changed = changed;
    emit updated();
}

void LivePointing::installationChanged()
{
    recommender_.reset();
    const auto &satellites = installation_.satellites;
    if (std::ranges::any_of(satellites, [](const auto &s) { return s.elements.has_value(); }))
        ephemeris_.emplace(satellites);
    else
        ephemeris_.reset();
    dayAt_.reset();
    judgeNewest();
}

// A new fix moves the data's time on; start() of the link reports that it
// has none.
void LivePointing::fixReceived()
{
    if (!link_.lastFix()) {
        recommender_.reset();
        clock_ = {};
        judgement_.reset();
        recommendation_ = {};
        heading_.reset();
        emit updated();
        return;
    }
    judgeNewest();
}

void LivePointing::judgeNewest()
{
    const auto &received = link_.lastFix();
    if (!received)
        return;
    const nmea::Fix &fix = received->fix;
    heading_ = link_.freshHeading();
    const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
    judgedAt_ = fixUtcSeconds(fix, now).value_or(now);
    const std::optional<double> headingDegrees = heading_ ? std::optional(heading_->degrees) : std::nullopt;
    if (ephemeris_ && ephemeris_->size() == installation_.satellites.size())
        judgement_ = pointing::judge(installation_.satellites, *ephemeris_, judgedAt_, installation_.zones,
                                     installation_.mask, fix.latitude, fix.longitude, headingDegrees);
    else
        judgement_ = pointing::judge(installation_.satellites, installation_.zones, installation_.mask, fix.latitude,
                                     fix.longitude, headingDegrees);
    if (ephemeris_)
        facts_ = pointing::factsAt(installation_.satellites, *ephemeris_, judgedAt_, fix.latitude, fix.longitude);
    else {
        pointing::Ephemeris onSlots(installation_.satellites);
        facts_ = pointing::factsAt(installation_.satellites, onSlots, judgedAt_, fix.latitude, fix.longitude);
    }
    followTheDay(fix.latitude, fix.longitude);
    const std::optional<double> time = clock_.seconds(fix);
    recommender_.setLanguage(language::current());
    recommendedAt_ = time.value_or(0);
    recommendation_ = recommender_.update(*judgement_, recommendedAt_);
    emit updated();
}

void LivePointing::followTheDay(double latitude, double longitude)
{
    const std::size_t n = installation_.satellites.size();
    if (!ephemeris_) {
        swings_.assign(n, std::nullopt);
        paths_.assign(n, {});
        dayAt_.reset();
        return;
    }
    if (dayAt_ && swings_.size() == n && std::abs(judgedAt_ - dayAt_->time) < 600 &&
        std::abs(latitude - dayAt_->latitude) < 0.1 && std::abs(longitude - dayAt_->longitude) < 0.1)
        return;
    swings_.assign(n, std::nullopt);
    paths_.assign(n, {});
    for (std::size_t i = 0; i < n; ++i) {
        if (!ephemeris_->moves(i))
            continue;
        swings_[i] = pointing::daySwing(*ephemeris_, i, latitude, longitude, installation_.mask, judgedAt_);
        for (const calc::LookAngle &angle : pointing::skyPath(*ephemeris_, i, latitude, longitude, judgedAt_))
            paths_[i].push_back({angle.elevation, angle.azimuth});
    }
    dayAt_ = DayAt{judgedAt_, latitude, longitude};
}

pointing::SkyPicture LivePointing::skyPicture() const
{
    pointing::SkyPicture picture;
    picture.mask = installation_.mask;
    picture.zones.reserve(installation_.zones.size());
    for (const pointing::Zone &zone : installation_.zones)
        picture.zones.push_back({zone.name, zone.from, zone.to, zone.elevation});
    if (heading_) {
        picture.bowUp = true;
        picture.heading = heading_->degrees;
    }
    if (!judgement_)
        return picture;
    for (std::size_t i = 0; i < judgement_->satellites.size(); ++i) {
        const pointing::SatelliteJudgement &s = judgement_->satellites[i];
        picture.satellites.push_back({s.name, s.shown.elevation, s.shown.azimuth, s.bearingFromBow, skyState(s.verdict),
                                      s.zoneName, recommendation_.index == i,
                                      i < paths_.size() ? paths_[i] : std::vector<pointing::SkySatellite::PathPoint>{}});
    }
    return picture;
}

} // namespace navigation
