// A world map in a window: the picture of worldmap/mappicture.h, zoomed to
// the route, with the mouse wheel and the keys (+, −, arrows, Home) to zoom
// and move, dragging to move, and the position under the mouse as a tooltip.
#pragma once

#include "worldmap/mappicture.h"

#include <QWidget>

#include <optional>

namespace worldmap {

class WorldMapView : public QWidget {
    Q_OBJECT

public:
    explicit WorldMapView(QWidget *parent = nullptr);

    // What the map shows, data.view included.
    void setMapData(MapData data);
    const MapData &mapData() const { return data_; }

    void setView(const ViewBox &view);
    const ViewBox &view() const { return data_.view; }

    // The routes with a margin around them (the ship's position where there
    // is no route; the whole world where there is neither).
    void zoomToRoute();

    // The picture's projection at the widget's size.
    Projection projection() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

signals:
    // The view box changed: by the user, setView, zoomToRoute or setMapData.
    void viewChanged();

protected:
    bool event(QEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    // describeMap, and the labels that found no room at the view's size.
    void describe();

    MapData data_;
    MapPainter painter_;
    std::optional<QPointF> dragFrom_;
    ViewBox dragView_;
};

} // namespace worldmap
