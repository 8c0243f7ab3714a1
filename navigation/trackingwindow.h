// "Śledzenie satelitów": the ship's position and true heading from its
// navigation data and, for each of the four satellites, the true elevation
// and azimuth, the bearing from the bow, whether it is above the horizon,
// and the calculator's own figures for the same position. Updated on every
// fix; stale data is said to be stale in words.
#pragma once

#include "platform/form.h"

#include <QTimer>

#include <memory>

namespace Ui {
class TrackingWindow;
}
class QLabel;

namespace navigation {

class Link;

class TrackingWindow final : public platform::Form {
    Q_OBJECT
public:
    explicit TrackingWindow(Link &link, QWidget *parent = nullptr);
    ~TrackingWindow() override;

    // Shows what the link holds now.
    void refresh();

signals:
    // "Połączenie NMEA…" was clicked.
    void connectionRequested();

protected:
    void showEvent(QShowEvent *event) override;
    void hideEvent(QHideEvent *event) override;

private:
    void showFix(bool stale);
    void showHeading();
    void showAngles(bool stale);

    std::unique_ptr<Ui::TrackingWindow> ui;
    Link &link_;
    QTimer ticker_;  // ages and staleness move on without new data
};

// Sets a figure's text and its accessible name, which tells what the figure
// is, its value and whether it is stale.
void setFigure(QLabel *label, const QString &text, const QString &what, bool stale = false);

} // namespace navigation
