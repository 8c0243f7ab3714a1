// The platform layer's own rules, checked once here.
#include "platform/application.h"
#include "platform/artwork.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/handlers.h"
#include "platform/messageboxes.h"
#include "platform/regionalseparator.h"
#include "shell/regiondata.h"
#include "windowtest.h"

#include <QFile>
#include <QPushButton>
#include <QSignalSpy>
#include <QTextLayout>

#include <stdexcept>

// Runs the platform layer under Qt's test runner, where each private slot is a test and a slot
// with a matching _data slot runs once for each row of that table. initTestCase comes before them
// and prepares the one application object they share, so windows and fonts behave as in the
// program. Two tests change state of the whole process, the message box presenter and LC_ALL; they
// undo it before their first check, because a failed QVERIFY or QCOMPARE leaves the slot at once.
class PlatformTest : public QObject {
    Q_OBJECT

private slots:
    // The program's font substitutes, which the station lists are measured in.
    void initTestCase() { platform::prepareApplication(*qApp); }

    // The program's icon and pictures are read without loading any
    // image-format plugin (each one a library mapped at start-up).
    void builtInPicturesLoadNoImagePlugin()
    {
#ifdef Q_OS_LINUX
        // The picture has to be decoded before the map is read: a plugin that the decoding needed
        // would be mapped by then, and its path would show in the text.
        QVERIFY(!platform::builtInPicture(QStringLiteral(":/icon.png")).isNull());
        QFile maps(QStringLiteral("/proc/self/maps"));
        QVERIFY(maps.open(QIODevice::ReadOnly));
        const QByteArray mapped = maps.readAll();
        QVERIFY2(!mapped.contains("/imageformats/"), mapped.constData());
#else
        QSKIP("the mapped libraries are read from /proc");
#endif
    }

    void errorReportAddsAFullStop_data()
    {
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("shown");
        // A last letter, digit or slash gets a full stop; a last full stop, exclamation mark or
        // hyphen is left alone, and an empty message stays empty.
        QTest::newRow("letter") << "Invalid variant operation" << "Invalid variant operation.";
        QTest::newRow("digit") << "Error 5" << "Error 5.";
        QTest::newRow("full stop") << "Done." << "Done.";
        QTest::newRow("exclamation") << "Uwaga !!!" << "Uwaga !!!";
        QTest::newRow("hyphen") << "a -" << "a -";
        QTest::newRow("slash") << "a/" << "a/.";
        QTest::newRow("Polish letter") << "błąd" << "błąd.";
        QTest::newRow("empty") << "" << "";
    }
    void errorReportAddsAFullStop()
    {
        QFETCH(QString, message);
        QFETCH(QString, shown);
        QCOMPARE(platform::errorReportText(message), shown);
    }

    void guardShowsTheDefaultErrorReport()
    {
        RecordedBoxes boxes;
        // The presenter is a pointer to a local object, so it has to be taken away before the
        // object goes out of scope.
        platform::setMessageBoxPresenter(&boxes);
        bool after = false;
        // The exception has to end inside runHandler: if it came out, the second handler would not
        // run and `after` would stay false.
        platform::runHandler([] { throw std::runtime_error("Invalid variant operation"); });
        platform::runHandler([&] { after = true; });
        platform::setMessageBoxPresenter(nullptr);
        QVERIFY(after);
        QCOMPARE(boxes.boxes.size(), std::size_t{1});
        QCOMPARE(boxes.boxes[0].caption, QStringLiteral("INMARSAT B"));
        QCOMPARE(boxes.boxes[0].icon, platform::BoxIcon::Error);
        QCOMPARE(boxes.boxes[0].text, QStringLiteral("Invalid variant operation."));
    }

    void hemisphereButtonsSignalOnlyWhenChecked()
    {
        platform::Form form;
        platform::HemisphereButton n(&form), s(&form);
        QSignalSpy nOn(&n, &platform::HemisphereButton::checkedOn);
        QSignalSpy sOn(&s, &platform::HemisphereButton::checkedOn);
        form.show();
        QVERIFY(QTest::qWaitForWindowExposed(&form));

        click(&n);
        click(&n);  // already checked: nothing
        QCOMPARE(nOn.count(), 1);
        click(&s);  // unchecks N without a signal for it
        QVERIFY(!n.isChecked());
        QCOMPARE(nOn.count(), 1);
        QCOMPARE(sOn.count(), 1);
        // The focus policy follows the checked state: the checked button can be reached with Tab,
        // the unchecked one by a click only, so the pair is one stop in the tab order.
        QCOMPARE(s.focusPolicy(), Qt::StrongFocus);
        QCOMPARE(n.focusPolicy(), Qt::ClickFocus);

        platform::HemisphereButton::clearGroup({&n, &s});
        QVERIFY(!n.isChecked() && !s.isChecked());
        // One signal from each button's first checking makes 2; clearing both must not add a
        // third.
        QCOMPARE(nOn.count() + sOn.count(), 2);
        click(&s);  // a cleared button signals again
        QCOMPARE(sOn.count(), 2);
    }

