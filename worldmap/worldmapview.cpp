#include "worldmap/worldmapview.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>
#include <QWheelEvent>

#include <cmath>

namespace worldmap {

namespace {

constexpr double kWheelStep = 0.8;  // the view's size after one notch of the wheel
constexpr double kKeyStep = 0.2;    // of the view's size, for an arrow key

std::vector<LonLat> routePoints(const MapData &data)
{
    std::vector<LonLat> points;
    for (const MapRoute &route : data.routes)
        points.insert(points.end(), route.points.begin(), route.points.end());
    if (points.empty() && data.ship)
        points.push_back(*data.ship);
    return points;
}

} // namespace

WorldMapView::WorldMapView(QWidget *parent) : QWidget(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setAccessibleName(tr("Mapa świata"));
    describe();
}

void WorldMapView::setMapData(MapData data)
{
    const bool newView = !(data.view == data_.view);
    data_ = std::move(data);
    describe();
    update();
    if (newView)
        emit viewChanged();
}

void WorldMapView::setView(const ViewBox &view)
{
    if (view == data_.view)
        return;
    data_.view = view;
    describe();
    update();
    emit viewChanged();
}

void WorldMapView::zoomToRoute() { setView(zoomTo(routePoints(data_))); }

Projection WorldMapView::projection() const { return Projection(data_.view, width(), height()); }

QSize WorldMapView::sizeHint() const { return {720, 480}; }

QSize WorldMapView::minimumSizeHint() const { return {180, 120}; }

void WorldMapView::describe()
{
    QString text = describeMap(data_);
    const MapLabels labels = painter_.labels(size(), data_);
    QStringList left;
    for (const std::size_t i : labels.unlabelledSatellites)
        left << data_.satellites[i].name;
    for (const std::size_t i : labels.unlabelledMarkers)
        left << data_.markers[i].label;
    if (!left.isEmpty())
        text += u' ' + tr("Bez podpisu na mapie (zabrakło miejsca): %1.").arg(left.join(QStringLiteral("; ")));
    setAccessibleDescription(text);
}

void WorldMapView::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        setAccessibleName(tr("Mapa świata"));
        describe();
        update();
    }
    QWidget::changeEvent(event);
}

void WorldMapView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    describe();
}

bool WorldMapView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const LonLat at =
            projection().toLonLat({static_cast<double>(help->pos().x()), static_cast<double>(help->pos().y())});
        if (std::abs(at.lat) <= 90.0)
            QToolTip::showText(help->globalPos(), positionText(at), this);
        else
            QToolTip::hideText();
        return true;
    }
    return QWidget::event(event);
}

void WorldMapView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter_.paint(painter, rect(), data_);
}

void WorldMapView::wheelEvent(QWheelEvent *event)
{
    const double notches = event->angleDelta().y() / 120.0;
    if (notches == 0.0) {
        event->ignore();
        return;
    }
    const Projection now = projection();
    const LonLat anchor = now.toLonLat({event->position().x(), event->position().y()});
    setView(zoomedAbout(now.visible(), anchor, std::pow(kWheelStep, notches)));
    event->accept();
}

void WorldMapView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    dragFrom_ = event->position();
    dragView_ = projection().visible();
    setCursor(Qt::ClosedHandCursor);
}

void WorldMapView::mouseMoveEvent(QMouseEvent *event)
{
    if (!dragFrom_) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    const double scale = projection().pixelsPerDegree();
    const QPointF moved = event->position() - *dragFrom_;
    setView(panned(dragView_, -moved.x() / scale, moved.y() / scale));
}

void WorldMapView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton || !dragFrom_) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    dragFrom_.reset();
    unsetCursor();
}

void WorldMapView::keyPressEvent(QKeyEvent *event)
{
    const ViewBox visible = projection().visible();
    const LonLat centre{visible.centreLongitude(), visible.centreLatitude()};
    switch (event->key()) {
    case Qt::Key_Plus:
    case Qt::Key_Equal: setView(zoomedAbout(visible, centre, kWheelStep)); break;
    case Qt::Key_Minus: setView(zoomedAbout(visible, centre, 1.0 / kWheelStep)); break;
    case Qt::Key_Left: setView(panned(visible, -kKeyStep * visible.width(), 0.0)); break;
    case Qt::Key_Right: setView(panned(visible, kKeyStep * visible.width(), 0.0)); break;
    case Qt::Key_Up: setView(panned(visible, 0.0, kKeyStep * visible.height())); break;
    case Qt::Key_Down: setView(panned(visible, 0.0, -kKeyStep * visible.height())); break;
    case Qt::Key_Home: zoomToRoute(); break;
    default: QWidget::keyPressEvent(event); return;
    }
    event->accept();
}

} // namespace worldmap
