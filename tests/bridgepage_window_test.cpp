// "Strona dla mostka": the dialog turns the page on at the address typed,
// with or without the access code, keeps it in the settings file, shows the
// addresses to type on a tablet, refuses an address that is none in words,
// and speaks Polish and English. The code is never printed.
#include "bridgepage/answer.h"
#include "bridgepage/bridgepage.h"
#include "bridgepage/bridgepagedialog.h"
#include "bridgepage/statefeed.h"
#include "languagewalk.h"
#include "navigation/navigation.h"
#include "navigation/settings.h"
#include "shell/unit1.h"
#include "voyage/lookahead.h"
#include "windowtest.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMenu>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

// A port that nothing listens on now.
int freePort()
{
    // Port 0 lets the system pick a port that is free on the loopback address. The probe is
    // destroyed on return, which releases the port for the caller to listen on.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The status of a GET of `path` with the cookie, and the body.
std::pair<int, QByteArray> fetch(int port, const QByteArray &path, const QByteArray &cookie = {})
{
    // The reply is read until the server hangs up, so the Connection: close header matters:
    // without it the wait could run its full 5 seconds. Gives -1 when the connection did not end
    // in time, and 0 when it ended with no reply, as when nothing listens on the port.
    QTcpSocket socket;
    socket.connectToHost(QHostAddress::LocalHost, quint16(port));
    QByteArray request = "GET " + path + " HTTP/1.1\r\nHost: 127.0.0.1:" + QByteArray::number(port) + "\r\nConnection: close\r\n";
    if (!cookie.isEmpty())
        request += "Cookie: bridge_token=" + cookie + "\r\n";
    socket.write(request + "\r\n");
    QByteArray response;
    // qWaitFor keeps the event loop running, so a server living in this same process can answer
    // meanwhile. Reading comes before the look at the state, so the last bytes are collected in
    // the same pass that finds the socket unconnected.
    const bool closed = QTest::qWaitFor([&] {
        response += socket.readAll();
        return socket.state() == QAbstractSocket::UnconnectedState;
    }, 5000);
    if (!closed)
        return {-1, {}};
    const qsizetype body = response.indexOf("\r\n\r\n");
    // The status is cut from fixed places: in "HTTP/1.1 200 OK" the first 9 characters are the
    // protocol and a blank, and the next 3 give 200. An empty response gives an empty cut, which
    // toInt() reads as 0.
    return {response.mid(9, 3).toInt(), body < 0 ? QByteArray() : response.mid(body + 4)};
}

} // namespace

// Qt Test runs init() before and cleanup() after each test slot, so a test begins with a new
// program and a new page and leaves neither to the next.
class BridgePageWindowTest : public QObject {
    Q_OBJECT

    std::unique_ptr<ProgramUnderTest> p;
    // Built on the navigation that belongs to p, so it must go before p does: hence its place
    // after p here and the order of the resets in cleanup().
    std::unique_ptr<bridgepage::BridgePage> page;

    navigation::Navigation &nav() { return p->program->navigation(); }
    bridgepage::BridgePageDialog &dialog() { return page->dialog(); }
    QString state() { return control<QLabel>(&dialog(), "bridgePageState")->text(); }

private slots:
    void init()
    {
        p = std::make_unique<ProgramUnderTest>();
        nav().start(std::nullopt);
        page = std::make_unique<bridgepage::BridgePage>(nav(), &bridgepage::makeService);
        page->start(std::nullopt);
    }
    // The language is put back here rather than at the end of inEnglish(), because a failed
    // QVERIFY or QCOMPARE returns from the test at once while cleanup() still runs.
    void cleanup()
    {
        page.reset();
        p.reset();
        walk::switchTo(language::Language::Polish);
    }

    void theMenusOpenIt()
    {
        auto *menu = Form1->findChild<QMenu *>(QStringLiteral("navigationMenu"));
        QVERIFY(menu);
        QAction *entry = nullptr;
        for (QAction *action : menu->actions())
            if (action->text() == QStringLiteral("Strona dla &mostka…"))
                entry = action;
        QVERIFY(entry && entry->isVisible());
        entry->trigger();
        QVERIFY(dialog().isVisible());
        QCOMPARE(dialog().windowTitle(), QStringLiteral("Strona dla mostka"));
        QCOMPARE(state(), QStringLiteral("Strona wyłączona."));
        QVERIFY(!control<QCheckBox>(&dialog(), "bridgePageOn")->isChecked());
        QCOMPARE(control<QLineEdit>(&dialog(), "bridgePageAddress")->text(), QStringLiteral("127.0.0.1:8080"));
    }

