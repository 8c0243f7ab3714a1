// Draws every picture the program uses and writes them as PNG files, and the
// icon's sizes once more as one Windows icon file (icon.ico) for the .exe.
//
//   artwork <output-folder>
//
// All artwork is painted here from code, so it can be regenerated and
// tweaked at any time.

#include <QBuffer>
#include <QByteArray>
#include <QColor>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPainterPathStroker>
#include <QPolygonF>
#include <QRadialGradient>
#include <QSaveFile>
#include <QString>
#include <QStringList>
#include <QTextStream>
#include <QTransform>

#include <algorithm>
#include <array>
#include <climits>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

// ---------------------------------------------------------------------------
// Shared helpers
// ---------------------------------------------------------------------------

QImage transparentImage(int width, int height)
{
    // A new QImage holds uninitialised pixels, so the fill is needed before anything is painted
    // over them.
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

// The width is in the painter's current units, not device pixels, so a pen used under a scale or
// the plan projection is scaled or foreshortened with the shape. Joins are always round; only the
// cap can be chosen.
QPen pen(const QColor &colour, qreal width, Qt::PenCapStyle cap = Qt::RoundCap)
{
    return QPen(colour, width, Qt::SolidLine, cap, Qt::RoundJoin);
}

// Gives a at t = 0 and b at t = 1; t is not clamped, so values outside that range extend past the
// end points.
QPointF lerp(QPointF a, QPointF b, qreal t)
{
    return a + (b - a) * t;
}

// Outline of a stroked centre line, as a closed shape that can be filled.
QPainterPath strokeShape(const QPainterPath &centreLine, qreal width)
{
    QPainterPathStroker stroker;
    stroker.setWidth(width);
    stroker.setCapStyle(Qt::RoundCap);
    stroker.setJoinStyle(Qt::RoundJoin);
    // simplified() merges overlapping parts into one outline. Without it, a pen drawn around the
    // result would also trace the edges inside the shape, for example where two strokes cross.
    return stroker.createStroke(centreLine).simplified();
}

// Separable box blur (three passes approximate a Gaussian).
QImage blurred(const QImage &source, int radius)
{
    // Averaging is done on premultiplied channels, so fully transparent pixels add no colour of
    // their own and the soft edges don't darken or tint.
    QImage image = source.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const int w = image.width();
    const int h = image.height();
    // Number of pixels in the window: the pixel itself and radius neighbours on each side, so
    // radius 3 averages 7 pixels.
    const int span = 2 * radius + 1;
    std::vector<std::array<int, 4>> line;

    // Blurs all rows or all columns in place. The running sum makes the cost per pixel independent
    // of the radius.
    auto pass = [&](bool horizontal) {
        const int length = horizontal ? w : h;
        const int count = horizontal ? h : w;
        line.resize(static_cast<size_t>(length));
        for (int n = 0; n < count; ++n) {
            // Addresses pixel i of line n for either direction, so the same loop serves rows and
            // columns.
            auto at = [&](int i) -> QRgb & {
                const int x = horizontal ? i : n;
                const int y = horizontal ? n : i;
                return reinterpret_cast<QRgb *>(image.scanLine(y))[x];
            };
            // The line is copied first because the results overwrite the image while the window
            // still needs the unblurred values behind it.
            for (int i = 0; i < length; ++i) {
                const QRgb p = at(i);
                line[static_cast<size_t>(i)] = {qRed(p), qGreen(p), qBlue(p), qAlpha(p)};
            }
            std::array<int, 4> sum{};
            auto sample = [&](int i) -> const std::array<int, 4> & {
                // Indexes beyond either end repeat the edge pixel, so the window always holds span
                // samples and the divisor stays constant.
                return line[static_cast<size_t>(std::clamp(i, 0, length - 1))];
            };
            // Fills the window centred on pixel 0. With radius 3 it covers -3 to 3, so the edge
            // pixel is counted four times.
            for (int i = -radius; i <= radius; ++i)
                for (int c = 0; c < 4; ++c)
                    sum[static_cast<size_t>(c)] += sample(i)[static_cast<size_t>(c)];
            for (int i = 0; i < length; ++i) {
                // Integer division rounds down, and every channel is rounded the same way, so no
                // colour channel can come out larger than alpha, as the premultiplied format
                // requires.
                at(i) = qRgba(sum[0] / span, sum[1] / span, sum[2] / span, sum[3] / span);
                for (int c = 0; c < 4; ++c) {
                    const auto k = static_cast<size_t>(c);
                    // Slides the window one pixel on: the sample entering on the right is added
                    // and the one leaving on the left is subtracted. This must follow the write,
                    // which uses the window centred on i.
                    sum[k] += sample(i + radius + 1)[k] - sample(i - radius)[k];
                }
            }
        }
    };
    for (int repeat = 0; repeat < 3; ++repeat) {
        pass(true);
        pass(false);
    }
    return image;
}

// A coiled cord following a centre line: loops advance along the line while
// swinging from side to side, which reads as a helix seen from the side.
void paintCoiledCord(QPainter &p, const QPainterPath &centreLine, qreal radius, qreal pitch,
                     const QColor &colour, const QColor &highlight)
{
    // Walks the line in small equal lengths and offsets each point by a circle flattened along the
    // line. The caller's painter supplies the coordinates, and its pen and brush are left changed.
    const qreal length = centreLine.length();
    // About six points per unit of length, so a pitch of 4 gets roughly 24 points per loop. The
    // minimum of 2 keeps the division below valid for an empty or very short line.
    const int steps = std::max(2, static_cast<int>(length * 6));
    QPainterPath coil;
    for (int i = 0; i <= steps; ++i) {
        const qreal s = length * i / steps;
        // On curves the path's percentage does not grow evenly with length, so each length is
        // converted first; otherwise the loops would bunch up and stretch.
        const qreal percent = centreLine.percentAtLength(s);
        const QPointF base = centreLine.pointAtPercent(percent);
        // Qt measures path angles counter-clockwise in degrees while y grows downwards, hence the
        // negated sign before converting to radians.
        const qreal angle = -centreLine.angleAtPercent(percent) * std::numbers::pi / 180.0;
        const QPointF tangent(std::cos(angle), std::sin(angle));
        const QPointF normal(-tangent.y(), tangent.x());
        // One full turn for every pitch units travelled along the line.
        const qreal phase = 2 * std::numbers::pi * s / pitch;
        // Fade the loops in and out at both ends, where the cord is plugged.
        const qreal ends = std::clamp(std::min(s, length - s) / (2 * pitch), 0.0, 1.0);
        // At s = 0 and s = length the factor is 0, so the coil starts and ends exactly on the
        // centre line; with pitch 4 it reaches full size after 8 units. The swing along the
        // tangent makes real loops: with radius 3.4 it runs back at up to 2.72 * 2 * pi / 4, about
        // 4.3 units per unit advanced, so the line crosses itself.
        const QPointF point = base + normal * (radius * ends * std::sin(phase))
                              + tangent * (radius * 0.8 * ends * std::cos(phase));
        if (i == 0)
            coil.moveTo(point);
        else
            coil.lineTo(point);
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(pen(colour, 1.6));
    p.drawPath(coil);
    p.setPen(pen(highlight, 0.6));
    // A thinner copy moved slightly up and left reads as light falling on the cord's upper side.
    p.drawPath(coil.translated(-0.35, -0.45));
}

bool savePng(const QImage &image, const QDir &folder, const QString &name)
{
    // Failure is reported here with the full path, so callers only need to carry the result into
    // the exit code.
    const QString path = folder.filePath(name);
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%dx%d)\n", qPrintable(path), image.width(), image.height());
    return true;
}

// A Windows icon file holding the given images (each at most 256 x 256): the
// largest as PNG, as Windows expects it for 256 x 256, the others as 32-bit
// bitmaps with their alpha channel, which every version of Windows reads.
// The format: a 6-byte header, a 16-byte entry for each image, then the
// images; all numbers little-endian.
bool saveIco(const std::vector<QImage> &images, const QDir &folder, const QString &name)
{
    QByteArray data;
    // Appends the low byte first whatever the byte order of the machine running the tool. Both
    // helpers always write to data, which the bitmap branch below relies on.
    const auto put16 = [&data](int value) {
        data.append(char(value & 0xff)).append(char((value >> 8) & 0xff));
    };
    const auto put32 = [&data, &put16](quint32 value) {
        put16(int(value & 0xffff));
        put16(int(value >> 16));
    };

    std::vector<QByteArray> bodies;
    // All images are encoded before the header is written, because each directory entry needs its
    // image's byte size and offset.
    for (const QImage &source : images) {
        const QImage image = source.convertToFormat(QImage::Format_ARGB32);
        QByteArray body;
        if (image.width() >= 256) {
            QBuffer buffer(&body);
            buffer.open(QIODevice::WriteOnly);
            image.save(&buffer, "PNG");
        } else {
            // Exchanges the buffers so that put16 and put32, which append to data, fill this
            // image's body instead. The matching swap at the end of the branch must stay, or the
            // header would land in the wrong buffer.
            std::swap(data, body);
            const int w = image.width(), h = image.height();
            // Mask rows hold one bit per pixel and are padded to whole 32-bit units: 16 pixels
            // take (47 / 32) * 4 = 4 bytes, 48 pixels take (79 / 32) * 4 = 8.
            const int maskRow = ((w + 31) / 32) * 4;
            put32(40);                     // BITMAPINFOHEADER
            put32(quint32(w));
            put32(quint32(2 * h));         // the colours and the mask below them
            put16(1);                      // planes
            put16(32);                     // bits per pixel
            put32(0);                      // BI_RGB
            // Byte size of both pixel parts without the 40-byte header; for 16 x 16 that is 1024
            // bytes of colour plus 64 of mask, 1088 in all.
            put32(quint32(w * h * 4 + maskRow * h));
            put32(0);
            put32(0);
            put32(0);
            put32(0);
            for (int y = h - 1; y >= 0; --y) {  // bottom-up, B G R A
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                // A QRgb is the number 0xAARRGGBB, so writing it low byte first produces the B, G,
                // R, A order.
                for (int x = 0; x < w; ++x)
                    put32(quint32(line[x]));
            }
            for (int y = h - 1; y >= 0; --y) {  // the mask: set where fully transparent
                // The row starts as all zeros, meaning opaque, and the padding bits stay zero. The
                // leftmost pixel is the highest bit of its byte: pixel 10 sets 0x20 in byte 1.
                QByteArray row(maskRow, '\0');
                const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
                for (int x = 0; x < w; ++x)
                    if (qAlpha(line[x]) == 0)
                        row[x / 8] = char(row[x / 8] | (0x80 >> (x % 8)));
                data.append(row);
            }
            // Puts the finished body back and makes data the output buffer again; it is still
            // empty until the header is written.
            std::swap(data, body);
        }
        bodies.push_back(body);
    }

    put16(0);
    put16(1);  // an icon
    put16(int(images.size()));
    // Image data begins right after the directory: with six images the first offset is 6 + 16 * 6
    // = 102.
    quint32 offset = quint32(6 + 16 * images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const QImage &image = images[i];
        // The size fields are single bytes, so 256 does not fit and is written as 0.
        data.append(char(image.width() >= 256 ? 0 : image.width()));  // 0 stands for 256
        data.append(char(image.height() >= 256 ? 0 : image.height()));
        data.append(char(0));  // no palette
        data.append(char(0));
        put16(1);   // planes
        put16(32);  // bits per pixel
        put32(quint32(bodies[i].size()));
        put32(offset);
        // Offsets are running sums, so the bodies have to be appended below in this same order
        // with nothing between them.
        offset += quint32(bodies[i].size());
    }
    for (const QByteArray &body : bodies)
        data.append(body);

    const QString path = folder.filePath(name);
    // QSaveFile writes to a temporary file and replaces the target only on commit, so a failed run
    // leaves an existing icon file as it was.
    QSaveFile file(path);
    // A short write counts as failure too; returning without a commit discards the temporary file.
    if (!file.open(QIODevice::WriteOnly) || file.write(data) != data.size() || !file.commit()) {
        std::fprintf(stderr, "artwork: cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s (%zu sizes)\n", qPrintable(path), images.size());
    return true;
}

// ---------------------------------------------------------------------------
// Program icon: a satellite dish on a lattice mast
// ---------------------------------------------------------------------------

// The icon is designed on a 32 x 32 grid; `pixel` is the size of one grid unit
// in real pixels, used to keep thin lines at least one pixel wide.
qreal atLeast(qreal units, qreal pixels, qreal pixel)
{
    // Dividing by pixel turns real pixels into grid units. For a 16-pixel icon pixel is 0.5, so
    // atLeast(0.5, 0.6, 0.5) gives 1.2 units, which is 0.6 real pixels; at 256 the 0.5 units win
    // and draw 4 pixels wide.
    return std::max(units, pixels / pixel);
}

void paintLatticeMast(QPainter &p, qreal pixel)
{
    const QColor legColour(16, 52, 150);
    const QColor braceColour(40, 110, 220);

    // At small sizes antialiasing would blur the thin bracing into a blue
    // smear, so there the lattice is drawn pixel-exact with fewer, taller
    // sections.
    const bool crisp = pixel < 1.4;
    // Gives 2 sections at size 16, 3 at 32, 4 at 48 and 64, and 5 at 128 and 256.
    const int sections = pixel < 0.75 ? 2 : (crisp ? 3 : (pixel < 2.5 ? 4 : 5));
    // Moves a point to the centre of the real pixel that contains it, so one-pixel lines fill
    // whole pixels. At size 32 the point (14.0, 14.6) becomes (14.5, 14.5).
    auto snap = [&](QPointF point) {
        if (!crisp)
            return point;
        return QPointF((std::floor(point.x() * pixel) + 0.5) / pixel,
                       (std::floor(point.y() * pixel) + 0.5) / pixel);
    };

    const QPointF baseLeft(9.0, 31.0), baseRight(23.0, 31.0);
    const QPointF topLeft(14.0, 14.6), topRight(18.0, 14.6);

    // Heights of the bracing levels shrink towards the top like a real tower.
    std::vector<QPointF> left, right;
    // Each section is 0.8 times as tall as the one below. Dividing by the sum makes the heights
    // add up to 1: three sections give 1 + 0.8 + 0.64 = 2.44 and levels at 0, 0.41, 0.74 and 1.
    qreal total = 0;
    for (int i = 0; i < sections; ++i)
        total += std::pow(0.8, i);
    qreal t = 0;
    // Runs once more than there are sections, since n sections have n + 1 levels; the first is the
    // base and the last the top. left and right therefore stay the same length, which the drawing
    // loop relies on.
    for (int i = 0; i <= sections; ++i) {
        left.push_back(snap(lerp(baseLeft, topLeft, t)));
        right.push_back(snap(lerp(baseRight, topRight, t)));
        t += std::pow(0.8, i) / total;
    }

    // Saved so that the changed antialiasing hint does not carry over to the dish, which is
    // painted next with the same painter.
    p.save();
    p.setRenderHint(QPainter::Antialiasing, !crisp);
    // In crisp mode 1.0 / pixel is exactly one real pixel after the icon's scaling.
    p.setPen(pen(braceColour, crisp ? 1.0 / pixel : 0.7, Qt::FlatCap));
    // Each section gets two crossing diagonals and a bar at its upper level; the base level has no
    // bar.
    for (size_t i = 0; i + 1 < left.size(); ++i) {
        p.drawLine(left[i], right[i + 1]);
        p.drawLine(right[i], left[i + 1]);
        p.drawLine(left[i + 1], right[i + 1]);
    }

    // Legs on top of the bracing; a lighter inner edge gives them volume.
    const qreal legWidth = crisp ? 1.0 / pixel : 1.3;
    p.setPen(pen(legColour, legWidth, crisp ? Qt::SquareCap : Qt::FlatCap));
    p.drawLine(left.front(), left.back());
    p.drawLine(right.front(), right.back());
    // Reached only from size 64 up, where crisp is false, so the unsnapped corner points match the
    // legs drawn above. The 0.35 offsets point inwards on both sides.
    if (pixel >= 2.0) {
        p.setPen(pen(braceColour.lighter(130), legWidth * 0.35, Qt::FlatCap));
        p.drawLine(baseLeft + QPointF(0.35, 0), topLeft + QPointF(0.35, 0));
        p.drawLine(baseRight + QPointF(-0.35, 0), topRight + QPointF(-0.35, 0));
    }
    // Top platform.
    p.setPen(pen(legColour, crisp ? 1.0 / pixel : 1.0, Qt::FlatCap));
    // The platform overhangs each leg by one unit, from x = 13 to x = 19, and goes through snap so
    // that it meets the legs' upper ends in crisp mode.
    p.drawLine(snap(topLeft + QPointF(-1.0, 0)), snap(topRight + QPointF(1.0, 0)));
    p.restore();
}

void paintDish(QPainter &p, qreal pixel)
{
    const QColor rimColour(70, 74, 80);
    const QColor backColour(105, 110, 116);

    // Pedestal from the platform up to the back of the dish.
    p.setPen(pen(rimColour, atLeast(1.6, 1.0, pixel), Qt::FlatCap));
    // Drawn before the bowl, which then covers the upper end, so no join is visible.
    p.drawLine(QPointF(16.0, 15.0), QPointF(14.2, 11.6));

    p.save();
    // The order matters: moving first makes the rotation turn around the dish's centre. The feed
    // at local (0, -7.5) ends up near (17.6, 3.7) on the icon grid.
    p.translate(13.0, 9.6);
    p.rotate(38.0); // Local -y axis is the dish's boresight, pointing up and right.

    const qreal rx = 10.0;
    const qreal faceRy = 3.6;
    const qreal depth = 5.6;

    // Back of the bowl.
    QPainterPath bowl;
    bowl.moveTo(-rx, 0);
    // A cubic with both controls at the same depth reaches three quarters of it: 0.75 * 1.3 * 5.6
    // is about 5.5, close to the intended depth.
    bowl.cubicTo(QPointF(-rx, depth * 1.3), QPointF(rx, depth * 1.3), QPointF(rx, 0));
    bowl.closeSubpath();
    QLinearGradient bowlShade(QPointF(0, 0), QPointF(0, depth));
    bowlShade.setColorAt(0, backColour);
    bowlShade.setColorAt(1, backColour.darker(150));
    p.setBrush(bowlShade);
    p.setPen(pen(rimColour, atLeast(0.5, 0.6, pixel)));
    p.drawPath(bowl);

    // Concave face, lit from the upper left.
    QRadialGradient face(QPointF(-rx * 0.35, -faceRy * 0.3), rx * 1.1);
    face.setColorAt(0, QColor(236, 238, 240));
    face.setColorAt(0.6, QColor(196, 200, 205));
    face.setColorAt(1, QColor(150, 155, 162));
    p.setBrush(face);
    p.setPen(pen(rimColour, atLeast(0.7, 1.5, pixel)));
    // Painted over the bowl so that the ellipse hides the bowl's straight closing edge. The pen
    // width here is at least 1.5 real pixels, which keeps the rim visible in small icons.
    p.drawEllipse(QPointF(0, 0), rx, faceRy);

    // Feed on its arm (with side struts once there is room for them).
    const QPointF feed(0, -7.5);
    // True from size 48 up, where pixel is 1.5; at 16 and 32 only the central arm is drawn.
    if (pixel >= 1.4) {
        p.setPen(pen(rimColour, atLeast(0.35, 0.8, pixel)));
        p.drawLine(QPointF(-rx * 0.8, 0.6), feed);
        p.drawLine(QPointF(rx * 0.8, 0.6), feed);
    }
    p.setPen(pen(rimColour, atLeast(0.8, 1.4, pixel)));
    p.drawLine(QPointF(0, 0), feed);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(50, 52, 58));
    // The box spans y = -9.3 to -6.9 and so covers the arm's end at -7.5. It has to be drawn after
    // the arm.
    p.drawRoundedRect(QRectF(feed.x() - 1.3, feed.y() - 1.8, 2.6, 2.4), 0.6, 0.6);
    p.restore();
}

QImage drawIcon(int size, bool antialiased = true)
{
    QImage image = transparentImage(size, size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, antialiased);
    const qreal pixel = size / 32.0;
    // After this scaling both painters work in grid units; pixel is still passed along so they can
    // choose detail and line widths for the real size. The dish comes second and overlaps the top
    // of the mast.
    p.scale(pixel, pixel);
    paintLatticeMast(p, pixel);
    paintDish(p, pixel);
    p.end();
    return image;
}

// Maps an image onto a fixed 16-entry palette (entry 0 is transparent).
QImage toSixteenColours(const QImage &source)
{
    const QList<QRgb> palette = {
        qRgba(0, 0, 0, 0),    qRgb(0, 0, 0),        qRgb(52, 54, 60),     qRgb(84, 88, 96),
        qRgb(120, 124, 130),  qRgb(160, 164, 170),  qRgb(198, 202, 206),  qRgb(232, 234, 236),
        qRgb(255, 255, 255),  qRgb(10, 30, 100),    qRgb(16, 52, 150),    qRgb(40, 100, 210),
        qRgb(90, 150, 235),   qRgb(150, 195, 245),  qRgb(200, 40, 30),    qRgb(240, 200, 40),
    };
    // The plain, non-premultiplied format gives the true colour of half-transparent edge pixels;
    // premultiplied values would be matched to entries that are too dark.
    const QImage argb = source.convertToFormat(QImage::Format_ARGB32);
    QImage indexed(argb.size(), QImage::Format_Indexed8);
    indexed.setColorTable(palette);
    for (int y = 0; y < argb.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        uchar *out = indexed.scanLine(y);
        for (int x = 0; x < argb.width(); ++x) {
            const QRgb c = in[x];
            // The palette has no partial transparency, so each pixel becomes either fully
            // transparent or fully opaque: alpha 109 is dropped and 110 turns solid.
            if (qAlpha(c) < 110) {
                out[x] = 0;
                continue;
            }
            int best = 1;
            int bestDistance = INT_MAX;
            // The search skips entry 0, so a pixel that passed the alpha test can't become
            // transparent.
            for (int i = 1; i < palette.size(); ++i) {
                const int dr = qRed(c) - qRed(palette[i]);
                const int dg = qGreen(c) - qGreen(palette[i]);
                const int db = qBlue(c) - qBlue(palette[i]);
                // Squared distance with green weighted most and blue least. The largest possible
                // value is 9 * 255 * 255 = 585225, well within an int.
                const int distance = 3 * dr * dr + 4 * dg * dg + 2 * db * db;
                // The strict comparison gives ties to the lower palette index, so the result is
                // repeatable.
                if (distance < bestDistance) {
                    bestDistance = distance;
                    best = i;
                }
            }
            out[x] = static_cast<uchar>(best);
        }
    }
    return indexed;
}

// ---------------------------------------------------------------------------
// Button glyphs (18 x 18)
// ---------------------------------------------------------------------------

constexpr int GlyphSize = 18;

// The three tones of one glyph: light and mid form the fill gradient, whose dark end is derived
// from mid, and outline is the pen colour.
struct GlyphColours
{
    QColor light;
    QColor mid;
    QColor outline;
};

const GlyphColours Green{QColor(120, 220, 90), QColor(30, 150, 40), QColor(10, 80, 20)};
const GlyphColours Red{QColor(250, 110, 90), QColor(210, 30, 25), QColor(110, 10, 10)};
const GlyphColours Blue{QColor(70, 110, 220), QColor(20, 45, 150), QColor(5, 20, 80)};

// Fills a glyph shape with a top-lit gradient and a thin darker outline.
void paintGlyphShape(QPainter &p, const QPainterPath &shape, const GlyphColours &colours)
{
    const QRectF box = shape.boundingRect();
    // The gradient runs between the corners of the shape's own bounding box, so every glyph shows
    // the full range of tones whatever its size or position.
    QLinearGradient fill(box.topLeft(), box.bottomRight());
    fill.setColorAt(0, colours.light);
    fill.setColorAt(0.55, colours.mid);
    fill.setColorAt(1, colours.mid.darker(120));
    p.setBrush(fill);
    // The pen is centred on the shape's edge, so the glyph grows by 0.45 pixels on each side;
    // shapes need that much room inside the canvas.
    p.setPen(pen(colours.outline, 0.9));
    p.drawPath(shape);
}

// Builds a triangle from its tip backwards. direction must be a unit vector, as it scales both the
// length and the half width.
QPainterPath arrowHead(QPointF tip, QPointF direction, qreal length, qreal halfWidth)
{
    const QPointF normal(-direction.y(), direction.x());
    const QPointF base = tip - direction * length;
    QPainterPath head;
    head.moveTo(tip);
    head.lineTo(base + normal * halfWidth);
    head.lineTo(base - normal * halfWidth);
    head.closeSubpath();
    return head;
}

void paintTick(QPainter &p)
{
    QPainterPath line;
    line.moveTo(3.6, 9.4);
    line.lineTo(7.2, 13.2);
    line.lineTo(14.6, 4.2);
    paintGlyphShape(p, strokeShape(line, 3.2), Green);
}

void paintCross(QPainter &p)
{
    QPainterPath line;
    line.moveTo(4.3, 4.3);
    line.lineTo(13.7, 13.7);
    // A second moveTo keeps the two bars as separate strokes; strokeShape then merges them, so no
    // outline shows where they cross.
    line.moveTo(13.7, 4.3);
    line.lineTo(4.3, 13.7);
    paintGlyphShape(p, strokeShape(line, 3.3), Red);
}

void paintRetry(QPainter &p)
{
    const QPointF centre(9.0, 9.0);
    const qreal radius = 5.4;
    QPainterPath shape;
    // Two arcs running clockwise, each ending in an arrowhead that chases
    // the tail of the other one.
    for (const qreal start : {165.0, -15.0}) {
        // Path angles count counter-clockwise, so a negative sweep runs clockwise. The starts are
        // 180 degrees apart, which leaves 58 degrees between one arc's end and the next one's tail
        // for the arrowhead: the first runs from 165 to 43.
        const qreal sweep = -122.0;
        QPainterPath arc;
        // Without arcMoveTo the path would begin at the origin, and arcTo would add a line from
        // there to the arc.
        arc.arcMoveTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start);
        arc.arcTo(QRectF(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius), start, sweep);
        shape = shape.united(strokeShape(arc, 2.1));

        const qreal end = (start + sweep) * std::numbers::pi / 180.0;
        // The sine is negated because y grows downwards in the image.
        const QPointF point = centre + QPointF(std::cos(end), -std::sin(end)) * radius;
        // The unit tangent of the circle in clockwise travel, as arrowHead expects.
        const QPointF direction(std::sin(end), std::cos(end));
        // The tip lies 2.6 beyond the arc's end and the head is 4.2 long, so its base reaches 1.6
        // back over the stroke and the union leaves no gap.
        shape = shape.united(arrowHead(point + direction * 2.6, direction, 4.2, 2.8));
    }
    paintGlyphShape(p, shape.simplified(), Green);
}

