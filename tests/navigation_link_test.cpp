// The connection to the navigation data, against servers of the test's own
// on the loopback address, a UDP sender, a pseudo-terminal pair and a log.
#include "navigation/link.h"
#include "navigation/serialtransport.h"
#include "nmeasentences.h"

#include <QElapsedTimer>
#include <QFile>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <functional>
#include <memory>

using navigation::Link;
using navigation::LinkState;

namespace {

navigation::Source parsed(const char *text) { return std::get<navigation::Source>(navigation::parseSource(text)); }

QByteArray bytes(const std::string &text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A port on which nothing listens, found by listening on it for a moment.
quint16 freePort()
{
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The link's clock, which the test can move on by hand.
struct TestClock {
    QElapsedTimer real;
    qint64 skipped = 0;
    TestClock() { real.start(); }
    void attach(Link &link)
    {
        link.setClock([this] { return real.elapsed() + skipped; });
    }
};

} // namespace

class LinkTest : public QObject {
    Q_OBJECT

private slots:
    // A multiplexer's TCP server sends one epoch with a bad and a broken
    // sentence, falls silent, and closes; the link reports the fix without
    // waiting for another epoch, marks the data stale, and connects again.
    void tcpFixStalenessAndReconnection()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket *> clients;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *client = server.nextPendingConnection();
            clients << client;
            client->write(bytes(epoch("123400.00", 87.0)));
            client->write("$GPRMC,123400.00,A,5430.510,N,01840.230,E,12.5,86.0,161226,,,A*00\r\n");  // bad checksum
            client->write(bytes(sentence("GPRMC,123400.00,A,54X0.510,N,01840.230,E,12.5,86.0,161226,,,A")));
        });

