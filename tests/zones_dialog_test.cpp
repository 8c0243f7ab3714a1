// "Strefy zasłonięte" on the offscreen platform with Polish regional
// settings, typed into as a user does: bad entries say what is wrong in words
// and hand nothing over; a good edit hands over exactly what was typed; the
// settings file's problems show once; the sky view judges the satellites with
// the zones as they are being typed; and all of it in English and back.
#include "languagewalk.h"
#include "orbit/frames.h"
#include "platform/application.h"
#include "pointing/judgement.h"
#include "pointing/skyview.h"
#include "pointing/zonesdialog.h"

#include <QApplication>
#include <QDateTime>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QFile>
#include <QHeaderView>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

using namespace pointing;

namespace {

template <typename Control>
Control *control(const QWidget *window, const char *name)
{
    auto *found = window->findChild<Control *>(QLatin1String(name));
    if (!found)
        qFatal("the dialog has no control %s of that kind", name);
    return found;
}

struct Dialog {
    ZonesDialog window;
    QTableWidget *zones = control<QTableWidget>(&window, "zonesTable");
    QTableWidget *satellites = control<QTableWidget>(&window, "satellitesTable");
    QLineEdit *mask = control<QLineEdit>(&window, "maskEdit");
    QLabel *problems = control<QLabel>(&window, "problemsValue");
    QLabel *notice = control<QLabel>(&window, "fileNotice");
    QLabel *live = control<QLabel>(&window, "liveLine");
    QPushButton *save = control<QPushButton>(&window, "saveButton");
    QPushButton *close = control<QPushButton>(&window, "closeButton");
    QPushButton *addZone = control<QPushButton>(&window, "addZoneButton");
    QPushButton *removeSatellite = control<QPushButton>(&window, "removeSatelliteButton");
    SkyView *sky = control<SkyView>(&window, "skyView");
    std::vector<Installation> accepted;  // what each "Zapisz" handed over