void paintHelp(QPainter &p)
{
    QPainterPath hook;
    hook.moveTo(5.6, 6.4);
    hook.cubicTo(5.6, 3.0, 12.4, 2.6, 12.4, 6.0);
    hook.cubicTo(12.4, 8.4, 9.0, 8.6, 9.0, 11.0);
    QPainterPath shape = strokeShape(hook, 3.0);
    QPainterPath dot;
    // The dot's upper edge is at 12.85, just below the hook's rounded end at 12.5, so the union
    // keeps two separate outlines. Sharing one path lets a single gradient span both.
    dot.addEllipse(QPointF(9.0, 14.6), 1.75, 1.75);
    shape = shape.united(dot);
    paintGlyphShape(p, shape.simplified(), Blue);
}

using GlyphPainter = void (*)(QPainter &);

// Every glyph painter gets an empty canvas with antialiasing already on and draws directly in
// pixel coordinates.
QImage drawGlyph(GlyphPainter paint)
{
    QImage image = transparentImage(GlyphSize, GlyphSize);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    paint(p);
    p.end();
    return image;
}

// Greyed, etched form of a glyph for disabled buttons: a flat grey shape
// with a white copy one pixel down and right.
QImage disabledForm(const QImage &glyph)
{
    // Non-premultiplied pixels are needed so that qGray sees the real colour, not one darkened by
    // transparency along the edges.
    const QImage source = glyph.convertToFormat(QImage::Format_ARGB32);
    QImage grey(source.size(), QImage::Format_ARGB32);
    QImage etch(source.size(), QImage::Format_ARGB32);
    for (int y = 0; y < source.height(); ++y) {
        const auto *in = reinterpret_cast<const QRgb *>(source.constScanLine(y));
        auto *g = reinterpret_cast<QRgb *>(grey.scanLine(y));
        auto *e = reinterpret_cast<QRgb *>(etch.scanLine(y));
        for (int x = 0; x < source.width(); ++x) {
            const int alpha = qAlpha(in[x]);
            // Squeezes brightness into a narrow range, from 112 for black to 157 for white, so a
            // trace of the glyph's shading remains.
            const int level = 112 + qGray(in[x]) * 45 / 255;
            g[x] = qRgba(level, level, level, alpha);
            // Keeps the glyph's shape through its alpha at nine tenths strength: 255 becomes 229.
            e[x] = qRgba(255, 255, 255, alpha * 9 / 10);
        }
    }
    QImage result = transparentImage(source.width(), source.height());
    QPainter p(&result);
    // The white copy goes first and the grey one over it, so white mostly shows along the lower
    // and right edges. Its last row and column fall outside the canvas and are cut off.
    p.drawImage(QPointF(1, 1), etch);
    p.drawImage(QPointF(0, 0), grey);
    p.end();
    return result;
}