    void onWithTheCodeThenOff()
    {
        page->showDialog();
        const int port = freePort();
        control<QCheckBox>(&dialog(), "bridgePageOn")->setChecked(true);
        control<QLineEdit>(&dialog(), "bridgePageAddress")->setText(QStringLiteral("127.0.0.1:%1").arg(port));
        control<QCheckBox>(&dialog(), "bridgePageUseToken")->setChecked(true);
        // Ticking the box has put a code into the edit before anything is applied. It is read here
        // because the address and the cookie checked below must carry this same code.
        const QString token = control<QLineEdit>(&dialog(), "bridgePageToken")->text();
        QVERIFY2(bridgepage::isToken(token.toStdString()), "a new code of 32 hex digits");
        click(control<QPushButton>(&dialog(), "bridgePageApply"));

        QVERIFY(page->serving());
        const QString address = QStringLiteral("http://127.0.0.1:%1/?token=").arg(port) + token;
        QVERIFY2(state().startsWith(QStringLiteral("Strona działa. Adresy do wpisania w przeglądarce:\n")),
                 "the page's state said");
        QVERIFY2(state().contains(address), "the address with the code");
        // Kept: a program started anew serves it as it was.
        QVERIFY(nav().bridgePage().on);
        QCOMPARE(nav().bridgePage().listen.port, port);
        QVERIFY2(navigation::loadSettings().settings.bridgePage == nav().bridgePage(), "kept in the settings file");
#ifndef Q_OS_WIN
        // The file holds the code: its owner alone may read it.
        QCOMPARE(QFileInfo(navigation::settingsFilePath()).permissions() & ~(QFile::ReadOwner | QFile::WriteOwner |
                                                                            QFile::ReadUser | QFile::WriteUser),
                 QFile::Permissions());
#endif

        QCOMPARE(fetch(port, "/state.json").first, 401);
        const auto [status, body] = fetch(port, "/state.json", token.toLatin1());
        QCOMPARE(status, 200);
        QVERIFY(body.startsWith(R"({"language":"pl","separator":",","sentAt":)"));
        QVERIFY(body.contains(R"("fix":null)"));

        control<QCheckBox>(&dialog(), "bridgePageOn")->setChecked(false);
        click(control<QPushButton>(&dialog(), "bridgePageApply"));
        QVERIFY(!page->serving());
        QCOMPARE(state(), QStringLiteral("Strona wyłączona."));
        // Status 0 is fetch() finding the connection over with no reply: the port is closed. A
        // port still open but silent would give -1.
        QCOMPARE(fetch(port, "/").first, 0);
    }

    void anAddressThatIsNoneIsSaid()
    {
        page->showDialog();
        control<QCheckBox>(&dialog(), "bridgePageOn")->setChecked(true);
        control<QLineEdit>(&dialog(), "bridgePageAddress")->setText(QStringLiteral("mostek:8080"));
        click(control<QPushButton>(&dialog(), "bridgePageApply"));
        QVERIFY(state().startsWith(QStringLiteral("„mostek” nie jest adresem IPv4 tego komputera")));
        QVERIFY(!page->serving());
        QVERIFY(!nav().bridgePage().on);
    }

    void inEnglish()
    {
        const int port = freePort();
        // Applied directly, without the dialog's button, and the language is switched after the
        // dialog is open: the title, the button and the state must follow the switch in an open
        // window.
        page->apply({true, {"127.0.0.1", port}, "", "", ""});
        page->showDialog();
        walk::switchTo(language::Language::English);
        QCOMPARE(dialog().windowTitle(), QStringLiteral("Bridge page"));
        QCOMPARE(control<QPushButton>(&dialog(), "bridgePageApply")->text(), QStringLiteral("&Apply"));
        QCOMPARE(state(), QStringLiteral("The page is on. Addresses to type in a browser:\nhttp://127.0.0.1:%1/").arg(port));
        const auto [status, body] = fetch(port, "/state.json");
        QCOMPARE(status, 200);
        QVERIFY(body.startsWith(R"({"language":"en",)"));
        // Listening where another program listens already: said, in English.
        QTcpServer other;
        QVERIFY(other.listen(QHostAddress::LocalHost, 0));
        const auto problem = page->apply({true, {"127.0.0.1", other.serverPort()}, "", "", ""});
        QVERIFY(problem);
        QVERIFY2(problem->startsWith(QStringLiteral("The bridge page cannot listen on 127.0.0.1:%1: ").arg(other.serverPort())),
                 qPrintable(*problem));
        page->apply({});
    }

