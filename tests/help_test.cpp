// The user's guide inside the program: F1 in every window opens that
// window's own section in the language in use, "Pomoc" in both context menus
// does the same, the guide turns with the language, finds text, and says so
// where a page or a picture is missing.
#include "calculator/aziel.h"
#include "help/guide.h"
#include "help/helpwindow.h"
#include "help/sections.h"
#include "languagewalk.h"
#include "navigation/connectiondialog.h"
#include "navigation/navigation.h"
#include "navigation/trackingwindow.h"
#include "platform/form.h"
#include "shell/unit1.h"
#include "shell/unit2.h"
#include "shell/unit3.h"
#include "shell/unit4.h"
#include "shell/unit5.h"
#include "shell/unit6.h"
#include "shell/unit7.h"
#include "voyage/voyagewindow.h"
#include "windowtest.h"

#include <QLineEdit>
#include <QMenu>
#include <QScrollBar>
#include <QTextBrowser>

#include <functional>

using language::Language;

// Qt Test calls init() and cleanup() round each test function, and round each data row of the F1
// test, so every run starts with a program of its own in p. The language is set outside p, which
// is why cleanup() has to put it back by hand.
class HelpTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;

    // Asked for at each call and not kept, since p is rebuilt between tests. The F1 test checks it
    // for null before the first use; the other helpers and tests use it only once something has
    // opened the guide.
    help::HelpWindow *guide() const { return help::Guide::instance()->window(); }

    // F1 as the user presses it: to the widget with the focus in `window`.
    static void pressF1In(QWidget *window)
    {
        // focusWidget() is the child that the window remembers as having the focus, so this does
        // not depend on the window being active. A window with no such child gets the key itself.
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key_F1);
    }

    // The guide's page title, its first line, in the language it is shown in.
    QString pageTitle() const { return guide()->pageText().section(u'\n', 0, 0); }

    // The match is by prefix because a menu text may go on with a tab and a shortcut, as in
    // "Pomo&c\tF1". The "&" is part of the text and has to be given in the prefix; the first entry
    // that fits is taken.
    static QAction *entry(QMenu *menu, const QString &text)
    {
        for (QAction *action : menu->actions())
            if (action->text().startsWith(text))
                return action;
        // Ends the whole test process, so callers may use the result without a check for null.
        qFatal("no entry %s", qPrintable(text));
    }