        Link link;
        TestClock clock;
        clock.attach(link);
        link.start(parsed(qPrintable(QStringLiteral("tcp:127.0.0.1:%1").arg(server.serverPort()))));
        QCOMPARE(link.state(), LinkState::Connecting);
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QCOMPARE(link.state(), LinkState::Receiving);
        QCOMPARE(link.lastFix()->fix.time, std::string("123400.00"));
        QVERIFY(std::abs(link.lastFix()->fix.latitude - epochLatitude) < 1e-9);
        QVERIFY(std::abs(link.lastFix()->fix.longitude - epochLongitude) < 1e-9);
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastHeading()->heading.degrees, 87.0);
        QTRY_COMPARE(link.counts().sentences, 4u);
        QCOMPARE(link.counts().good(), 2u);
        QCOMPARE(link.counts().badChecksum, 1u);
        QCOMPARE(link.counts().malformed, 1u);
        QVERIFY(link.freshFix() && link.freshHeading());

        clock.skipped += 4000;  // the heading is 3 s old: stale; the position not yet
        QVERIFY(link.freshFix());
        QVERIFY(!link.freshHeading());
        clock.skipped += 7000;  // and now the position is over 10 s old
        QVERIFY(!link.freshFix());
        QVERIFY(*link.fixAge() > navigation::positionStaleAfterMs);
        QVERIFY(link.lastFix());  // kept, to be shown as stale

        const qint64 firstAt = link.lastFix()->at;
        clients.front()->close();
        QTRY_COMPARE(link.state(), LinkState::Waiting);
        QVERIFY2(link.stateText().contains(QStringLiteral("ponowna próba za 1 s")), qPrintable(link.stateText()));
        QTRY_COMPARE_WITH_TIMEOUT(clients.size(), 2, 5000);
        QTRY_VERIFY(link.lastFix()->at > firstAt);
        QVERIFY(link.freshFix());
        QTRY_COMPARE(link.counts().sentences, 8u);  // counted over both connections
    }

    void refusedConnectionIsTriedAgainLater()
    {
        Link link;
        QSignalSpy states(&link, &Link::stateChanged);
        link.start(parsed(qPrintable(QStringLiteral("tcp:127.0.0.1:%1").arg(freePort()))));
        QTRY_COMPARE(link.state(), LinkState::Waiting);
        QVERIFY2(link.stateText().startsWith(QStringLiteral("połączenie odrzucone; ponowna próba za 1 s")),
                 qPrintable(link.stateText()));
        // The pauses grow while the connection keeps failing.
        QTRY_VERIFY_WITH_TIMEOUT(link.stateText().contains(QStringLiteral("za 2 s")), 5000);
        link.stop();
        QCOMPARE(link.state(), LinkState::Off);
        QVERIFY(!link.source());
    }

    // gpsd: the watch request goes out as it must, and gpsd's own JSON lines
    // are neither read nor counted as dropped sentences.
    void gpsdPassesOnNmea()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QByteArray request;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *client = server.nextPendingConnection();
            client->write("{\"class\":\"VERSION\",\"release\":\"3.22\",\"proto_major\":3,\"proto_minor\":14}\r\n");
            connect(client, &QTcpSocket::readyRead, this, [&, client] {
                request += client->readAll();
                if (!request.endsWith('\n'))
                    return;
                client->write("{\"class\":\"DEVICES\",\"devices\":[{\"class\":\"DEVICE\",\"path\":\"/dev/ttyUSB0\"}]}\r\n"
                              "{\"class\":\"WATCH\",\"enable\":true,\"json\":false,\"nmea\":true}\r\n");
                client->write(bytes(epoch("101500.00", 182.5)));
            });
        });
        Link link;
        link.start(parsed(qPrintable(QStringLiteral("gpsd:127.0.0.1:%1").arg(server.serverPort()))));
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QCOMPARE(request, QByteArray("?WATCH={\"enable\":true,\"nmea\":true}\n"));
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastHeading()->heading.degrees, 182.5);
        QCOMPARE(link.counts().sentences, 2u);
        QCOMPARE(link.counts().dropped(), 0u);
        QVERIFY(link.stateText().contains(QStringLiteral("gpsd")));
    }

    // A multiplexer's datagrams, one sentence each, the last without its
    // line end.
    void udpDatagrams()
    {
        const quint16 port = freeUdpPort();
        Link link;
        link.start(parsed(qPrintable(QStringLiteral("udp:%1").arg(port))));
        QCOMPARE(link.state(), LinkState::Listening);
        QUdpSocket sender;
        const std::string rmc = sentence("GPRMC,080000.00,A,0130.000,S,10400.000,E,0.0,0.0,161226,,,A");
        sender.writeDatagram(bytes(rmc), QHostAddress::LocalHost, port);
        sender.writeDatagram(bytes(sentence("HEHDT,10.0,T")).chopped(2), QHostAddress::LocalHost, port);
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastFix()->fix.latitude, -1.5);
        QCOMPARE(link.counts().dropped(), 0u);
    }

    // UDP to one address only, and to a multicast group, which is joined on
    // the loopback interface too; a silence is said in the state, and the
    // state comes back with the data.
    void udpAddressGroupAndSilence()
    {
        struct Case {
            QString address;
            QString where;
        };
        const Case cases[] = {
            {QStringLiteral("127.0.0.1"), QStringLiteral("nasłuch UDP na adresie 127.0.0.1, porcie %1")},
            {QStringLiteral("239.192.0.1"), QStringLiteral("nasłuch UDP: grupa 239.192.0.1, port %1")},
        };
        QNetworkInterface loopback;
        for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
            if (interface.flags() & QNetworkInterface::IsLoopBack)
                loopback = interface;
        QVERIFY(loopback.isValid());
        for (const Case &c : cases) {
            const quint16 port = freeUdpPort();
            Link link;
            link.setSilenceTimeout(1000);
            link.start(parsed(qPrintable(QStringLiteral("udp:%1:%2").arg(c.address).arg(port))));
            QCOMPARE(link.state(), LinkState::Listening);
            QCOMPARE(link.stateText(), c.where.arg(port));

            QUdpSocket sender;
            sender.bind(QHostAddress::LocalHost, 0);
            sender.setMulticastInterface(loopback);
            sender.writeDatagram(bytes(epoch("080000.00")), QHostAddress(c.address), port);
            QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
            QCOMPARE(link.counts().dropped(), 0u);

            QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Silent, 5000);
            QCOMPARE(link.stateText(), c.where.arg(port) + QStringLiteral(" — brak danych od 1 s"));
            sender.writeDatagram(bytes(epoch("080005.00")), QHostAddress(c.address), port);
            QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Listening, 5000);
            QCOMPARE(link.stateText(), c.where.arg(port));
        }
        // Not an address of this computer: said in words, and tried again.
        Link link;
        link.start(parsed("udp:192.0.2.7:10110"));
        QCOMPARE(link.state(), LinkState::Waiting);
        QVERIFY2(link.stateText().startsWith(QStringLiteral("ten komputer nie ma adresu 192.0.2.7; ponowna próba")),
                 qPrintable(link.stateText()));
    }

    // A sentence with no line end, 16 MiB of it, then one good epoch: the
    // replay goes piece by piece, with the event loop turning between the
    // pieces, and reads the epoch after it.
    void fileWithoutLineEndsDoesNotBlock()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("bez-konca.nmea"));
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write("$GPTXT,");
        const QByteArray garbage(1024 * 1024, 'x');
        for (int i = 0; i < 16; ++i)
            log.write(garbage);
        log.write("\r\n" + bytes(epoch("120000.00", 90)));
        log.close();

        Link link;
        int turns = 0;
        QTimer turn;
        connect(&turn, &QTimer::timeout, this, [&] { ++turns; });
        turn.start(0);
        link.start(parsed(qPrintable(QStringLiteral("file:") + path)));
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Finished, 60000);
        QVERIFY2(turns >= 16 * 1024 / 64 / 2, qPrintable(QString::number(turns)));
        QCOMPARE(link.counts().malformed, 1u);  // the endless line, once
        QCOMPARE(link.counts().fixes, 1u);
        QCOMPARE(link.lastHeading()->heading.degrees, 90.0);
    }

    // A log plays at its own pace, one epoch a second, and then ends.
    void fileReplayKeepsItsPace()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("rejs.nmea"));
        QFile log(path);
        QVERIFY(log.open(QIODevice::WriteOnly));
        log.write(bytes(epoch("120000.00", 90) + epoch("120001.00", 91) + epoch("120002.00", 92)));
        log.close();

        Link link;
        link.start(parsed(qPrintable(QStringLiteral("file:") + path)));
        QCOMPARE(link.state(), LinkState::Replaying);
        QTest::qWait(500);
        QVERIFY(link.counts().fixes <= 1);  // not all at once
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Finished, 10000);
        QCOMPARE(link.counts().fixes, 3u);
        QCOMPARE(link.lastFix()->fix.time, std::string("120002.00"));
        QCOMPARE(link.lastHeading()->heading.degrees, 92.0);

        link.start(parsed("file:/nonexistent/rejs.nmea"));
        QCOMPARE(link.state(), LinkState::Waiting);
        QVERIFY(link.stateText().startsWith(QStringLiteral("nie można otworzyć pliku /nonexistent/rejs.nmea")));
    }

    // A port that is not there, by the words the user gets; on Windows a
    // name that is no COM port is never opened as a file.
    void missingSerialPort()
    {
        QStringList ports{QStringLiteral("/dev/ttyNIEMA9"), QStringLiteral("COM77")};
#ifdef Q_OS_WIN
        ports << QStringLiteral("\\\\.\\COM78") << QStringLiteral("COM0") << QStringLiteral("C:\\Windows\\win.ini");
#endif
        for (const QString &port : ports) {
            Link link;
            link.start(parsed(qPrintable(QStringLiteral("serial:%1@4800").arg(port))));
            QCOMPARE(link.state(), LinkState::Waiting);
            QVERIFY2(link.stateText().startsWith(QStringLiteral("nie ma portu %1; ponowna próba za 1 s").arg(port)),
                     qPrintable(link.stateText()));
        }
    }