    // The voyage plan's next hand-over and next stretch without a satellite
    // after now: earlier ones passed over, a stretch under way still told.
    void theVoyageAhead()
    {
        // Six samples, 1000 seconds and one degree of longitude apart: sample 2 is at time 2000
        // and 12° East. The events name samples and satellites by index, so satellite 0 is AOR-E
        // and 1 is IOR, and they are listed in the order of their samples.
        voyage::AheadResult ahead;
        ahead.installation.satellites = {{"AOR-E", -15.5, ""}, {"IOR", 64.5, ""}};
        for (int i = 0; i < 6; ++i) {
            voyage::SampleAhead sample;
            sample.where.time = 1000.0 * i;
            sample.where.latitude = 54.5;
            sample.where.longitude = 10.0 + i;
            ahead.samples.push_back(sample);
        }
        using Kind = voyage::AheadEvent::Kind;
        const auto event = [](Kind kind, std::size_t sample, std::size_t from, std::size_t to) {
            voyage::AheadEvent e;
            e.kind = kind;
            e.sample = sample;
            e.from = from;
            e.to = to;
            return e;
        };
        const voyage::AheadEvent early = event(Kind::Handover, 1, 1, 0);
        const voyage::AheadEvent handover = event(Kind::Handover, 4, 0, 1);
        voyage::AheadEvent gap = event(Kind::NoSatellite, 2, 0, 0);
        gap.endSample = 3;
        gap.reasons = {"AOR-E pod horyzontem", "IOR w strefie „Maszt”"};
        gap.englishReasons = {"AOR-E below the horizon", "IOR in zone “Maszt”"};
        ahead.events = {early, gap, handover};

        struct Case {
            double now;
            const char *handover;  // "from>to at time", or nullptr
            const char *gap;       // "time+duration why", or nullptr
        };
        // The gap runs from 2000 to 3000. At 2500 it is under way and still told with its start
        // and whole length, not with the 500 seconds left. The edges are strict: at 3000 the gap
        // has just ended and is gone, and at 4000 the hand-over due at that very moment is gone
        // too.
        const Case cases[] = {
            {500, "IOR>AOR-E 1000", "2000+1000 AOR-E below the horizon; IOR in zone “Maszt”"},
            {1500, "AOR-E>IOR 4000", "2000+1000 AOR-E below the horizon; IOR in zone “Maszt”"},
            {2500, "AOR-E>IOR 4000", "2000+1000 AOR-E below the horizon; IOR in zone “Maszt”"},
            {3000, "AOR-E>IOR 4000", nullptr},
            {4000, nullptr, nullptr},
        };
        for (const Case &c : cases) {
            const bridgepage::VoyageState state =
                bridgepage::voyageAhead(ahead, c.now, language::Language::English, ",");
            // Presence is compared first: on a mismatch QCOMPARE leaves the test, so an empty
            // optional is not read.
            QCOMPARE(state.handover.has_value(), c.handover != nullptr);
            if (c.handover)
                QCOMPARE(state.handover->from + ">" + state.handover->to + " " + std::to_string(int(state.handover->time)),
                         std::string(c.handover));
            QCOMPARE(state.gap.has_value(), c.gap != nullptr);
            if (c.gap)
                QCOMPARE(std::to_string(int(state.gap->time)) + "+" + std::to_string(int(state.gap->durationSeconds)) +
                             " " + state.gap->why,
                         std::string(c.gap));
        }
        QCOMPARE(bridgepage::voyageAhead(ahead, 0, language::Language::Polish, ",").gap->why,
                 std::string("AOR-E pod horyzontem; IOR w strefie „Maszt”"));
        // The place is that of the gap's first sample, number 2: latitude 54.5 gives 54° 30,000′ N
        // and longitude 10 + 2 gives 012° E, written with the separator passed in.
        const std::string where = bridgepage::voyageAhead(ahead, 0, language::Language::Polish, ",").gap->where;
        QCOMPARE(where, std::string("54° 30,000′ N  012° 00,000′ E"));  // as the tracking window says it
    }
};

int main(int argc, char *argv[]) { return runWithSettingsOfItsOwn<BridgePageWindowTest>(argc, argv); }

#include "bridgepage_window_test.moc"
