#include "navigation/livepointing.h"

#include "language/translation.h"
#include "navigation/link.h"
#include "platform/regionalseparator.h"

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
    judgement_ = pointing::judge(installation_.satellites, installation_.zones, installation_.mask, fix.latitude,
                                 fix.longitude, heading_ ? std::optional(heading_->degrees) : std::nullopt);
    const std::optional<double> time = clock_.seconds(fix);
    recommender_.setLanguage(language::current());
    recommendedAt_ = time.value_or(0);
    recommendation_ = recommender_.update(*judgement_, recommendedAt_);
    emit updated();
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
                                      s.zoneName, recommendation_.index == i});
    }
    return picture;
}

} // namespace navigation