// ---------------------------------------------------------------------------
// Terminal picture: the telephone unit seen slightly from above
// ---------------------------------------------------------------------------

constexpr int TerminalWidth = 321;
constexpr int TerminalHeight = 152;

// The box's top face is drawn in a flat plan (PlanWidth x PlanDepth, depth
// growing towards the viewer) and projected onto the screen in perspective.
constexpr qreal PlanWidth = 300.0;
constexpr qreal PlanDepth = 150.0;

// Shared by the terminal's painting steps so that all parts line up. The corner order in top is
// relied on by index: 3 is front-left and 2 is front-right.
struct TerminalGeometry
{
    QPolygonF top;        // back-left, back-right, front-right, front-left
    qreal frontBottom;    // lower edge of the front face
    QTransform plan;      // plan -> screen for the top face
};

TerminalGeometry terminalGeometry()
{
    TerminalGeometry g;
    // The front edge is 284 pixels wide and the back edge 224; that difference produces the
    // perspective.
    g.top << QPointF(64, 26) << QPointF(288, 26) << QPointF(309, 98) << QPointF(25, 98);
    g.frontBottom = 121;
    QPolygonF planRect;
    // The corners must be listed in the same order as in g.top, because quadToQuad pairs them one
    // by one.
    planRect << QPointF(0, 0) << QPointF(PlanWidth, 0) << QPointF(PlanWidth, PlanDepth)
             << QPointF(0, PlanDepth);
    QTransform::quadToQuad(planRect, g.top, g.plan);
    return g;
}

