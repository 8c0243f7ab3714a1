// worldmap-demo: the world map widget with a sample voyage, for looking at
// it and for its screenshot; not installed.
//
//   worldmap-demo                    a window
//   worldmap-demo --save FILE [W H [CENTRE]]
//                                    the picture alone, W × H pixels (1200 × 800), as PNG;
//                                    with CENTRE the whole world centred on that longitude
#include "worldmap/worldmapview.h"

#include "worldmapvoyage.h"

#include <QApplication>
#include <QImage>
#include <QPainter>

#include <cstdio>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    const QStringList arguments = app.arguments();
    worldmap::MapData data = voyagefixture::map(43200);

    if (arguments.size() >= 3 && arguments[1] == QStringLiteral("--save")) {
        const int width = arguments.size() >= 5 ? arguments[3].toInt() : 1200;
        const int height = arguments.size() >= 5 ? arguments[4].toInt() : 800;
        if (arguments.size() >= 6)
            data.view = worldmap::worldView(arguments[5].toDouble());
        QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
        QPainter painter(&image);
        worldmap::paintMap(painter, image.rect(), data);
        painter.end();
        std::printf("%s\n", qPrintable(worldmap::describeMap(data)));
        return image.save(arguments[2]) ? 0 : 1;
    }

    worldmap::WorldMapView view;
    view.setWindowTitle(QStringLiteral("Mapa świata"));
    view.setMapData(std::move(data));
    view.resize(1120, 740);
    view.show();
    return app.exec();
}
