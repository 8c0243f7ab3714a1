// The calculator window, driven with the mouse and the keyboard.
#include "calculator/aziel.h"
#include "calculator/calculatorlogic.h"
#include "calculator/utf8.h"
#include "shell/unit1.h"
#include "windowtest.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

class CalculatorWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;
    // Holds the controls of the window that azimuth points to, so openCalculator() makes it anew
    // whenever the program is built again; the one before belongs to a window that is gone.
    std::unique_ptr<CalculatorControls> ui;

    void openCalculator()
    {
        click(control(Form1, "Label7"));
        // Key presses go to the focused control, so typing must wait until the window is active.
        QVERIFY(QTest::qWaitForWindowActive(azimuth));
        ui = std::make_unique<CalculatorControls>(azimuth);
    }

    // Types a position as a user does, the focus hopping from edit to edit.
    void enterPosition(const QString &latDeg, const QString &latMin, QWidget *ns, const QString &lonDeg,
                       const QString &lonMin, QWidget *ew)
    {
        // Needs the focus in Edit1 at the start and degrees that fill their edits: two digits such
        // as 54, or three such as 018, make the focus hop on by itself. Minutes need not fill
        // theirs, because a click on a hemisphere button follows them.
        typeText(latDeg);
        typeText(latMin);
        click(ns);
        typeText(lonDeg);
        typeText(lonMin);
        click(ew);
    }

    // Caption and text of each recorded box joined into one string, in the order recorded, so that
    // one comparison also catches a box too many.
    QStringList boxTexts() const
    {
        QStringList texts;
        for (const auto &b : p->recorded.boxes)
            texts << b.caption + ": " + b.text;
        return texts;
    }

