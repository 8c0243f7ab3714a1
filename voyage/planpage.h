// The voyage plan on one page, for a PDF: the title and the route, the
// summary, the map, the events and the timeline, painted with the same
// pictures as the window shows, in the windows' language.
#pragma once

#include "voyage/timeline.h"
#include "voyage/voyageplan.h"
#include "worldmap/mappicture.h"

#include <QByteArray>
#include <QString>

class QPainter;

namespace voyage {

// The page in `page`, in units of a ninety-sixth of an inch (the painter
// scaled so, e.g. for a PDF writer of any resolution).
void paintPlanPage(QPainter &painter, const QRectF &page, const VoyagePlan &plan, const worldmap::MapData &map,
                   const Timeline &timeline, const QString &separator);

// The page as a PDF of one A4 page, landscape; empty if it could not be
// made.
QByteArray planPdf(const VoyagePlan &plan, const worldmap::MapData &map, const Timeline &timeline,
                   const QString &separator);

} // namespace voyage