void paintBackground(QPainter &p)
{
    QLinearGradient wall(QPointF(0, 0), QPointF(0, TerminalHeight));
    wall.setColorAt(0, QColor(242, 243, 245));
    wall.setColorAt(0.62, QColor(226, 228, 231));
    wall.setColorAt(1, QColor(200, 203, 207));
    // Covers the whole picture, which matters because the image it is painted on has not been
    // filled before.
    p.fillRect(QRect(0, 0, TerminalWidth, TerminalHeight), wall);

    // Soft studio light behind the unit.
    QRadialGradient glow(QPointF(TerminalWidth * 0.55, 40), 170);
    glow.setColorAt(0, QColor(255, 255, 255, 150));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(QRect(0, 0, TerminalWidth, TerminalHeight), glow);
}

void paintBoxShadow(QPainter &p, const TerminalGeometry &g)
{
    // The shadow gets its own transparent layer so that the blur softens it alone and not the
    // background.
    QImage shadow = transparentImage(TerminalWidth, TerminalHeight);
    {
        // The inner scope ends this painter before the layer is read for blurring.
        QPainter s(&shadow);
        s.setRenderHint(QPainter::Antialiasing);
        s.setPen(Qt::NoPen);
        s.setBrush(QColor(20, 24, 30, 150));
        QPolygonF footprint;
        footprint << QPointF(g.top[3].x() + 6, g.frontBottom - 6)
                  << QPointF(g.top[2].x() - 4, g.frontBottom - 6)
                  << QPointF(g.top[2].x() + 2, g.frontBottom + 5)
                  << QPointF(g.top[3].x() - 1, g.frontBottom + 5);
        s.drawPolygon(footprint);
        s.setBrush(QColor(20, 24, 30, 60));
        // A wider and fainter ellipse, 304 pixels across, lets the shadow fade out beyond the
        // darker footprint.
        s.drawEllipse(QRectF(g.top[3].x() - 10, g.frontBottom - 4,
                             g.top[2].x() - g.top[3].x() + 20, 22));
    }
    p.drawImage(0, 0, blurred(shadow, 3));
}

