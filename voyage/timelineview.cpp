/*
 * Holds one timeline with its painter and turns Qt's events into repaints, tooltips and accessible
 * text. New data, another axis or another language makes the painter drop its kept image, while a
 * new place of the ship only needs a repaint, as "teraz" is drawn apart from that image. The mouse
 * goes through sampleAt(), which decides both whether the cursor line shows and which sample the
 * tooltip describes.
 */
#include "voyage/timelineview.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

namespace voyage {

TimelineView::TimelineView(QWidget *parent) : QWidget(parent)
{
    // Qt then skips erasing the background, so paintEvent() has to cover the whole widget.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without this Qt reports moves only while a button is held.
    setMouseTracking(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    putTextsInLanguage();
}

// The name and the description, and the picture's labels at its next paint.
void TimelineView::putTextsInLanguage()
{
    setAccessibleName(tr("Wykres elewacji satelitów"));
    describe();
}

void TimelineView::setTimeline(Timeline timeline)
{
    timeline_ = std::move(timeline);
    painter_.forget();
    describe();
    update();
}

void TimelineView::setAxis(TimelineAxis axis)
{
    if (axis == timeline_.axis)
        return;
    timeline_.axis = axis;
    painter_.forget();
    describe();
    update();
}

void TimelineView::setNow(std::optional<TimelineNow> now)
{
    // Two absent values count as equal; the fields are read only when both are present.
    const bool same = now.has_value() == timeline_.now.has_value() &&
        (!now || (now->time == timeline_.now->time && now->distanceNm == timeline_.now->distanceNm));
    if (same)
        return;
    timeline_.now = now;
    describe();
    update();
}

std::optional<std::size_t> TimelineView::sampleAt(QPoint point) const
{
    // Half a pixel is added to reach the pixel's centre, the same x that mouseMoveEvent() keeps
    // for the line.
    return TimelineGeometry(timeline_, size()).sampleAt(point.x() + 0.5);
}

void TimelineView::describe() { setAccessibleDescription(describeTimeline(timeline_)); }

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter_.paint(painter, rect(), timeline_);
    if (cursor_)
        paintTimelineCursor(painter, rect(), timeline_, *cursor_);
}

void TimelineView::showHover(QPoint at, QPoint global)
{
    const std::optional<std::size_t> sample = sampleAt(at);
    if (sample && hoverText_)
        QToolTip::showText(global, hoverText_(*sample), this);
    else
        QToolTip::hideText();
}

void TimelineView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // The kept image has labels in the previous language painted into it.
        painter_.forget();
        putTextsInLanguage();
        update();
    }
    QWidget::changeEvent(event);
}

bool TimelineView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        showHover(help->pos(), help->globalPos());
        return true;
    }
    return QWidget::event(event);
}

void TimelineView::mouseMoveEvent(QMouseEvent *event)
{
    const QPoint at = event->position().toPoint();
    const std::optional<double> cursor = sampleAt(at) ? std::optional<double>(at.x() + 0.5) : std::nullopt;
    // Moves that leave the line where it is cause no repaint.
    if (cursor != cursor_) {
        cursor_ = cursor;
        update();
    }
    if (QToolTip::isVisible())  // the figures follow the mouse once shown
        showHover(at, event->globalPosition().toPoint());
    QWidget::mouseMoveEvent(event);
}

void TimelineView::leaveEvent(QEvent *event)
{
    if (cursor_) {
        cursor_.reset();
        update();
    }
    QWidget::leaveEvent(event);
}

} // namespace voyage