private slots:
    void init()
    {
        p = std::make_unique<ProgramUnderTest>();
        openCalculator();
    }
    void cleanup() { p.reset(); }

    void creationState()
    {
        QCOMPARE(azimuth->windowTitle(), QStringLiteral("Obliczanie azymutu i elewacji anteny "));
        QCOMPARE(ui->Edit1->text(), QStringLiteral("00"));
        QCOMPARE(ui->Edit2->text(), QStringLiteral("00,0"));
        QCOMPARE(ui->Edit3->text(), QStringLiteral("000"));
        QCOMPARE(ui->Edit4->text(), QStringLiteral("00,0"));
        // Four dashes on a new window, but five after a reset or an unreadable entry, so the two
        // states can be told apart.
        QCOMPARE(ui->Label1->text(), QStringLiteral("----"));
        for (QCheckBox *box : {ui->aore, ui->aorw, ui->ior, ui->por}) {
            QVERIFY(!box->isChecked());
            QVERIFY(!box->isEnabled());
        }
        for (QLabel *label : {ui->elewacjaaore, ui->azymutaore, ui->elewacjapor, ui->azymutpor})
            QVERIFY(label->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui->Edit1);
        QCOMPARE(ui->Edit1->selectedText(), QStringLiteral("00"));
        QVERIFY(Form1->isVisible());  // the main menu stays beside the calculator
    }

    void typicalCalculation()
    {
        typeText("54");
        QCOMPARE(QApplication::focusWidget(), ui->Edit2);
        typeText("30");  // replaces the selected "00,0"
        QCOMPARE(ui->Edit2->text(), QStringLiteral("30"));
        click(ui->RadioButton1);
        QCOMPARE(ui->Label1->text(), QStringLiteral("54 st. 30 min. North"));
        QCOMPARE(QApplication::focusWidget(), ui->Edit3);
        typeText("018");
        QCOMPARE(QApplication::focusWidget(), ui->Edit4);
        typeText("40");
        click(ui->RadioButton4);
        QCOMPARE(ui->Label2->text(), QStringLiteral("018 st. 40 min. East"));
        // Picking East unticks North: the two share one choice on the screen, though the latitude
        // entered with North stays in use.
        QVERIFY(!ui->RadioButton1->isChecked());
        QVERIFY(ui->aore->isEnabled() && ui->aorw->isEnabled() && ui->ior->isEnabled());
        QVERIFY(!ui->por->isEnabled());

        click(ui->aore);
        QCOMPARE(ui->elewacjaaore->text(), QStringLiteral("21 st."));
        QCOMPARE(ui->azymutaore->text(), QStringLiteral("214 st."));
        // A ticked satellite is also disabled, so a second click cannot untick it; a new position
        // or an unreadable entry clears it.
        QVERIFY(ui->aore->isChecked() && !ui->aore->isEnabled());
        QVERIFY(ui->elewacjaaore->width() > 7);  // the result label grew with its text

        click(ui->ior);
        QCOMPARE(ui->elewacjaior->text(), QStringLiteral("15 st."));
        QCOMPARE(ui->azymutior->text(), QStringLiteral("137 st."));
        // Elevations of 21 and 15 pass without a word; the 5 of the next satellite brings the
        // warning, and its figures are shown all the same.
        QVERIFY(p->recorded.boxes.empty());

        click(ui->aorw);
        QCOMPARE(ui->elewacjaaorw->text(), QStringLiteral("5 st."));
        QCOMPARE(ui->azymutaorw->text(), QStringLiteral("235 st."));
        QCOMPARE(boxTexts(), QStringList{"Warning: Za mały kąt elewacji. Proponuję wybrać innego satelitę !!!"});
        QCOMPARE(p->recorded.boxes[0].icon, platform::BoxIcon::Warning);
    }

    // The window reads numbers with the separator that the command-line tool
    // takes from the same system: a locale the system does not have gives a
    // full stop, even when its name says Polish.
    void separatorFromTheSystem_data()
    {
        // A row pairs a locale with minutes typed in one of the two notations; minutes in the
        // notation that the locale does not use are unreadable and leave five dashes.
        QTest::addColumn<QByteArray>("locale");
        QTest::addColumn<QString>("minutes");
        QTest::addColumn<QString>("line");
        QTest::newRow("Polish, comma") << QByteArray("pl_PL.UTF-8") << "30,5" << "54 st. 30,5 min. North";
        QTest::newRow("Polish, full stop") << QByteArray("pl_PL.UTF-8") << "30.5" << "-----";
#ifndef Q_OS_WIN  // Windows keeps the user's settings, Polish in the tests
        QTest::newRow("missing, full stop") << QByteArray("pl_PL.UTF-8@missing") << "30.5" << "54 st. 30.5 min. North";
        QTest::newRow("missing, comma") << QByteArray("pl_PL.UTF-8@missing") << "30,5" << "-----";
#endif
    }
    void separatorFromTheSystem()
    {
        QFETCH(QByteArray, locale);
        QFETCH(QString, minutes);
        QFETCH(QString, line);
        // The program that init() made goes first, since the locale must be in the environment
        // while the new one is built. LC_ALL is put back before the checks, so a failing one
        // cannot leave it changed for the next row. Where it was not set before, it ends up empty,
        // which POSIX treats like unset.
        p.reset();
        const QByteArray before = qgetenv("LC_ALL");
        qputenv("LC_ALL", locale);
        p = std::make_unique<ProgramUnderTest>();
        openCalculator();
        qputenv("LC_ALL", before);
        typeText("54");
        typeText(minutes);
        click(ui->RadioButton1);
        QCOMPARE(ui->Label1->text(), line);
    }

    void unreadableEntryResetsTheWindow()
    {
        enterPosition("54", "30", ui->RadioButton1, "018", "40", ui->RadioButton4);
        const calc::CalculatorState before = calculatorState;
        click(ui->aore);

        // Focus that arrives by Tab selects the edit's text, so 3x replaces the 30.
        ui->Edit2->setFocus(Qt::TabFocusReason);
        typeText("3x");
        click(ui->RadioButton2);
        QCOMPARE(boxTexts(), QStringList{"Error: Wystąpił błąd podczas wprowadzania pozycji !!!"});
        QCOMPARE(p->recorded.boxes[0].icon, platform::BoxIcon::Error);
        // The click on the other latitude button stored nothing: the total of 54° 30 and the
        // letter of North are still there, although the window itself is cleared, together with
        // the longitude that was good.
        QCOMPARE(calculatorState.latTotal, before.latTotal);
        QCOMPARE(calculatorState.nsLetter, 'n');
        QCOMPARE(ui->Edit2->text(), QStringLiteral("00,0"));
        QCOMPARE(ui->Label1->text(), QStringLiteral("-----"));
        QCOMPARE(ui->Label2->text(), QStringLiteral("-----"));
        QVERIFY(!ui->RadioButton2->isChecked());
        QVERIFY(!ui->aore->isChecked() && !ui->aore->isEnabled());
        QVERIFY(ui->elewacjaaore->text().isEmpty());
        QCOMPARE(QApplication::focusWidget(), ui->Edit1);
    }

    void newPositionKeepsTheState()
    {
        enterPosition("54", "30", ui->RadioButton1, "018", "40", ui->RadioButton4);
        click(ui->aore);
        const calc::CalculatorState before = calculatorState;

        click(ui->BitBtn2);
        // The reset clears the edits, the lines and the boxes but not the state behind them, which
        // the next click on a hemisphere button goes on from.
        QCOMPARE(calculatorState, before);
        QCOMPARE(ui->Edit1->text(), QStringLiteral("00"));
        QCOMPARE(ui->Edit3->text(), QStringLiteral("000"));
        QCOMPARE(ui->Label1->text(), QStringLiteral("-----"));
        QVERIFY(!ui->aore->isChecked() && !ui->aore->isEnabled());
        QVERIFY(!ui->RadioButton4->isChecked());
        QCOMPARE(QApplication::focusWidget(), ui->Edit1);
        QVERIFY(p->recorded.boxes.empty());  // unticking by the reset computes nothing

        // W on the reset texts: longitude 0, and AOR-E with the earlier latitude.
        click(ui->RadioButton3);
        QVERIFY(ui->aore->isEnabled() && ui->aorw->isEnabled() && ui->ior->isEnabled());
        click(ui->aore);
        // Above the 21 st. of typicalCalculation() at the same latitude: the longitude is now 0
        // instead of 18° 40 East, nearer to a satellite that stands in the west.
        QCOMPARE(ui->elewacjaaore->text(), QStringLiteral("29 st."));
    }

    void hemisphereButtonsAreTabStopsOnlyWhenChecked()
    {
        ui->Edit4->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui->BitBtn1);  // no hemisphere, no enabled box
        click(ui->RadioButton3);
        // The walk starts over from Edit4. The button now checked has become a stop, and the three
        // boxes that the longitude enabled follow it.
        ui->Edit4->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui->RadioButton3);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui->aore);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui->aorw);
        pressKey(Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), ui->ior);  // POR is disabled at 0° W
    }

    void enterAndEscape()
    {
        pressAccessKey(Qt::Key_N);  // Alt+N: "&Nowa pozycja"
        QTRY_COMPARE(ui->Label1->text(), QStringLiteral("-----"));
        pressKey(Qt::Key_Return);  // in an edit: "&OK"
        QVERIFY(!azimuth->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(p->endRequests, 0);

        click(control(Form1, "Label7"));
        QVERIFY(QTest::qWaitForWindowActive(azimuth));
        pressKey(Qt::Key_Escape);  // anywhere: "&Koniec"
        // The end is counted, not carried out, so the window stays and the test can go on to a
        // second request.
        QCOMPARE(p->endRequests, 1);

        ui->BitBtn2->setFocus();
        QTest::keyClick(ui->BitBtn2, Qt::Key_K);  // an access key without Alt on a button
        QCOMPARE(p->endRequests, 2);
        pressKey(Qt::Key_Return);  // a focused button presses itself, not the default one
        // "&OK" would have hidden the window; still visible, it shows that Return went to the
        // focused BitBtn2.
        QVERIFY(azimuth->isVisible());
        QCOMPARE(QApplication::focusWidget(), ui->Edit1);  // "&Nowa pozycja" ran
    }

    void okAndCloseBoxKeepTheContents()
    {
        enterPosition("54", "30", ui->RadioButton1, "018", "40", ui->RadioButton4);
        click(ui->aore);
        // Hidden beforehand so that the checks can tell the close box, which leaves the main menu
        // as it is, from a way out that would show it.
        Form1->hideWindow();

        azimuth->closeWindow();  // the close box: hidden, the main menu untouched
        QVERIFY(!azimuth->isVisible());
        QVERIFY(!Form1->isVisible());

        Form1->showWindow();
        click(control(Form1, "Label7"));
        QCOMPARE(ui->azymutaore->text(), QStringLiteral("214 st."));
        QVERIFY(ui->aore->isChecked());

        click(ui->BitBtn1);  // "&OK": hidden, and the main menu brought back
        QVERIFY(!azimuth->isVisible());
        QVERIFY(Form1->isVisible());
        QCOMPARE(p->endRequests, 0);
    }

    // The edits keep as many UTF-16 code units as the calculator's core
    // counts: a character outside the Basic Multilingual Plane takes two
    // places, and one cut in half reaches the core as '?'.
    void editsCountAsTheCoreDoes()
    {
        const QString grin = QString::fromUtf8("\xf0\x9f\x98\x80");
        const struct {
            QLineEdit *edit;
            calc::Edit core;
            QString text;
        } cases[] = {
            {ui->Edit1, calc::Edit::LatDegrees, grin + grin},
            {ui->Edit2, calc::Edit::LatMinutes, "123" + grin},
            {ui->Edit3, calc::Edit::LonDegrees, "1" + grin + grin},
            {ui->Edit4, calc::Edit::LonMinutes, grin + grin + grin},
        };
        for (const auto &c : cases) {
            c.edit->setFocus();
            c.edit->selectAll();
            // Inserting over the selection replaces it, and the edit's own limit does the cutting.
            // The expected text is cut by the core from the same input, so the two limits must
            // agree, even where one falls between the two halves of a character.
            c.edit->insert(c.text);
            QCOMPARE(c.edit->text().toStdString(),
                     calc::firstUtf16Units(c.text.toStdString(), static_cast<std::size_t>(calc::maxLength(c.core))));
        }
        // Edit1 holds two code units, so the first character fits whole and nothing of the second
        // is left.
        QCOMPARE(ui->Edit1->text(), grin);
    }
};

#include "calculator_window_test.moc"
QTEST_MAIN(CalculatorWindowTest)
