/*
 * Lays a finished voyage plan out on one page and turns that page into PDF bytes. planPdf prepares
 * the writer and a scaled painter, then hands over to paintPlanPage, which does the layout on
 * whatever painter it is given. Heading lines push a running position down from the top, and the
 * map, events and timeline share the height that is left. Wrapped text reports the height it took,
 * so what follows can be placed below it.
 */
#include "voyage/planpage.h"

#include "voyage/plantexts.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QTextLayout>

#include <cmath>

namespace voyage {

namespace {

// The size is in the painter's units, so it grows with the painter's scale. It is rounded to a
// whole number, halves upwards: 8.5 gives 9, 9.5 gives 10 and 10.5 gives 11.
QFont pageFont(double pixelSize, bool bold = false)
{
    QFont font;
    font.setPixelSize(int(std::lround(pixelSize)));
    font.setBold(bold);
    return font;
}

// Draws `text` wrapped into the width from `top` down; the height it took,
// or nothing when it does not fit above `bottom` (then nothing is drawn).
std::optional<double> drawWrapped(QPainter &painter, const QString &text, double left, double top, double width,
                                  double bottom, double indent = 0)
{
    // Lines are broken with the painter's current font, so a caller sets the font before calling.
    QTextLayout layout(text, painter.font(), painter.device());
    layout.beginLayout();
    double height = 0;
    for (int i = 0;; ++i) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        // Lines after the first are shifted by the indent and narrowed by the same amount, which
        // keeps their right edge in place.
        const double shift = i == 0 ? 0 : indent;
        line.setLineWidth(width - shift);
        line.setPosition(QPointF(shift, height));
        height += line.height();
    }
    layout.endLayout();
    // The whole height is known before anything is painted, so a text is drawn complete or not at
    // all.
    if (top + height > bottom)
        return std::nullopt;
    layout.draw(&painter, QPointF(left, top));
    return height;
}

// Leaves its grey pen on the painter, so text drawn afterwards needs its colour set again.
void frame(QPainter &painter, const QRectF &area)
{
    painter.setPen(QPen(QColor(0x80, 0x80, 0x80), 0.75));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(area);
}

} // namespace