    void editSelectsAllUnlessClicked()
    {
        platform::Form form;
        platform::Edit first(&form), second(&form);
        // Both edits start at the form's top left corner; without the move the second would cover
        // the first and take the mouse click meant for it.
        second.move(0, 40);
        first.setText("54");
        second.setText("00,0");
        form.show();
        // Focus reaches a widget only in an active window, so an exposed window is not enough
        // here.
        QVERIFY(QTest::qWaitForWindowActive(&form));
        second.setFocus(Qt::OtherFocusReason);  // a handler's focus move
        QCOMPARE(second.selectedText(), QStringLiteral("00,0"));
        QTest::mouseClick(&first, Qt::LeftButton, {}, QPoint(2, 5));
        QVERIFY(first.hasFocus());
        QVERIFY(first.selectedText().isEmpty());
    }

    void defaultAndCancelButtons()
    {
        platform::Form form;
        platform::Edit edit(&form);
        QPushButton ok("&OK", &form), other("&Nowa", &form), cancel("&Koniec", &form);
        form.setDefaultButton(&ok);
        form.setCancelButton(&cancel);
        QSignalSpy okClicks(&ok, &QPushButton::clicked);
        QSignalSpy otherClicks(&other, &QPushButton::clicked);
        QSignalSpy cancelClicks(&cancel, &QPushButton::clicked);
        form.show();
        QVERIFY(QTest::qWaitForWindowActive(&form));

        edit.setFocus();
        QTest::keyClick(&edit, Qt::Key_Return);
        QTest::keyClick(&edit, Qt::Key_Escape);
        QTest::keyClick(&edit, Qt::Key_N);  // a letter in an edit is typed, not an access key
        QCOMPARE(okClicks.count(), 1);
        QCOMPARE(cancelClicks.count(), 1);
        QCOMPARE(otherClicks.count(), 0);

        // With the focus on a button, Enter presses that button and not the default one, and a
        // plain K works as the access key of “&Koniec”, which brings its count from 1 to 2.
        other.setFocus();
        QTest::keyClick(&other, Qt::Key_Enter);
        QTest::keyClick(&other, Qt::Key_K);
        QCOMPARE(otherClicks.count(), 1);
        QCOMPARE(okClicks.count(), 1);
        QCOMPARE(cancelClicks.count(), 2);
    }

    void closeRunsTheHandlerThenHides()
    {
        platform::Form form;
        int handled = 0;
        // QVERIFY in the lambda returns from the lambda only, but a failure is still recorded. It
        // proves that the handler runs while the form is still on the screen.
        form.setCloseHandler([&] { ++handled; QVERIFY(form.isVisible()); });
        form.show();
        form.closeWindow();
        QCOMPARE(handled, 1);
        QVERIFY(!form.isVisible());
    }

    // The separator comes from the C library's locale that the environment
    // names; a locale the system does not have gives a full stop, as it
    // does for the command-line tool.
    void regionalSeparator_data()
    {
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("separator");
        QTest::newRow("Polish") << QByteArray("pl_PL.UTF-8") << QStringLiteral(",");
#ifndef Q_OS_WIN
        // The C library reads the settings at every call; Windows keeps the
        // user's settings, which the tests run with Polish.
        QTest::newRow("C") << QByteArray("C") << QStringLiteral(".");
        QTest::newRow("not on the system") << QByteArray("pl_PL.UTF-8@missing") << QStringLiteral(".");
#endif
    }
    void regionalSeparator()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, separator);
        const QByteArray before = qgetenv("LC_ALL");
        // LC_ALL overrides LANG and the separate LC_ settings, so the row's locale decides
        // whatever the tests' own environment names.
        qputenv("LC_ALL", locale);
        const std::string got = platform::regionalDecimalSeparator();
        qputenv("LC_ALL", before);
        QCOMPARE(QString::fromStdString(got), separator);
    }

    void stationListBarsLineUp()
    {
        QFont font(QStringLiteral("MS Sans Serif"));
        font.setPointSize(8);
        for (const auto &screen : shell::regionScreens()) {
            QStringList rows;
            for (std::size_t i = 2; i < screen.lines.size(); ++i)
                rows << QString::fromUtf8(screen.lines[i]);
            // One tab distance serves all the rows of a screen, so that their bars can be compared
            // with each other.
            const qreal distance = platform::bestTabDistance(font, rows);
            qreal low = 1e9, high = -1e9;
            for (const QString &row : rows) {
                QTextLayout layout(row, font);
                QTextOption option;
                option.setTabStopDistance(distance);
                layout.setTextOption(option);
                layout.beginLayout();
                QTextLine line = layout.createLine();
                // The line is far wider than a row, so that no row wraps and its bar is measured
                // on the first line.
                line.setLineWidth(10000);
                layout.endLayout();
                const qreal x = line.cursorToX(static_cast<int>(row.indexOf(u'|')));
                low = std::min(low, x);
                high = std::max(high, x);
            }
            QVERIFY2(high - low < 4, qPrintable(QStringLiteral("%1: first bars %2 px apart").arg(screen.caption).arg(high - low)));
        }
    }
};

#include "platform_test.moc"
QTEST_MAIN(PlatformTest)