void paintFrontFace(QPainter &p, const TerminalGeometry &g)
{
    const qreal left = g.top[3].x();
    const qreal right = g.top[2].x();
    const qreal top = g.top[3].y();
    const qreal bottom = g.frontBottom;
    const qreal bandBottom = bottom - 5;

    // Dark plinth under the band, set back a little.
    QPainterPath plinth;
    // The plinth reaches up behind the band, so no background shows between them; only its lowest
    // 5 pixels stay visible, which is also where its gradient runs.
    plinth.addRoundedRect(QRectF(left + 3, top + 4, right - left - 6, bottom - top - 4), 3, 3);
    QLinearGradient plinthShade(QPointF(0, bandBottom), QPointF(0, bottom));
    plinthShade.setColorAt(0, QColor(30, 32, 36));
    plinthShade.setColorAt(1, QColor(16, 17, 19));
    p.setPen(Qt::NoPen);
    p.setBrush(plinthShade);
    p.drawPath(plinth);

    // Light-blue band along the whole front edge.
    QPainterPath band;
    band.moveTo(left, top);
    band.lineTo(right, top);
    band.lineTo(right - 1, bandBottom - 3);
    band.quadTo(right - 1.5, bandBottom, right - 5, bandBottom);
    band.lineTo(left + 5, bandBottom);
    band.quadTo(left + 1.5, bandBottom, left + 1, bandBottom - 3);
    band.closeSubpath();
    QLinearGradient bandShade(QPointF(0, top), QPointF(0, bandBottom));
    bandShade.setColorAt(0, QColor(196, 226, 248));
    bandShade.setColorAt(0.25, QColor(150, 200, 238));
    bandShade.setColorAt(1, QColor(92, 150, 205));
    p.setBrush(bandShade);
    p.drawPath(band);
    // Sheen across the band, brighter towards the light.
    QLinearGradient sheen(QPointF(left, 0), QPointF(right, 0));
    sheen.setColorAt(0, QColor(255, 255, 255, 0));
    sheen.setColorAt(0.45, QColor(255, 255, 255, 60));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(sheen);
    // The same path is filled again with the translucent sheen, which therefore can't spill over
    // the band's rounded corners.
    p.drawPath(band);
    // Fine groove in the middle of the band.
    p.setPen(pen(QColor(70, 120, 170, 140), 0.8, Qt::FlatCap));
    // This dark line and the light one a pixel below it together read as a groove cut into the
    // surface.
    p.drawLine(QPointF(left + 6, top + 9.5), QPointF(right - 6, top + 9.5));
    p.setPen(pen(QColor(230, 244, 255, 150), 0.8, Qt::FlatCap));
    p.drawLine(QPointF(left + 6, top + 10.5), QPointF(right - 6, top + 10.5));
}

