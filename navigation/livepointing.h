// Where the antenna can look now, from the newest fix: each satellite of the
// installation judged (true angles, bearing from the bow, usable, below the
// mask or the horizon, blocked by a zone) and the satellite to use, chosen
// with the hysteresis along the data's own time. Worked out once for each
// fix, for every window that shows it.
#pragma once

#include "language/language.h"
#include "navigation/dataclock.h"
#include "nmea/reader.h"
#include "pointing/configuration.h"
#include "pointing/ephemeris.h"
#include "pointing/judgement.h"
#include "pointing/satellitefacts.h"
#include "pointing/skypicture.h"

#include <QObject>

#include <optional>

namespace navigation {

class Link;

class LivePointing final : public QObject {
    Q_OBJECT
public:
    // `installation` must outlive this object; installationChanged() after
    // it changes.
    LivePointing(Link &link, const pointing::Installation &installation, QObject *parent = nullptr);

    void installationChanged();
    // The words of the satellite to use and of the reasons in `language`, at
    // once for the judgement held; the choice stays as it is. Each new fix
    // is said in the windows' language anyway.
    void setLanguage(language::Language language);

    // For the newest fix, fresh or stale; nothing before the first.
    const std::optional<pointing::Judgement> &judgement() const { return judgement_; }
    const pointing::Recommendation &recommendation() const { return recommendation_; }
    // The heading the judgement used: fresh when the fix came.
    const std::optional<nmea::Heading> &heading() const { return heading_; }
    const pointing::Installation &installation() const { return installation_; }

    // The moment judged: the fix's UTC time (on the computer's date where the
    // data gives none), UTC seconds since 1970.
    double judgedAt() const { return judgedAt_; }
    // Beside the angles, at that moment: the declination, each satellite's
    // skew, magnetic azimuth and elements' age.
    const pointing::Facts &facts() const { return facts_; }
    // For each satellite with orbital elements, its day at the ship (the 24
    // hours around the moment), worked out anew after ten minutes of the
    // data's time or a move of a tenth of a degree; nothing for the others.
    const std::vector<std::optional<pointing::DaySwing>> &daySwings() const { return swings_; }

    // The sky view's picture of the judgement (north up without a heading),
    // with the day's path of each satellite with elements.
    pointing::SkyPicture skyPicture() const;

signals:
    void updated();

private:
    void fixReceived();
    void judgeNewest();
    void followTheDay(double latitude, double longitude);

    Link &link_;
    const pointing::Installation &installation_;
    pointing::Recommender recommender_;
    DataClock clock_;
    std::optional<pointing::Judgement> judgement_;
    pointing::Recommendation recommendation_;
    double recommendedAt_ = 0;  // the data's time of that recommendation
    std::optional<nmea::Heading> heading_;
    std::optional<pointing::Ephemeris> ephemeris_;  // with satellites from elements
    double judgedAt_ = 0;
    pointing::Facts facts_;
    std::vector<std::optional<pointing::DaySwing>> swings_;
    std::vector<std::vector<pointing::SkySatellite::PathPoint>> paths_;
    struct DayAt {
        double time, latitude, longitude;
    };
    std::optional<DayAt> dayAt_;  // where and when the swings were worked out
};

// A satellite's state in the sky view's words.
pointing::SkyState skyState(pointing::Verdict verdict);

} // namespace navigation