#ifdef Q_OS_WIN
    // Under Wine, through the serial line that tests/wine_serial_line.sh
    // plugs in: a pseudo-terminal named COMn in the Wine prefix and listed
    // where Windows lists serial ports, fed from a named pipe.
    void serialLine()
    {
        const QString port = qEnvironmentVariable("INMARSAT_TEST_COM");
        const QString feed = qEnvironmentVariable("INMARSAT_TEST_COM_FEED");
        if (port.isEmpty() || feed.isEmpty())
            QSKIP("no serial line plugged in (CTest runs this test through tests/wine_serial_line.sh)");
        QVERIFY2(navigation::SerialTransport::availablePorts().contains(port),
                 qPrintable(navigation::SerialTransport::availablePorts().join(u' ')));
        QFile other(feed);
        QVERIFY2(other.open(QIODevice::WriteOnly | QIODevice::ExistingOnly | QIODevice::Unbuffered), qPrintable(feed));
        readsThroughSerialLine(
            port, [&](const QByteArray &data) { QCOMPARE(other.write(data), data.size()); }, [&] { other.close(); });
    }
#else
    // The serial path, through a pseudo-terminal pair that socat makes.
    void serialLine()
    {
        const QString socat = QStandardPaths::findExecutable(QStringLiteral("socat"));
        if (socat.isEmpty())
            QSKIP("socat is not installed (scripts/install-deps.sh installs it)");
        QTemporaryDir dir;
        const QString gps = dir.filePath(QStringLiteral("gps"));
        const QString plotter = dir.filePath(QStringLiteral("plotter"));
        QProcess pair;
        pair.start(socat, {QStringLiteral("pty,raw,echo=0,link=") + gps, QStringLiteral("pty,raw,echo=0,link=") + plotter});
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gps) && QFile::exists(plotter), 5000);
        QFile other(plotter);
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        readsThroughSerialLine(
            gps, [&](const QByteArray &data) { QCOMPARE(other.write(data), data.size()); },
            [&] {
                other.close();
                pair.terminate();
                QVERIFY(pair.waitForFinished(5000));
            });
    }