void paintTopFace(QPainter &p, const TerminalGeometry &g)
{
    p.save();
    // Passing true combines the projection with the painter's current transform instead of
    // replacing it. Until the restore, everything is given in plan units.
    p.setTransform(g.plan, true);
    QPainterPath face;
    face.addRoundedRect(QRectF(0, 0, PlanWidth, PlanDepth), 6, 6);
    QLinearGradient shade(QPointF(0, 0), QPointF(0, PlanDepth));
    shade.setColorAt(0, QColor(86, 90, 96));
    shade.setColorAt(0.35, QColor(64, 67, 72));
    shade.setColorAt(1, QColor(42, 44, 48));
    p.setPen(Qt::NoPen);
    p.setBrush(shade);
    p.drawPath(face);
    // Broad soft reflection of the studio light.
    QLinearGradient reflection(QPointF(60, 0), QPointF(240, PlanDepth));
    reflection.setColorAt(0, QColor(255, 255, 255, 0));
    reflection.setColorAt(0.5, QColor(255, 255, 255, 26));
    reflection.setColorAt(1, QColor(255, 255, 255, 0));
    p.setBrush(reflection);
    p.drawPath(face);
    p.restore();

    // Rounded front edge catching the light.
    p.setPen(pen(QColor(150, 156, 164), 1.2, Qt::FlatCap));
    // These edge lines use the screen corners in g.top, so they have to be drawn after the
    // projection is undone.
    p.drawLine(g.top[3] + QPointF(3, -0.6), g.top[2] + QPointF(-3, -0.6));
    p.setPen(pen(QColor(110, 114, 120), 0.8, Qt::FlatCap));
    p.drawLine(g.top[0] + QPointF(3, 0.4), g.top[1] + QPointF(-3, 0.4));
}

// Works in plan coordinates and relies on the caller having set the projection, as paintLabelPlate
// and paintLed do here too.
void paintVents(QPainter &p)
{
    for (int i = 0; i < 9; ++i) {
        const qreal x = 196 + i * 10.0;
        const QRectF slot(x, 16, 4.4, 46);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(18, 19, 21));
        p.drawRoundedRect(slot, 2, 2);
        p.setPen(pen(QColor(120, 125, 132), 1.2, Qt::FlatCap));
        // A light line just below each slot suggests its front edge catching the light.
        p.drawLine(QPointF(slot.left() + 1, slot.bottom() + 0.8),
                   QPointF(slot.right() - 1, slot.bottom() + 0.8));
    }
}

