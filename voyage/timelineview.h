// The timeline of voyage/timeline.h in a window: a repaint draws the kept
// picture and "teraz"; the mouse shows a line at the time it points at and,
// held still, the figures at that time as a tooltip; the accessible
// description says what the picture shows. All in the windows' language,
// anew when it changes.
#pragma once

#include "voyage/timeline.h"

#include <QWidget>

#include <functional>
#include <optional>

namespace voyage {

class TimelineView final : public QWidget {
    Q_OBJECT
public:
    explicit TimelineView(QWidget *parent = nullptr);

    // What the picture shows, all of it anew.
    void setTimeline(Timeline timeline);
    const Timeline &timeline() const { return timeline_; }
    // The time or the distance run along the bottom.
    void setAxis(TimelineAxis axis);
    // Where the ship is now, or nothing when it is not on the route.
    void setNow(std::optional<TimelineNow> now);
    // The tooltip's text for the sample under the mouse.
    void setHoverText(std::function<QString(std::size_t sample)> text) { hoverText_ = std::move(text); }

    // The sample under that point of the widget, if any.
    std::optional<std::size_t> sampleAt(QPoint point) const;

    QSize sizeHint() const override { return {720, 240}; }
    QSize minimumSizeHint() const override { return {360, 150}; }

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void putTextsInLanguage();
    void describe();
    void showHover(QPoint at, QPoint global);

    Timeline timeline_;
    TimelinePainter painter_;
    std::function<QString(std::size_t)> hoverText_;
    std::optional<double> cursor_;  // the x of the mouse over the plot
};

} // namespace voyage