#endif

private:
    // A log read through a serial line whose other end the test writes:
    // the fix, the heading, no drops, the speed in the state, a silence; the
    // port closed while a read is on its way and opened again; and the state
    // once the other end is gone.
    void readsThroughSerialLine(const QString &port, const std::function<void(const QByteArray &)> &send,
                                const std::function<void()> &dropOtherEnd)
    {
        Link link;
        link.setSilenceTimeout(1000);
        const navigation::Source source = parsed(qPrintable(QStringLiteral("serial:%1@4800").arg(port)));
        link.start(source);
        QCOMPARE(link.state(), LinkState::Receiving);
        QVERIFY(link.stateText().contains(QStringLiteral("4800 bit/s")));
        send(bytes(epoch("235959.00", 359.9)));
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastHeading()->heading.degrees, 359.9);
        QCOMPARE(link.counts().dropped(), 0u);
        // A receiver that falls silent: the port stays open, the state says so.
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Silent, 5000);
        QVERIFY2(link.stateText().endsWith(QStringLiteral("4800 bit/s — brak danych od 1 s")), qPrintable(link.stateText()));

        link.start(source);
        QCOMPARE(link.state(), LinkState::Receiving);
        send(bytes(epoch("000001.00", 12.5)));
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastFix()->fix.time, std::string("000001.00"));
        QCOMPARE(link.lastHeading()->heading.degrees, 12.5);
        QCOMPARE(link.counts().dropped(), 0u);

        dropOtherEnd();
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Waiting, 5000);
        QVERIFY2(link.stateText().startsWith(QStringLiteral("port %1 został odłączony; ponowna próba").arg(port)),
                 qPrintable(link.stateText()));
    }
};

QTEST_GUILESS_MAIN(LinkTest)
#include "navigation_link_test.moc"