void paintLabelPlate(QPainter &p)
{
    const QRectF plate(198, 78, 80, 30);
    QLinearGradient metal(plate.topLeft(), plate.bottomRight());
    metal.setColorAt(0, QColor(232, 234, 236));
    metal.setColorAt(0.5, QColor(186, 190, 196));
    metal.setColorAt(1, QColor(214, 217, 221));
    p.setPen(pen(QColor(30, 32, 35), 1.0));
    p.setBrush(metal);
    p.drawRoundedRect(plate, 2, 2);
    // Lettering suggested by short dark strokes.
    p.setPen(pen(QColor(40, 44, 52), 3.2, Qt::FlatCap));
    p.drawLine(QPointF(206, 88), QPointF(246, 88));
    p.setPen(pen(QColor(60, 66, 76), 2.0, Qt::FlatCap));
    p.drawLine(QPointF(206, 97), QPointF(232, 97));
    p.drawLine(QPointF(238, 97), QPointF(268, 97));
    p.drawLine(QPointF(206, 102), QPointF(254, 102));
    // Blue logo square echoing the band.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 140, 210));
    p.drawRoundedRect(QRectF(256, 83, 14, 9), 1.5, 1.5);
}

// Paints three layers from the outside in: a fading glow, a dark socket and the lamp. The radii
// 4.2 and 3.2 leave a dark ring one unit wide.
void paintLed(QPainter &p, QPointF centre, const QColor &colour)
{
    QRadialGradient glow(centre, 8);
    glow.setColorAt(0, QColor(colour.red(), colour.green(), colour.blue(), 150));
    // Fades to the same colour with zero alpha, so only the strength changes towards the edge and
    // not the hue.
    glow.setColorAt(1, QColor(colour.red(), colour.green(), colour.blue(), 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, 8, 8);
    p.setBrush(QColor(14, 15, 16));
    p.drawEllipse(centre, 4.2, 4.2);
    // The bright spot sits up and left of the centre, which makes the lamp look domed.
    QRadialGradient lamp(centre - QPointF(1, 1), 3.4);
    lamp.setColorAt(0, colour.lighter(170));
    lamp.setColorAt(1, colour);
    p.setBrush(lamp);
    p.drawEllipse(centre, 3.2, 3.2);
}

void paintTopDetails(QPainter &p, const TerminalGeometry &g)
{
    p.save();
    p.setTransform(g.plan, true);
    p.setRenderHint(QPainter::Antialiasing);
    paintVents(p);
    paintLabelPlate(p);
    paintLed(p, QPointF(210, 128), QColor(60, 230, 70));
    paintLed(p, QPointF(226, 128), QColor(255, 170, 30));
    // Two small round buttons.
    for (const qreal x : {252.0, 270.0}) {
        QRadialGradient cap(QPointF(x - 1.5, 126), 6);
        cap.setColorAt(0, QColor(120, 125, 132));
        cap.setColorAt(1, QColor(40, 42, 46));
        p.setPen(pen(QColor(16, 17, 19), 1.2));
        p.setBrush(cap);
        p.drawEllipse(QPointF(x, 128), 5.5, 5.5);
    }
    p.restore();
}

// Handset outline in plan coordinates: earpiece at the back, mouthpiece at
// the front, a slightly narrower grip in between.
QPainterPath handsetOutline()
{
    QPainterPath grip;
    grip.addRoundedRect(QRectF(22, 26, 48, 100), 12, 10);
    QPainterPath ear;
    ear.addRoundedRect(QRectF(16, 10, 60, 34), 18, 14);
    QPainterPath mouth;
    mouth.addRoundedRect(QRectF(18, 108, 56, 32), 16, 13);
    // The three parts overlap in depth (10 to 44, 26 to 126 and 108 to 140), so the union is a
    // single closed outline without inner edges.
    return grip.united(ear).united(mouth).simplified();
}

void paintCradle(QPainter &p, const TerminalGeometry &g)
{
    p.save();
    p.setTransform(g.plan, true);
    QPainterPath tray;
    // Leaves a margin around the handset outline of 10 units at the sides and 6 at the back and
    // front, so the tray stays visible as a frame.
    tray.addRoundedRect(QRectF(6, 4, 80, 142), 14, 12);
    QLinearGradient shade(QPointF(0, 4), QPointF(0, 146));
    shade.setColorAt(0, QColor(26, 27, 30));
    shade.setColorAt(1, QColor(36, 38, 42));
    p.setPen(pen(QColor(100, 104, 110), 1.4));
    p.setBrush(shade);
    p.drawPath(tray);
    p.restore();
}

void paintHandset(QPainter &p, const TerminalGeometry &g)
{
    const QPainterPath outline = handsetOutline();
    // Used both for stacking the side and for placing the top surface; the two must agree or a gap
    // would open between them.
    const qreal lift = 5.0; // height of the handset above the tray, in pixels

    // Shadow in the tray.
    p.save();
    p.setTransform(g.plan, true);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 110));
    p.drawPath(outline.translated(4, 3));
    p.restore();

    // Body side: the outline stacked upwards.
    for (qreal dy = 0; dy < lift; dy += 0.5) {
        // Ten copies from 0 to 4.5 pixels, half a pixel apart, so they merge into a solid side
        // without visible steps.
        p.save();
        // The translation is the right-hand factor and so applies after the projection: every
        // point moves up by the same number of screen pixels. In the other order the shift would
        // be in plan units and be foreshortened.
        p.setTransform(g.plan * QTransform::fromTranslate(0, -dy), true);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(22, 23, 26));
        p.drawPath(outline);
        p.restore();
    }

    p.save();
    // From here to the restore, everything lies on the raised top surface but is still given in
    // plan coordinates.
    p.setTransform(g.plan * QTransform::fromTranslate(0, -lift), true);

    QLinearGradient body(QPointF(16, 0), QPointF(76, 0));
    body.setColorAt(0, QColor(78, 82, 88));
    body.setColorAt(0.45, QColor(54, 57, 62));
    body.setColorAt(1, QColor(34, 36, 40));
    p.setPen(pen(QColor(14, 15, 17), 1.0));
    p.setBrush(body);
    p.drawPath(outline);

    // Earpiece grille.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(16, 17, 19));
    for (int row = 0; row < 2; ++row)
        for (int col = 0; col < 4; ++col)
            p.drawEllipse(QPointF(37 + col * 6.0, 18 + row * 6.0), 1.8, 1.8);

    // Display.
    const QRectF display(28, 33, 40, 21);
    p.setPen(pen(QColor(12, 13, 14), 2.0));
    p.setBrush(QColor(20, 22, 24));
    // The dark frame is drawn two units larger on each side and then partly covered by the
    // display, leaving a bezel.
    p.drawRoundedRect(display.adjusted(-2, -2, 2, 2), 3, 3);
    QLinearGradient lcd(display.topLeft(), display.bottomRight());
    lcd.setColorAt(0, QColor(200, 232, 150));
    lcd.setColorAt(1, QColor(120, 180, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(lcd);
    p.drawRect(display);
    p.setPen(pen(QColor(40, 70, 30, 200), 2.2, Qt::FlatCap));
    p.drawLine(QPointF(32, 39), QPointF(56, 39));
    p.drawLine(QPointF(32, 47), QPointF(48, 47));

    // Keypad: 3 columns x 4 rows of light keys.
    const qreal keyWidth = 11.0, keyDepth = 9.0, gap = 3.0;
    // Centres the keypad on x = 46, the handset's middle: the keys and gaps are 39 wide, so the
    // first column starts at 26.5.
    const qreal left = 46 - (3 * keyWidth + 2 * gap) / 2;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 3; ++col) {
            // Rows advance by 12 units, so the last one ends at 62 + 36 + 9 = 107, just before the
            // mouthpiece begins at 108.
            const QRectF key(left + col * (keyWidth + gap), 62 + row * (keyDepth + gap), keyWidth,
                             keyDepth);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(12, 13, 15));
            // The dark copy is offset towards the viewer and drawn first, so it shows below the
            // key as its side and shadow.
            p.drawRoundedRect(key.translated(0.8, 2.2), 2, 2);
            QLinearGradient cap(key.topLeft(), key.bottomLeft());
            cap.setColorAt(0, QColor(246, 247, 248));
            cap.setColorAt(1, QColor(196, 200, 206));
            p.setBrush(cap);
            p.drawRoundedRect(key, 2, 2);
        }
    }

    // Mouthpiece holes.
    p.setBrush(QColor(16, 17, 19));
    for (int col = 0; col < 3; ++col)
        p.drawEllipse(QPointF(40 + col * 6.0, 128), 1.8, 1.8);
    p.restore();
}