    Dialog()
    {
        QObject::connect(&window, &ZonesDialog::installationAccepted,
                         [this](const Installation &installation) { accepted.push_back(installation); });
    }
};

// Two zones, the four ocean regions and a mask of 5°.
Installation bridge()
{
    Installation installation;
    installation.zones = {{"Maszt", 350, 10, 90}, {"Komin", 160, 200, 25}};
    return installation;
}

// Key by key; a character beyond ASCII comes as the text of a key press, as
// from a keyboard layout that has it.
void typeText(QWidget *widget, const QString &text)
{
    for (QChar c : text) {
        if (c.unicode() < 0x80) {
            QTest::keyClick(widget, c.toLatin1());
            continue;
        }
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QKeyEvent release(QEvent::KeyRelease, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
    }
}

// Types into a cell as a user does: the cell chosen, F2, the old text
// replaced, Enter (or nothing, leaving the edit open).
void typeCell(QTableWidget *table, int row, int column, const QString &text, bool enter = true)
{
    table->setFocus(Qt::OtherFocusReason);
    table->setCurrentCell(row, column);
    QTest::keyClick(table, Qt::Key_F2);
    QWidget *editor = QApplication::focusWidget();
    if (!editor || editor == table)
        qFatal("no editor opened in row %d, column %d", row, column);
    QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(editor, Qt::Key_Backspace);
    typeText(editor, text);
    if (enter) {
        QTest::keyClick(editor, Qt::Key_Return);
        QCoreApplication::processEvents();  // the cell takes the text once Enter is through
    }
}

void typeMask(Dialog &d, const QString &text)
{
    d.mask->setFocus(Qt::OtherFocusReason);
    d.mask->selectAll();
    typeText(d.mask, text);
}

bool near(QColor a, QColor b, int tolerance = 24)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The colour of a satellite's dot as the sky view paints it now.
QColor dotColour(SkyView *sky, const std::string &name)
{
    const QImage image = sky->grab().toImage();
    const SkyPicture &picture = sky->picture();
    const SkyGeometry geometry(sky->size(), picture);
    for (const SkySatellite &s : picture.satellites)
        if (s.name == name)
            if (const auto at = geometry.satellite(s))
                return image.pixelColor(at->toPoint());
    return {};
}

// The installation as the settings file would hold it, to show a difference.
QString text(const Installation &installation)
{
    std::string text = "mask " + degreesText(installation.mask) + "\n";
    for (const Zone &zone : installation.zones)
        text += "zone " + zoneText(zone) + "\n";
    return QString::fromStdString(text + satelliteListText(installation.satellites));
}

QString degreesWithComma(double degrees) { return QString::number(degrees, 'f', 1).replace(u'.', u','); }

} // namespace

class ZonesDialogTest : public QObject {
    Q_OBJECT

private slots:
    // A polarisation typed in either language's words; linear with its
    // offset is handed over, a word that is neither is a problem in its cell.
    void polarisationTyped()
    {
        Dialog d;
        d.window.edit(bridge(), {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        typeCell(d.satellites, 2, TypedProblem::polarisation, QStringLiteral("skośna"));
        QVERIFY2(d.problems->text().contains(QStringLiteral("Satelita 3: polaryzacja „skośna” to ani kołowa, ani liniowa")),
                 qPrintable(d.problems->text()));
        QVERIFY(d.satellites->item(2, TypedProblem::polarisation)->data(Qt::BackgroundRole).isValid());
        typeCell(d.satellites, 2, TypedProblem::polarisation, QStringLiteral("liniowa 3,5"));
        typeCell(d.satellites, 3, TypedProblem::polarisation, QStringLiteral("linear"));
        QTest::mouseClick(d.save, Qt::LeftButton);
        QCOMPARE(d.accepted.size(), std::size_t(1));
        QCOMPARE(d.accepted[0].satellites[2].polarisation, (Polarisation{true, 3.5}));
        QCOMPARE(d.accepted[0].satellites[3].polarisation, (Polarisation{true, 0}));
        QCOMPARE(d.accepted[0].satellites[0].polarisation, Polarisation{});
    }

    // Element sets joined by name, then by catalogue number, a set that fits
    // no satellite added as one; the elements' age in the last column, what
    // was done said under the table, the elements handed over with "Zapisz".
    // A file that does not read changes nothing and says why.
    void importElements()
    {
        QTemporaryDir folder;
        const auto write = [&folder](const char *name, const QByteArray &text) {
            QFile file(folder.filePath(QString::fromLatin1(name)));
            if (!file.open(QIODevice::WriteOnly))
                qFatal("cannot write the file");
            file.write(text);
            return file.fileName();
        };
        // Two sets: IOR, and one with a name of no satellite of the list.
        const QByteArray ior = "IOR\n"
                               "1 25544U 98067A   26340.50000000  .00000000  00000-0  00000-0 0  9990\n"
                               "2 25544   3.0000  80.0000 0002000 270.0000 144.6809  1.00273791 10007\n";
        const QByteArray other = "I-4 F1\n"
                                 "1 28628U 05009A   26340.50000000  .00000000  00000-0  00000-0 0  9990\n"
                                 "2 28628   4.0000  80.0000 0002000 270.0000 230.0000  1.00273791 10007\n";
        Dialog d;
        d.window.edit(bridge(), {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.window.importFile(write("orbity.tle", ior + other));
        QLabel *line = control<QLabel>(&d.window, "importLine");
        QCOMPARE(line->text(), QStringLiteral("Z pliku orbity.tle: elementy NORAD 25544 dla satelity IOR; "
                                              "nowy satelita I-4 F1 (NORAD 28628)"));
        QCOMPARE(d.satellites->rowCount(), 5);
        QVERIFY(d.satellites->item(2, TypedProblem::elements)->text().startsWith(QStringLiteral("elementy ")));
        QCOMPARE(d.satellites->item(0, TypedProblem::elements)->text(), QStringLiteral("brak"));
        QVERIFY2(d.satellites->item(2, TypedProblem::elements + 1)->text().endsWith(QStringLiteral("(z elementów)")),
                 qPrintable(d.satellites->item(2, TypedProblem::elements + 1)->text()));
        QVERIFY2(d.satellites->item(4, TypedProblem::elements + 1)->text().endsWith(QStringLiteral("(z elementów)")),
                 qPrintable(d.satellites->item(4, TypedProblem::elements + 1)->text()));
        QCOMPARE(d.satellites->item(4, TypedProblem::name)->text(), QStringLiteral("I-4 F1"));
        // The same number under another name joins the row that has it.
        QByteArray renamed = other;
        renamed.replace("I-4 F1", "INMARSAT-4 F1");
        d.window.importFile(write("nowe.tle", renamed));
        QCOMPARE(line->text(), QStringLiteral("Z pliku nowe.tle: elementy NORAD 28628 dla satelity I-4 F1"));
        QCOMPARE(d.satellites->rowCount(), 5);
        // A damaged file: nothing changes.
        QByteArray broken = ior;
        broken[broken.indexOf("10007") + 4] = '5';  // its checksum
        d.window.importFile(write("zle.tle", broken));
        QVERIFY2(line->text().startsWith(QStringLiteral("Nie zaimportowano niczego: zle.tle, wiersz 3")),
                 qPrintable(line->text()));
        QCOMPARE(d.satellites->rowCount(), 5);

        QTest::mouseClick(d.save, Qt::LeftButton);
        QCOMPARE(d.accepted.size(), std::size_t(1));
        const Installation &saved = d.accepted[0];
        QVERIFY(saved.satellites[2].elements && saved.satellites[2].elements->catalogueNumber == 25544);
        QVERIFY(!saved.satellites[0].elements);
        QVERIFY(saved.satellites[4].elements && saved.satellites[4].elements->catalogueNumber == 28628);
    }

    // A satellite with elements that put it far from its slot on the list:
    // the list's longitude stays as typed, and the last column says where
    // the elements put it now and how far its latitude swings over the day,
    // with the regional separator, in either language; a satellite without
    // elements has nothing there.
    void satelliteFromElementsWhereItIsNow()
    {
        struct BackInPolish {
            ~BackInPolish() { walk::switchTo(language::Language::Polish); }
        } backInPolish;
        const double now = double(QDateTime::currentMSecsSinceEpoch()) / 1000.0;
        orbit::Elements e;
        e.name = "IOR";
        e.catalogueNumber = 99004;
        e.designator = "26004A";
        e.epoch = orbit::Epoch::fromUnixSeconds(now);
        e.meanMotion = 1.0027379;
        e.eccentricity = 0;
        e.inclination = 3.3;
        // At its ascending node now, above 124.7° W.
        e.raan = std::fmod(orbit::gmstAt(now) * 180 / std::numbers::pi - 124.7 + 720, 360);
        e.argumentOfPerigee = 0;
        e.meanAnomaly = 0;
        Installation installation = bridge();
        QCOMPARE(installation.satellites[2].name, std::string("IOR"));
        installation.satellites[2].elements = e;

        Dialog d;
        d.window.edit(installation, {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        constexpr int position = TypedProblem::elements + 1;
        QCOMPARE(d.satellites->horizontalHeaderItem(position)->text(), QStringLiteral("Pozycja teraz"));
        QCOMPARE(d.satellites->item(2, TypedProblem::longitude)->text(), QStringLiteral("64,5"));
        QCOMPARE(d.satellites->item(2, position)->text(), QStringLiteral("−124,7°, szer. ±3,3° (z elementów)"));
        QCOMPARE(d.satellites->item(0, position)->text(), QString());
        QCOMPARE(walk::cutOff(&d.window), QStringList());

        walk::switchTo(language::Language::English);
        QCOMPARE(d.satellites->horizontalHeaderItem(position)->text(), QStringLiteral("Position now"));
        QCOMPARE(d.satellites->item(2, position)->text(), QStringLiteral("−124,7°, lat. ±3,3° (from elements)"));
        walk::switchTo(language::Language::Polish);
        QCOMPARE(d.satellites->item(2, position)->text(), QStringLiteral("−124,7°, szer. ±3,3° (z elementów)"));

        // Saved as it was: the list's longitude and the elements.
        QTest::mouseClick(d.save, Qt::LeftButton);
        QCOMPARE(d.accepted.size(), std::size_t(1));
        QCOMPARE(d.accepted[0].satellites[2].longitude, 64.5);
        QVERIFY(d.accepted[0].satellites[2].elements);

        // Without elements on the list the column is not shown, and the
        // window is as narrow as ever; with them it widens to show it.
        Dialog plain;
        plain.window.edit(bridge(), {});
        QVERIFY(QTest::qWaitForWindowActive(&plain.window));
        QVERIFY(plain.satellites->isColumnHidden(position));
        QVERIFY(!d.satellites->isColumnHidden(position));
        QVERIFY(plain.window.width() < d.window.width());
        QVERIFY(d.satellites->horizontalHeader()->length() <= d.satellites->viewport()->width());
    }

    void initTestCase() { platform::prepareApplication(*qobject_cast<QApplication *>(QCoreApplication::instance())); }

    // Each bad entry gives its words, naming the row, and "Zapisz" hands
    // nothing over but puts the focus on what is wrong.
    void badEntriesGiveTheirWordsAndChangeNothing()
    {
        struct Case {
            const char *what;
            std::function<void(Dialog &)> enter;
            const char *words;
            const char *pointedAt;  // the control that gets the focus
            int row = -1, column = -1;
        };
        const Case cases[] = {
            {"bearing 360", [](Dialog &d) { typeCell(d.zones, 1, 1, "360"); },
             "Strefa 2 („Komin”): początek sektora (360) leży poza zakresem", "zonesTable", 1, 1},
            {"bearing -1", [](Dialog &d) { typeCell(d.zones, 0, 2, "-1"); },
             "Strefa 1 („Maszt”): koniec sektora (-1) leży poza zakresem", "zonesTable", 0, 2},
            {"a fraction beyond 360, with the comma", [](Dialog &d) { typeCell(d.zones, 0, 1, "360,5"); },
             "początek sektora (360,5) leży poza zakresem", "zonesTable", 0, 1},
            {"from = to", [](Dialog &d) { typeCell(d.zones, 1, 2, "160"); },
             "Strefa 2 („Komin”): początek i koniec sektora są równe (160)", "zonesTable", 1, 2},
            {"empty name", [](Dialog &d) { typeCell(d.zones, 0, 0, ""); }, "Strefa 1: nazwa strefy jest pusta.",
             "zonesTable", 0, 0},
            {"elevation 91", [](Dialog &d) { typeCell(d.zones, 1, 3, "91"); },
             "Strefa 2 („Komin”): elewacja 91 leży poza zakresem od 0 do 90 stopni.", "zonesTable", 1, 3},
            {"a bearing with a letter", [](Dialog &d) { typeCell(d.zones, 0, 1, "35O"); },
             "Strefa 1: początek sektora „35O” nie jest liczbą stopni (np. 12,5).", "zonesTable", 0, 1},
            {"a bearing not given", [](Dialog &d) { typeCell(d.zones, 1, 2, " "); },
             "Strefa 2: brak końca sektora (Do).", "zonesTable", 1, 2},
            {"mask 31", [](Dialog &d) { typeMask(d, "31"); },
             "Maska elewacji musi leżeć w zakresie od 0 do 30 stopni, a nie 31.", "maskEdit"},
            {"mask with a letter", [](Dialog &d) { typeMask(d, "5x"); },
             "Maska elewacji „5x” nie jest liczbą stopni (np. 12,5).", "maskEdit"},
            {"longitude 181", [](Dialog &d) { typeCell(d.satellites, 2, 1, "181"); },
             "Satelita 3: długość geograficzna satelity „IOR” (181) leży poza zakresem od -180 do 180 stopni",
             "satellitesTable", 2, 1},
            {"longitude -180,5", [](Dialog &d) { typeCell(d.satellites, 1, 1, "-180,5"); },
             "Satelita 2: długość geograficzna satelity „AOR-W” (-180,5) leży poza zakresem", "satellitesTable", 1, 1},
            {"a longitude with a letter", [](Dialog &d) { typeCell(d.satellites, 3, 1, "178E"); },
             "Satelita 4: długość geograficzna „178E” nie jest liczbą stopni (np. -15,5).", "satellitesTable", 3, 1},
            {"a satellite name that reads as a longitude", [](Dialog &d) { typeCell(d.satellites, 3, 0, "Inmarsat 4"); },
             "Satelita 4: w nazwie satelity „Inmarsat 4” słowo „4” jest liczbą", "satellitesTable", 3, 0},
            {"duplicate satellite name", [](Dialog &d) { typeCell(d.satellites, 3, 0, "ior"); },
             "Satelita 4: satelita „ior” jest już na liście.", "satellitesTable", 3, 0},
            {"removing every satellite",
             [](Dialog &d) {
                 for (int i = 0; i < 4; ++i)
                     QTest::mouseClick(d.removeSatellite, Qt::LeftButton);
             },
             "Lista satelitów jest pusta.", "addSatelliteButton"},
        };
        for (const Case &c : cases) {
            Dialog d;
            d.window.edit(bridge(), {});
            QVERIFY(QTest::qWaitForWindowActive(&d.window));
            QCOMPARE(d.problems->text(), QStringLiteral("Wpisy są poprawne."));
            c.enter(d);
            const QString words = QString::fromUtf8(c.words);
            QVERIFY2(d.problems->text().contains(words),
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.what), d.problems->text())));
            QVERIFY2(d.problems->accessibleName().contains(words), c.what);
            // Only what is wrong is said.
            QCOMPARE(d.problems->text().count(u'\n'), 0);

            QTest::mouseClick(d.save, Qt::LeftButton);
            QVERIFY2(d.accepted.empty(), c.what);
            QVERIFY2(d.window.isVisible(), c.what);
            QWidget *focused = QApplication::focusWidget();
            QVERIFY2(focused && focused->objectName() == QLatin1String(c.pointedAt),
                     qPrintable(QStringLiteral("%1: the focus on %2")
                                    .arg(QLatin1String(c.what), focused ? focused->objectName() : QString())));
            if (c.row >= 0) {
                const auto *table = qobject_cast<QTableWidget *>(focused);
                QCOMPARE(table->currentRow(), c.row);
                QCOMPARE(table->currentColumn(), c.column);
                QVERIFY2(table->currentItem()->toolTip().contains(words), c.what);
            }
            // Enter, the default button, does nothing more.
            QTest::keyClick(d.mask, Qt::Key_Return);
            QVERIFY2(d.accepted.empty(), c.what);
        }
    }

    // Everything typed, with the comma and a full stop, comes out exactly;
    // an edit left open in a cell counts; the window then closes.
    void goodEditHandsOverTheInstallationAsTyped()
    {
        Dialog d;
        d.window.edit(bridge(), {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        typeCell(d.zones, 0, 1, "352,5");
        QTest::keyClick(d.zones, Qt::Key_Return);  // Enter in a table, as after a cell, is not "Zapisz"
        QVERIFY(d.accepted.empty());
        typeCell(d.zones, 1, 3, "12.25");
        QTest::mouseClick(d.addZone, Qt::LeftButton);
        QCOMPARE(d.zones->rowCount(), 3);
        typeCell(d.zones, 2, 0, " Radar ");
        typeCell(d.zones, 2, 1, "90,5");
        typeCell(d.zones, 2, 2, "120");
        typeMask(d, "7,5");
        typeCell(d.satellites, 1, 1, "−54,5");  // the minus sign, as some keyboards give it
        QTest::mouseClick(control<QPushButton>(&d.window, "addSatelliteButton"), Qt::LeftButton);
        typeCell(d.satellites, 4, 0, "I-4 F1");
        typeCell(d.satellites, 4, 1, "143,5");
        typeCell(d.satellites, 4, 2, "od 2009", false);  // left open: Alt+Z
        QVERIFY(d.accepted.empty());
        QTest::keyClick(d.window.windowHandle(), Qt::Key_Z, Qt::AltModifier);
        QTRY_COMPARE(d.accepted.size(), std::size_t(1));

        Installation expected = bridge();
        expected.zones[0].from = 352.5;
        expected.zones[1].elevation = 12.25;
        expected.zones.push_back({"Radar", 90.5, 120, 90});
        expected.mask = 7.5;
        expected.satellites[1].longitude = -54.5;
        expected.satellites.push_back({"I-4 F1", 143.5, "od 2009"});
        QCOMPARE(text(d.accepted.front()), text(expected));
        QVERIFY(d.accepted.front() == expected);
        QVERIFY(!d.window.isVisible());
    }

    // "Zamknij" drops the edits; opened again, the window shows what was saved.
    void closingDropsTheEdits()
    {
        Dialog d;
        d.window.edit(bridge(), {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        typeCell(d.zones, 0, 0, "Antena");
        QTest::mouseClick(d.removeSatellite, Qt::LeftButton);
        QTest::mouseClick(d.close, Qt::LeftButton);
        QVERIFY(!d.window.isVisible());
        QVERIFY(d.accepted.empty());
        d.window.showWindow();
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        QCOMPARE(d.zones->item(0, 0)->text(), QStringLiteral("Maszt"));
        QCOMPARE(d.satellites->rowCount(), 4);
        QCOMPARE(d.zones->item(1, 3)->text(), QStringLiteral("25"));
        // An edit left open as the window is taken down goes nowhere.
        typeCell(d.zones, 1, 0, QStringLiteral("Dźwig"), false);
    }

    // The lines of the file that were left out show in a notice, cut short
    // when there are many; the next opening without them hides it.
    void fileProblemsShowOnce()
    {
        Dialog d;
        d.window.edit(bridge(), {"wiersz 7: nieznany klucz „colour”", "wiersz 9: nie rozumiem „xyz”"});
        QVERIFY(d.notice->isVisible());
        QVERIFY(d.notice->text().contains(QStringLiteral("wiersz 7: nieznany klucz „colour”")));
        QVERIFY(d.notice->text().contains(QStringLiteral("wiersz 9: nie rozumiem „xyz”")));
        QVERIFY(d.notice->accessibleName().contains(QStringLiteral("wiersz 7")));
        QCOMPARE(d.problems->text(), QStringLiteral("Wpisy są poprawne."));  // the installation read is fine

        d.window.edit(bridge(), {});
        QVERIFY(!d.notice->isVisible());

        // A damaged file: thousands of long lines.
        std::vector<std::string> many;
        for (int line = 1; line <= 3000; ++line)
            many.push_back("wiersz " + std::to_string(line) + ": nie rozumiem „" + std::string(5000, 'x') + "”");
        d.window.edit(bridge(), many);
        QVERIFY(d.notice->isVisible());
        QVERIFY(d.notice->text().contains(QStringLiteral("wiersz 8: ")));
        QVERIFY(!d.notice->text().contains(QStringLiteral("wiersz 9: ")));
        QVERIFY(d.notice->text().contains(QStringLiteral("i jeszcze 2992")));
        QVERIFY(d.notice->text().size() < 3000);
    }

    // At its smallest, with a notice that wraps, nothing overlaps: the notice
    // has the lines it needs and the tables their room above their buttons.
    void smallestSizeOverlapsNothing()
    {
        Dialog d;
        d.window.edit(bridge(), {"wiersz 12: strefa „10-10:Nic”: Strefa „Nic”: początek i koniec sektora są równe "
                                 "(10), a sektor nie może być pusty; cały widnokrąg to 0-359.9.",
                                 "wiersz 7: nieznany klucz „colour”"});
        QVERIFY(QTest::qWaitForWindowExposed(&d.window));
        d.window.resize(d.window.minimumSize());
        d.window.layout()->activate();
        QVERIFY(d.notice->height() >= d.notice->heightForWidth(d.notice->width()));
        const auto above = [&](QWidget *upper, QWidget *lower) {
            return upper->mapTo(&d.window, QPoint(0, upper->height())).y() <= lower->mapTo(&d.window, QPoint()).y();
        };
        QVERIFY(above(d.notice, d.zones));
        QVERIFY(above(d.zones, d.addZone));
        QVERIFY(above(d.satellites, d.removeSatellite));
        QVERIFY(above(d.removeSatellite, d.problems));
        QVERIFY(above(d.sky, d.live));
        QVERIFY(d.sky->width() >= 220 && d.sky->height() >= 220);
        QVERIFY(d.live->height() >= d.live->heightForWidth(d.live->width()));
    }

    // With a position and heading, a satellite that a zone being typed
    // covers turns to the blocked colour as soon as the zone reads; without
    // them the view shows the zones alone.
    void liveViewJudgesWithTheZonesBeingTyped()
    {
        Dialog d;
        Installation open;  // no zones yet
        d.window.edit(open, {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        QVERIFY(d.sky->picture().bowUp);
        QVERIFY(d.sky->picture().satellites.empty());
        QVERIFY(d.live->text().contains(QStringLiteral("Satelity pojawią się")));

        const double latitude = 54.5, longitude = 18.67, heading = 30;
        d.window.setLive(ZonesDialog::Live{latitude, longitude, heading});
        const Judgement judgement = judge(open.satellites, {}, open.mask, latitude, longitude, heading);
        const SatelliteJudgement &aore = judgement.satellites.front();
        QCOMPARE(aore.name, std::string("AOR-E"));
        QCOMPARE(aore.verdict, Verdict::Usable);
        QCOMPARE(d.sky->picture().satellites.size(), 4u);
        QVERIFY(near(dotColour(d.sky, "AOR-E"), skyColours::usable));

        // A sector around AOR-E's bearing from the bow, typed with commas;
        // until its end is typed the zone does not read and covers nothing.
        QTest::mouseClick(d.addZone, Qt::LeftButton);
        typeCell(d.zones, 0, 1, degreesWithComma(*aore.bearingFromBow - 10.5));
        QVERIFY(d.sky->picture().zones.empty());
        QVERIFY(near(dotColour(d.sky, "AOR-E"), skyColours::usable));
        typeCell(d.zones, 0, 2, degreesWithComma(*aore.bearingFromBow + 10.5));
        QCOMPARE(d.sky->picture().zones.size(), 1u);
        QVERIFY2(near(dotColour(d.sky, "AOR-E"), skyColours::blocked), qPrintable(dotColour(d.sky, "AOR-E").name()));
        QCOMPARE(d.sky->picture().satellites.front().blockedBy, std::string("strefa 1"));

        // Below the zone's elevation only: AOR-E stands above 10°, and is free.
        typeCell(d.zones, 0, 3, degreesWithComma(aore.shown.elevation - 1));
        QVERIFY(near(dotColour(d.sky, "AOR-E"), skyColours::usable));

        // Heading lost: the zones alone, and the line says why.
        d.window.setLive(ZonesDialog::Live{latitude, longitude, std::nullopt});
        QVERIFY(d.sky->picture().satellites.empty());
        QCOMPARE(d.sky->picture().zones.size(), 1u);
        QVERIFY(d.live->text().contains(QStringLiteral("gdy nadejdzie kurs")));
        d.window.setLive(std::nullopt);
        QVERIFY(d.sky->picture().satellites.empty());
        QVERIFY(d.live->text().contains(QStringLiteral("gdy nadejdą pozycja i kurs")));
    }

    // Tab walks the controls in reading order, in and out of the tables.
    void tabOrder()
    {
        Dialog d;
        d.window.edit(bridge(), {});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        QStringList order;
        for (int i = 0; i < 11; ++i) {
            order << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(order, (QStringList{"zonesTable", "addZoneButton", "removeZoneButton", "maskEdit", "satellitesTable",
                                     "addSatelliteButton", "removeSatelliteButton", "defaultSatellitesButton",
                                     "importButton", "saveButton", "closeButton"}));
    }

    // With everything showing (the file's problems, a wrong mask, a live
    // position and heading), English comes at once to every text, the
    // cells' and the columns' tooltips too, the regions' notes among them,
    // with nothing cut off, overlapping or sharing an access key; back in
    // Polish, every text and place is what it was. The notes are saved in
    // Polish whatever the language shown.
    void wordsFollowTheLanguage()
    {
        struct BackInPolish {
            ~BackInPolish() { walk::switchTo(language::Language::Polish); }
        } backInPolish;
        Dialog d;
        d.window.editInBothLanguages(bridge(), {{"wiersz 7: nieznany klucz „colour”", "line 7: unknown key “colour”"}});
        QVERIFY(QTest::qWaitForWindowActive(&d.window));
        d.window.setLive(ZonesDialog::Live{54.5, 18.67, 30.0});
        typeMask(d, QStringLiteral("45"));
        QCoreApplication::processEvents();  // laid out anew for the texts now shown
        const auto cells = [&d] {
            QStringList texts;
            for (QTableWidget *table : {d.zones, d.satellites})
                for (int column = 0; column < table->columnCount(); ++column) {
                    texts << table->horizontalHeaderItem(column)->toolTip();
                    for (int row = 0; row < table->rowCount(); ++row)
                        texts << table->item(row, column)->text() << table->item(row, column)->toolTip();
                }
            return texts;
        };
        const QStringList polish = walk::textsOf(&d.window) + cells();
        const QMap<QString, QRect> places = walk::placesOf(&d.window);
        QVERIFY(d.problems->text().startsWith(QStringLiteral("Maska elewacji")));

        walk::switchTo(language::Language::English);
        QCOMPARE(walk::withPolishLetters(walk::textsOf(&d.window) + cells()), QStringList());
        QCOMPARE(walk::cutOff(&d.window), QStringList());
        QCOMPARE(walk::newlyOverlapping(&d.window, places), QStringList());
        QCOMPARE(walk::sharedAccessKeys(&d.window), QStringList());
        QVERIFY2(d.notice->text().contains(QStringLiteral("• line 7: unknown key “colour”")),
                 qPrintable(d.notice->text()));
        QVERIFY2(d.problems->text().startsWith(QStringLiteral("The elevation mask")), qPrintable(d.problems->text()));
        QVERIFY2(d.live->text().startsWith(QStringLiteral("Satellites for the current position and heading 30,0°")),
                 qPrintable(d.live->text()));
        QVERIFY(d.sky->accessibleDescription().startsWith(QStringLiteral("Sky view: bow up, heading 30,0°.")));
        QVERIFY(cells().contains(QStringLiteral("Indian Ocean")));

        walk::switchTo(language::Language::Polish);
        QCOMPARE(walk::textsOf(&d.window) + cells(), polish);
        QCOMPARE(walk::placesOf(&d.window), places);

        // Saved in English: the notes as the settings file keeps them.
        walk::switchTo(language::Language::English);
        typeMask(d, QStringLiteral("5"));
        QTest::mouseClick(d.save, Qt::LeftButton);
        QCOMPARE(d.accepted.size(), 1u);
        QCOMPARE(d.accepted.back().satellites, defaultSatellites());
    }
};

QTEST_MAIN(ZonesDialogTest)
#include "zones_dialog_test.moc"