private slots:
    void init() { p = std::make_unique<ProgramUnderTest>(); }
    void cleanup()
    {
        // The switch comes first, while the program's windows still exist to take it. It runs
        // after a failed check too, since a failing QCOMPARE only leaves the test function;
        // otherwise the next test would start in English.
        walk::switchTo(Language::Polish);
        p.reset();
    }

    void f1OpensEachWindowsSectionInTheLanguageInUse_data()
    {
        // The enum travels as an int and the test casts it back. Each row is a full run of the
        // test, with a new program.
        QTest::addColumn<int>("language");
        QTest::newRow("Polish") << int(Language::Polish);
        QTest::newRow("English") << int(Language::English);
    }
    void f1OpensEachWindowsSectionInTheLanguageInUse()
    {
        QFETCH(int, language);
        // Set before any window is opened, so the windows in the table are shown for the first
        // time in the row's language.
        walk::switchTo(Language(language));
        navigation::Navigation &navigation = p->program->navigation();
        // One window to try: `open` shows it and hands it back, or gives null when it is not to be
        // found, which the loop reports under the section's name.
        struct Case {
            const char *section;
            std::function<QWidget *()> open;
            // The page's title in Polish and in English.
            const char *polish, *english;
        };
        // Makes an opener for a form. The pointer is copied while the table is built, so the forms
        // must exist by then; the window is shown only when the loop reaches its case.
        const auto form = [](platform::Form *window) {
            return [window]() -> QWidget * {
                window->showWindow();
                return window;
            };
        };
        // Several windows may lead to one section: the four region windows all expect "regions".
        const Case cases[] = {
            {"main-menu", form(Form1), "Menu główne", "The main menu"},
            {"regions", form(Form2), "Regiony oceaniczne", "The ocean regions"},
            {"regions", form(Form5), "Regiony oceaniczne", "The ocean regions"},
            {"regions", form(Form6), "Regiony oceaniczne", "The ocean regions"},
            {"regions", form(Form7), "Regiony oceaniczne", "The ocean regions"},
            {"directory", form(Form3), "Spis numerów kierunkowych", "The dialling codes"},
            {"about", form(Form4), "O programie i licencje", "About the program and its licences"},
            {"calculator", form(azimuth), "Kalkulator azymutu i elewacji anteny",
             "The azimuth and elevation calculator"},
            {"tracking",
             [&navigation]() -> QWidget * {
                 navigation.showTracking();
                 return &navigation.trackingWindow();
             },
             "Śledzenie satelitów", "Satellite tracking"},
            {"connection",
             [&navigation]() -> QWidget * {
                 navigation.showConnection();
                 return &navigation.connectionDialog();
             },
             "Połączenie z danymi statku", "Connecting the ship's data"},
            {"zones",
             [&navigation]() -> QWidget * {
                 navigation.showZones();
                 return &navigation.zonesDialog();
             },
             "Strefy zasłonięte i maska", "Blockage zones and the mask"},
            {"voyage",
             [&navigation]() -> QWidget * {
                 navigation.showVoyage();
                 return &navigation.voyageWindow();
             },
             "Plan podróży", "The voyage plan"},
            {"bridge-page",
             [this]() -> QWidget * {
                 p->program->startBridgePage(std::nullopt);  // as the program does at start, the page off
                 // The entry is looked for by its beginning in either language, because the same
                 // case serves both rows of data.
                 for (QAction *action : Form1->findChild<QMenu *>(QStringLiteral("navigationMenu"))->actions())
                     if (action->text().startsWith(QStringLiteral("Strona dla")) ||
                         action->text().startsWith(QStringLiteral("Bridge")))
                         action->trigger();
                 // The dialog is picked out of the top-level widgets by its class name, so
                 // renaming that class or its namespace makes this case fail.
                 for (QWidget *w : QApplication::topLevelWidgets())
                     if (QLatin1String(w->metaObject()->className()) == QLatin1String("bridgepage::BridgePageDialog"))
                         return w;
                 return nullptr;
             },
             "Strona dla mostka", "The bridge page"},
        };
        for (const Case &c : cases) {
            QWidget *window = c.open();
            QVERIFY2(window && window->isVisible(), c.section);
            // Earlier windows and the guide stay open from case to case, so each window is brought
            // to the front before its key is pressed.
            window->activateWindow();
            pressF1In(window);
            QVERIFY2(guide() && guide()->isVisible(), c.section);
            // Section, language and title are checked apart: the right section could still be
            // shown in the wrong language, or with another page's text.
            QCOMPARE(guide()->section(), QString::fromLatin1(c.section));
            QCOMPARE(guide()->pageLanguage(), Language(language));
            QCOMPARE(pageTitle(), QString::fromUtf8(Language(language) == Language::English ? c.english : c.polish));
        }

        // Every window the program has made has a section of its own.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<platform::Form *>(w))
                QVERIFY2(help::sectionFor(w->metaObject()->className()) != help::contentsSection,
                         w->metaObject()->className());
    }

    void helpInBothContextMenus()
    {
        // The main window and the calculator each have a menu of this name, so each is searched
        // for below its own window.
        QMenu *mainMenus = Form1->findChild<QMenu *>(QStringLiteral("navigationMenu"));
        entry(mainMenus, QStringLiteral("Pomo&c"))->trigger();
        QCOMPARE(guide()->section(), QStringLiteral("main-menu"));

        azimuth->showWindow();
        QMenu *calculators = azimuth->findChild<QMenu *>(QStringLiteral("navigationMenu"));
        QAction *help = entry(calculators, QStringLiteral("Pomo&c"));
        // Qt draws what follows the tab in the menu's shortcut column, so the entry tells the user
        // of the key.
        QVERIFY(help->text().endsWith(QStringLiteral("\tF1")));
        help->trigger();
        QCOMPARE(guide()->section(), QStringLiteral("calculator"));

        walk::switchTo(Language::English);
        // The same menu object is searched after the switch: its texts must change in place. An
        // entry left in Polish would end the run in entry().
        QVERIFY(entry(calculators, QStringLiteral("&Help"))->isVisible());
    }

    // The guide open at a page turns with the language, and keeps the page.
    void switchingTheLanguageTurnsTheGuide()
    {
        // The page is opened once only; after that nothing but the language changes, so the new
        // title must come from the guide's own answer to the switch.
        help::Guide::instance()->showSection(QStringLiteral("tracking"));
        QCOMPARE(pageTitle(), QStringLiteral("Śledzenie satelitów"));
        QCOMPARE(guide()->windowTitle(), QStringLiteral("Pomoc – INMARSAT B"));
        walk::switchTo(Language::English);
        QCOMPARE(guide()->section(), QStringLiteral("tracking"));
        QCOMPARE(guide()->pageLanguage(), Language::English);
        QCOMPARE(pageTitle(), QStringLiteral("Satellite tracking"));
        QCOMPARE(guide()->windowTitle(), QStringLiteral("Help – INMARSAT B"));
        walk::switchTo(Language::Polish);
        QCOMPARE(pageTitle(), QStringLiteral("Śledzenie satelitów"));
    }

    // Links between pages are followed; closing keeps the place; the same
    // window's F1 again does not move it.
    void followsLinksAndKeepsItsPlace()
    {
        help::Guide &help = *help::Guide::instance();
        help.showSection(QStringLiteral("index"));
        auto *browser = guide()->findChild<QTextBrowser *>(QStringLiteral("page"));
        // Does what a click on a link does: "zones.md" replaces the last part of the current
        // page's address. The guide is not told of it, so section() has to follow the browser.
        browser->setSource(browser->source().resolved(QUrl(QStringLiteral("zones.md"))));
        QCOMPARE(guide()->section(), QStringLiteral("zones"));
        QVERIFY(browser->isBackwardAvailable());
        browser->backward();
        QCOMPARE(guide()->section(), QStringLiteral("index"));

        help.showSection(QStringLiteral("voyage"));
        // Made small so that the page is longer than the view; the events are then processed to
        // have the scroll range worked out before maximum() is read.
        guide()->resize(500, 300);
        QCoreApplication::processEvents();
        browser->verticalScrollBar()->setValue(browser->verticalScrollBar()->maximum());
        const int place = browser->verticalScrollBar()->value();
        // Without this a page that fits whole would compare 0 with 0 below and prove nothing about
        // the kept place.
        QVERIFY(place > 0);
        guide()->close();
        // Asks for the section already shown. Loading the page anew would put the scroll bar back
        // to the top.
        help.showSection(QStringLiteral("voyage"));
        QVERIFY(guide()->isVisible());
        QCOMPARE(browser->verticalScrollBar()->value(), place);
    }

    void findsTextRoundThePage()
    {
        help::Guide::instance()->showSection(QStringLiteral("zones"));
        QTest::keyClick(guide(), Qt::Key_F, Qt::ControlModifier);
        auto *findText = guide()->findChild<QLineEdit *>(QStringLiteral("findText"));
        QVERIFY(findText->isVisible());
        QVERIFY(guide()->find(QStringLiteral("maska")));
        auto *browser = guide()->findChild<QTextBrowser *>(QStringLiteral("page"));
        // Lowered before comparing, so that a match on "Maska" at the start of a sentence counts
        // as well.
        QCOMPARE(browser->textCursor().selectedText().toLower(), QStringLiteral("maska"));
        const int first = browser->textCursor().position();
        QVERIFY(guide()->find(QStringLiteral("maska")));
        // The second search must go on from the first match, so the page has to hold the word at
        // least twice.
        QVERIFY(browser->textCursor().position() != first);
        QVERIFY(!guide()->find(QStringLiteral("żyrafa")));
        // Escape goes to the search field and must close that alone, leaving the guide open.
        QTest::keyClick(findText, Qt::Key_Escape);
        QVERIFY(!findText->isVisible());
        QVERIFY(guide()->isVisible());
    }

    // A page that is not there: the contents, with a line saying so.
    void aMissingPageOpensTheContents()
    {
        help::Guide::instance()->showSection(QStringLiteral("nie-ma-takiej"));
        QCOMPARE(guide()->section(), QStringLiteral("index"));
        // The notice stands before the contents and names the file looked for, which is the
        // section with ".md" added.
        QVERIFY(guide()->pageText().startsWith(QStringLiteral("Przewodnik nie ma strony „nie-ma-takiej.md”")));
        QVERIFY(guide()->pageText().contains(QStringLiteral("INMARSAT B – przewodnik")));
    }

    // A picture that is not there is said in its words; one that is stays.
    void aMissingPictureShowsItsWords()
    {
        // Pictures are looked for relative to the page's address, so "images/tracking.png" means
        // qrc:/guide/pl/images/tracking.png. The missing one leaves its description in Markdown
        // emphasis, while the other's markup comes through unchanged.
        const QUrl page(QStringLiteral("qrc:/guide/pl/tracking.md"));
        QCOMPARE(help::withMissingPicturesInWords(
                     QStringLiteral("Przed ![Mapa świata](images/nie-ma.png) po ![Okno](images/tracking.png)"), page),
                 QStringLiteral("Przed *Mapa świata* po ![Okno](images/tracking.png)"));
    }
};

int main(int argc, char *argv[]) { return runWithSettingsOfItsOwn<HelpTest>(argc, argv); }

#include "help_test.moc"