void paintCord(QPainter &p, const TerminalGeometry &g)
{
    // The mouthpiece's front end, projected by hand because the cord is drawn in screen pixels.
    // The shift of 4 up roughly follows the handset's lift, so the cord starts at the raised body.
    const QPointF start = g.plan.map(QPointF(46, 141)) + QPointF(0, -4);
    const qreal bandTop = g.top[3].y();
    const QPointF socket(92, bandTop + 10);

    // Socket on the band.
    p.setPen(pen(QColor(20, 22, 26), 1.0));
    p.setBrush(QColor(40, 42, 46));
    p.drawRoundedRect(QRectF(socket.x() - 3.5, socket.y() - 3, 7, 6), 1.5, 1.5);

    QPainterPath cord;
    cord.moveTo(start);
    // The control points on either side of the joint at (64, 141) lie almost on one line with it,
    // so the two curves meet without a visible kink.
    cord.cubicTo(start + QPointF(-4, 22), QPointF(40, 142), QPointF(64, 141));
    cord.cubicTo(QPointF(86, 140), QPointF(94, 128), socket);
    p.setPen(pen(QColor(20, 21, 24), 2.2));
    p.drawLine(start, start + QPointF(0, 3));
    paintCoiledCord(p, cord, 3.4, 4.0, QColor(18, 19, 22), QColor(120, 125, 134));
}

QImage drawTerminal()
{
    QImage image(TerminalWidth, TerminalHeight, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    // The steps after this run from back to front, each covering part of what was drawn before:
    // the handset needs the tray under it, and the cord has to lie over both the handset and the
    // band.
    const TerminalGeometry g = terminalGeometry();
    paintBackground(p);
    paintBoxShadow(p, g);
    paintFrontFace(p, g);
    paintTopFace(p, g);
    paintTopDetails(p, g);
    paintCradle(p, g);
    paintHandset(p, g);
    paintCord(p, g);
    p.end();
    // The picture is fully opaque, so it is returned with three bytes per pixel and no alpha.
    return image.convertToFormat(QImage::Format_RGB888);
}

} // namespace

int main(int argc, char *argv[])
{
    // This must happen before the application object exists, because that is when Qt picks its
    // platform plugin. The offscreen plugin lets the tool run without a display; a value already
    // set by the user is respected.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    // Checked after creating the application, which removes the options Qt itself recognises from
    // argc and argv. Wrong usage exits with 2, failed output with 1.
    if (argc != 2) {
        std::fprintf(stderr, "usage: artwork <output-folder>\n");
        return 2;
    }
    QDir folder(QString::fromLocal8Bit(argv[1]));
    // Creates the folder and any missing parents, and also succeeds when it already exists.
    if (!folder.mkpath(".")) {
        std::fprintf(stderr, "artwork: cannot create %s\n", argv[1]);
        return 1;
    }

    // Size 32 is made apart from the others because it alone is reduced to the fixed palette; the
    // same image later goes into the icon file.
    const QImage classic = toSixteenColours(drawIcon(32));
    bool ok = savePng(classic, folder, "icon.png");
    std::vector<QImage> icons;
    for (const int size : {16, 48, 64, 128, 256}) {
        icons.push_back(drawIcon(size));
        // The save stands before && ok so that it always runs: one failed file does not stop the
        // rest from being written, yet the failure is kept.
        ok = savePng(icons.back(), folder, QString("icon-%1.png").arg(size)) && ok;
    }
    // The .exe's icon: the same sizes, with the 32 x 32 one among them.
    icons.insert(icons.begin() + 1, classic);
    // The insertion at index 1 keeps the sizes in ascending order: 16, 32, 48, 64, 128, 256.
    ok = saveIco(icons, folder, "icon.ico") && ok;

    // Each name becomes part of two file names, such as glyph-ok.png and glyph-ok-disabled.png, so
    // renaming an entry renames the output.
    const struct
    {
        const char *name;
        GlyphPainter paint;
    } glyphs[] = {
        {"ok", paintTick},
        {"cancel", paintCross},
        {"retry", paintRetry},
        {"help", paintHelp},
    };
    for (const auto &glyph : glyphs) {
        const QImage image = drawGlyph(glyph.paint);
        ok = savePng(image, folder, QString("glyph-%1.png").arg(glyph.name)) && ok;
        ok = savePng(disabledForm(image), folder, QString("glyph-%1-disabled.png").arg(glyph.name))
             && ok;
    }

    ok = savePng(drawTerminal(), folder, "terminal.png") && ok;
    return ok ? 0 : 1;
}
