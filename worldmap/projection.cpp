#include "worldmap/projection.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace worldmap {

ViewBox worldView(double centreLongitude)
{
    const double centre = normalisedLongitude(centreLongitude);
    return {centre - 180.0, centre + 180.0, -90.0, 90.0};
}

ViewBox zoomTo(std::span<const LonLat> points, double margin, double minimumSize)
{
    if (points.empty())
        return worldView();

    // The shortest arc that holds every meridian: the circle less its
    // largest gap between neighbouring meridians.
    std::vector<double> meridians;
    meridians.reserve(points.size());
    double south = 90.0, north = -90.0;
    for (const LonLat &p : points) {
        meridians.push_back(std::remainder(p.lon, 360.0) + 180.0);  // 0..360
        south = std::min(south, p.lat);
        north = std::max(north, p.lat);
    }
    std::sort(meridians.begin(), meridians.end());
    double gap = meridians.front() + 360.0 - meridians.back(), west = meridians.front();
    for (std::size_t i = 1; i < meridians.size(); ++i) {
        if (meridians[i] - meridians[i - 1] > gap) {
            gap = meridians[i] - meridians[i - 1];
            west = meridians[i];
        }
    }
    ViewBox box{west - 180.0 - margin, west - 180.0 + (360.0 - gap) + margin, south - margin, north + margin};
    if (box.width() < minimumSize) {
        const double centre = box.centreLongitude();
        box.west = centre - minimumSize / 2.0;
        box.east = centre + minimumSize / 2.0;
    }
    if (box.height() < minimumSize) {
        const double centre = box.centreLatitude();
        box.south = centre - minimumSize / 2.0;
        box.north = centre + minimumSize / 2.0;
    }
    return limited(box, minimumSize);
}

ViewBox limited(const ViewBox &box, double minimumSize)
{
    const double width = std::clamp(box.width(), minimumSize, 360.0);
    const double height = std::clamp(box.height(), minimumSize, 180.0);
    const double centreLatitude = std::clamp(box.centreLatitude(), -90.0 + height / 2.0, 90.0 - height / 2.0);
    double west = box.centreLongitude() - width / 2.0;
    west -= 360.0 * std::floor((west + 180.0) / 360.0);
    return {west, west + width, centreLatitude - height / 2.0, centreLatitude + height / 2.0};
}

ViewBox zoomedAbout(const ViewBox &box, LonLat anchor, double factor)
{
    const double lon = anchor.lon, lat = anchor.lat;
    const ViewBox zoomed{lon + (box.west - lon) * factor, lon + (box.east - lon) * factor,
                         lat + (box.south - lat) * factor, lat + (box.north - lat) * factor};
    return limited(zoomed);
}

ViewBox panned(const ViewBox &box, double east, double north)
{
    return limited({box.west + east, box.east + east, box.south + north, box.north + north});
}

Projection::Projection(const ViewBox &box, double width, double height)
    : width_(std::max(width, 1.0)), height_(std::max(height, 1.0))
{
    const double boxWidth = std::max(box.width(), 1e-9), boxHeight = std::max(box.height(), 1e-9);
    scale_ = std::min(width_ / boxWidth, height_ / boxHeight);
    const double halfWidth = width_ / scale_ / 2.0, halfHeight = height_ / scale_ / 2.0;
    // Nothing beyond a pole where the picture can show the box without it.
    const double centreLatitude =
        halfHeight >= 90.0 ? 0.0 : std::clamp(box.centreLatitude(), -90.0 + halfHeight, 90.0 - halfHeight);
    visible_ = {box.centreLongitude() - halfWidth, box.centreLongitude() + halfWidth, centreLatitude - halfHeight,
                centreLatitude + halfHeight};
}

PixelPoint Projection::toPixel(LonLat point) const
{
    return {(point.lon - visible_.west) * scale_, (visible_.north - point.lat) * scale_};
}

LonLat Projection::toLonLat(PixelPoint pixel) const
{
    return {visible_.west + pixel.x / scale_, visible_.north - pixel.y / scale_};
}

} // namespace worldmap