void paintPlanPage(QPainter &painter, const QRectF &page, const VoyagePlan &plan, const worldmap::MapData &map,
                   const Timeline &timeline, const QString &separator)
{
    painter.save();
    const double gap = 8;
    double y = page.top();

    painter.setPen(Qt::black);
    painter.setFont(pageFont(17, true));
    const QString name = routeName(plan.timed.route);
    y += drawWrapped(painter, QCoreApplication::translate("PlanPage", "Plan podróży: %1").arg(name), page.left(), y,
                     page.width(), page.bottom())
             .value_or(0);
    painter.setFont(pageFont(9.5));
    for (const QString &line :
         {routeText(plan.timed, plan.departure, plan.ahead.stepMinutes, separator),
          installationText(plan.ahead.installation, separator), summaryText(plan.ahead, separator)}) {
        // A line that does not fit is skipped and takes no space; a later, shorter one may still
        // be drawn.
        if (const auto height = drawWrapped(painter, line, page.left(), y + 2, page.width(), page.bottom()))
            y += 2 + *height;
    }
    y += gap;

    // The map and the events above, the timeline across the bottom.
    const double rest = page.bottom() - y;
    // With 600 units left, the map and events get 348, the gap 8 and the timeline 244.
    const double topHeight = std::floor(rest * 0.58);
    const QRectF mapArea(page.left(), y, std::floor(page.width() * 0.6), topHeight);
    const QRectF eventsArea(mapArea.right() + gap, y, page.right() - mapArea.right() - gap, topHeight);
    const QRectF timelineArea(page.left(), mapArea.bottom() + gap, page.width(),
                              page.bottom() - mapArea.bottom() - gap);

    worldmap::paintMap(painter, mapArea, map);
    // Drawn after the picture, so that the picture does not cover the border.
    frame(painter, mapArea);
    paintTimeline(painter, timelineArea, timeline);
    frame(painter, timelineArea);

    // The events, as many as the column holds.
    painter.setPen(Qt::black);
    painter.setFont(pageFont(10.5, true));
    double at = eventsArea.top();
    const QString title = QCoreApplication::translate("PlanPage", "Zdarzenia");
    at += drawWrapped(painter, title, eventsArea.left(), at, eventsArea.width(), page.bottom()).value_or(0) + 3;
    painter.setFont(pageFont(8.5));
    const QFontMetricsF metrics(painter.font(), painter.device());
    const std::vector<AheadEvent> &events = plan.ahead.events;
    if (events.empty())
        drawWrapped(painter, QCoreApplication::translate("PlanPage", "Brak zdarzeń: cały czas ten sam satelita."),
                    eventsArea.left(), at, eventsArea.width(), eventsArea.bottom());
    // Every event but the last must leave this much of the column free; the last needs no such
    // line after it and may run to the bottom.
    const double reserve = 2 * metrics.lineSpacing();  // for the line that says how many are left out
    for (std::size_t i = 0; i < events.size(); ++i) {
        // An event holds only the index of its sample; time and position are looked up there, so
        // the events and samples must come from the same look-ahead.
        const Sample &where = plan.ahead.samples[events[i].sample].where;
        const QString text =
            QStringLiteral("%1  %2  %3")
                .arg(utcMinuteText(where.time), worldmap::positionText({where.longitude, where.latitude}),
                     eventText(plan.ahead, events[i]));
        const bool last = i + 1 == events.size();
        const auto height = drawWrapped(painter, text, eventsArea.left(), at, eventsArea.width(),
                                        eventsArea.bottom() - (last ? 0 : reserve), 12);
        // The first event that does not fit ends the list, even if a later one is shorter, so the
        // order has no holes. With 12 events and i at 9, 3 are reported as left out.
        if (!height) {
            const std::size_t left = events.size() - i;
            drawWrapped(painter,
                        counted(left,
                                QCoreApplication::translate("PlanPage",
                                                            "… i jeszcze %1 zdarzenie (wszystkie w oknie programu)"),
                                QCoreApplication::translate("PlanPage",
                                                            "… i jeszcze %1 zdarzenia (wszystkie w oknie programu)"),
                                QCoreApplication::translate("PlanPage",
                                                            "… i jeszcze %1 zdarzeń (wszystkie w oknie programu)"))
                            .arg(countText(left)),
                        eventsArea.left(), at, eventsArea.width(), eventsArea.bottom());
            break;
        }
        at += *height + 2;
    }
    painter.restore();
}

QByteArray planPdf(const VoyagePlan &plan, const worldmap::MapData &map, const Timeline &timeline,
                   const QString &separator)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        // The inner block destroys the painter and then the writer before the bytes are returned,
        // while the buffer they write to still exists.
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                                         QPageLayout::Millimeter));
        writer.setResolution(300);
        writer.setCreator(QStringLiteral("INMARSAT B"));
        writer.setTitle(QCoreApplication::translate("PlanPage", "Plan podróży: %1")
                            .arg(QString::fromStdString(plan.timed.route.name)));
        QPainter painter;
        // Returns a fresh empty array, not whatever the buffer may hold by then.
        if (!painter.begin(&writer))
            return {};
        // A unit of a ninety-sixth of an inch, as on the screen: the pictures'
        // lines and letters keep their proportions.
        const double scale = writer.resolution() / 96.0;
        painter.scale(scale, scale);
        // Dividing the writer's size by the scale makes the page fill the area inside the margins:
        // at 300 dots an inch the scale is 3.125, and 277 by 190 mm becomes about 1047 by 718
        // units.
        paintPlanPage(painter, QRectF(0, 0, writer.width() / scale, writer.height() / scale), plan, map, timeline,
                      separator);
        painter.end();
    }
    return bytes;
}

} // namespace voyage
