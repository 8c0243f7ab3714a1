// "Śledzenie satelitów": the ship's position and true heading from its
// navigation data; the sky view; the satellite to use; and for each
// satellite of the installation the true elevation and azimuth, the bearing
// from the bow, whether it is above the horizon, whether the antenna can use
// it, and for the four ocean regions the calculator's own figures for the
// same position. Updated on every fix and by a 1 s ticker; stale data is
// said to be stale in words, in the windows' language, switched at once.
#pragma once

#include "platform/form.h"
#include "pointing/satellitefacts.h"

#include <QElapsedTimer>
#include <QTimer>

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Ui {
class TrackingWindow;
}
class QLabel;

namespace navigation {

class Link;
class LivePointing;

class TrackingWindow final : public platform::Form {
    Q_OBJECT
public:
    TrackingWindow(Link &link, LivePointing &pointing, QWidget *parent = nullptr);
    ~TrackingWindow() override;

    // Shows what the link holds now.
    void refresh();

signals:
    // "Połączenie NMEA…" was clicked.
    void connectionRequested();
    // "Strefy zasłonięte…" was clicked.
    void zonesRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    // One row of the angles table.
    struct Row {
        QLabel *name, *elevation, *azimuth, *bearing, *horizon, *state, *calcElevation, *calcAzimuth, *magnetic, *skew;
    };

    // The figures of a satellite's row.
    enum class Figure { Elevation, Azimuth, Bearing, Horizon, State, CalcElevation, CalcAzimuth, Magnetic, Skew };
    static QString figureName(const QString &satellite, Figure figure);

    void showFix(bool stale);
    void showHeading();
    void showAngles(bool stale);
    void showOrbits(bool stale);
    void buildRows();
    void readSeparator();
    QString whereNow(std::size_t index, double moment);

    std::unique_ptr<Ui::TrackingWindow> ui;
    Link &link_;
    LivePointing &pointing_;
    std::vector<Row> rows_;
    // Where each satellite's elements put it, and its day's latitude swing,
    // worked out anew after a minute of the moment shown or for other
    // elements.
    struct Whereabouts {
        int catalogueNumber = 0;
        double epoch = 0;
        double at = 0;
        std::optional<pointing::SubSatelliteDay> day;
    };
    std::vector<std::optional<Whereabouts>> whereabouts_;
    std::string separator_;
    QTimer ticker_;  // ages and staleness move on without new data
    QTimer pending_;  // a refresh for a new fix, held back after the last one
    QElapsedTimer lastRefresh_;
    static constexpr int refreshGapMs = 250;
};

// Sets a figure's text and its accessible name, which tells what the figure
// is, its value and whether it is stale.
void setFigure(QLabel *label, const QString &text, const QString &what, bool stale = false);

} // namespace navigation
