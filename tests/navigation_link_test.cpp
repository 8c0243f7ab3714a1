// The connection to the navigation data, against servers of the test's own
// on the loopback address, a UDP sender, a pseudo-terminal pair, a log, and a
// real Signal K server.
#include "navigation/link.h"
#include "navigation/signalkdecoder.h"
#include "navigation/connections.h"
#include "navigation/serialtransport.h"
#include "nmeasentences.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QNetworkDatagram>
#include <QNetworkInterface>
#include <QProcess>
#include <QScopeGuard>
#include <QSet>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUdpSocket>

#include <algorithm>
#include <functional>
#include <memory>
#include <numbers>

#ifdef Q_OS_LINUX
#include <fcntl.h>
#include <unistd.h>
#endif

using navigation::Link;
using navigation::LinkState;

namespace {

// Runs the navigation link against data sources that the test itself controls and checks what it
// reads, counts and says about its state. Most tests start a Link on a source text, feed it from a
// local socket, file or serial line, and let the QTRY macros turn the event loop until the
// expected state or data arrives. The servers live in the same thread as the link, so nothing
// moves between those waits, and checks made straight after start() see only what start() did
// itself. The Signal K decoder is also tested alone, through callbacks that turn its results into
// words to compare with a table. State texts are compared literally, in Polish, so rewording one
// in the link means changing it here too.
navigation::Source parsed(const char *text) { return std::get<navigation::Source>(navigation::parseSource(text)); }

// The length is passed along, so the copy does not depend on a terminating zero.
QByteArray bytes(const std::string &text) { return QByteArray(text.data(), static_cast<qsizetype>(text.size())); }

// Binding to port 0 lets the system choose a port. The probe socket closes on return, which leaves
// the number free for the link to bind, so callers use it straight away.
quint16 freeUdpPort()
{
    QUdpSocket probe;
    probe.bind(QHostAddress::LocalHost, 0);
    return probe.localPort();
}

// A port on which nothing listens, found by listening on it for a moment.
quint16 freePort()
{
    // The listening socket closes when the function returns, so a connection to this port is
    // refused until somebody listens there again.
    QTcpServer probe;
    probe.listen(QHostAddress::LocalHost, 0);
    return probe.serverPort();
}

// The link's clock, which the test can move on by hand.
struct TestClock {
    QElapsedTimer real;
    // Milliseconds added on top of the real time. A test raises it to make data old at once
    // instead of waiting.
    qint64 skipped = 0;
    TestClock() { real.start(); }
    void attach(Link &link)
    {
        // The lambda keeps a pointer to this object, so the clock has to stay in place while the
        // link reads the time. Attach it before start(), so that arrival times and ages come from
        // the same clock.
        link.setClock([this] { return real.elapsed() + skipped; });
    }
};

// Signal K: what a server says, with angles in radians.
const QByteArray signalKHello = R"({"name":"test","version":"2.23.0","self":"vessels.urn:mrn:imo:mmsi:261000123",)"
                                R"("roles":["master","main"],"timestamp":"2026-12-16T09:58:40.000Z"})"
                                "\r\n";
// The same name as "self" in the hello line above. That match is what makes a delta with this
// context count as the own vessel's, so change both together.
const QString ownVessel = QStringLiteral("vessels.urn:mrn:imo:mmsi:261000123");

// Seventeen significant digits are enough for a double to survive the trip through text, so tests
// can compare the decoded angle within 1e-9.
QString radians(double degrees) { return QString::number(degrees * std::numbers::pi / 180, 'g', 17); }

// {"path":PATH,"value":VALUE}; the value is JSON.
QString value(const char *path, const QString &json)
{
    // Both arguments go into one arg() call, which fills the places in a single pass; a percent
    // sign followed by a digit inside the JSON would not be taken for a place to fill.
    return QStringLiteral(R"({"path":"%1","value":%2})").arg(QLatin1String(path), json);
}

// A delta line with one update: about `context` (none when empty), at
// `timestamp` (none when null).
QByteArray delta(const QString &context, const char *timestamp, const QStringList &values)
{
    QString line = QStringLiteral("{");
    // With an empty context the key is left out altogether, which is a different case for the
    // decoder than a context naming a vessel.
    if (!context.isEmpty())
        line += QStringLiteral(R"("context":"%1",)").arg(context);
    line += QStringLiteral(R"("updates":[{"source":{"label":"test"},)");
    // A null timestamp leaves the key out, so that a test can see where the decoder then gets its
    // time from, or that it reports none.
    if (timestamp)
        line += QStringLiteral(R"("timestamp":"%1",)").arg(QLatin1String(timestamp));
    line += QStringLiteral(R"("values":[%1]}]})").arg(values.join(u','));
    // The line end belongs to the delta, so results can be joined with + to make a stream of
    // several lines.
    return line.toUtf8() + "\r\n";
}

// A null timestamp is passed on to delta() and means the same there.
QByteArray own(const char *timestamp, const QStringList &values) { return delta(ownVessel, timestamp, values); }

// What a Signal K decoder makes of a server's lines, in words ("fix TIME
// DATE LATITUDE LONGITUDE", "heading DEGREES [variation DEGREES] at TIME"),
// what it sends back, and its counts. The lines go in pieces of 7 bytes, cut
// anywhere.
struct SignalKDecoded {
    // Fixes, headings and modes share one list in the order in which the decoder reported them, so
    // a comparison checks the order as well as the contents.
    QStringList data;
    QByteArray sent;
    nmea::Counts counts;
};

SignalKDecoded decodeSignalK(const QByteArray &lines)
{
    SignalKDecoded out;
    // A missing time, date or mode becomes "-", so it stays visible as a word of its own: a
    // position with no time reads "fix - - 54.508500 -18.670500".
    const auto orNone = [](const std::string &text) {
        return text.empty() ? QStringLiteral("-") : QString::fromStdString(text);
    };
    // The decoder gets four callbacks: a fix, a heading with its time, bytes to send back, and the
    // lighting mode. They write into the local result by reference, so the decoder must not
    // outlive this function, and it does not.
    navigation::SignalKDecoder decoder(
        {[&](const nmea::Fix &fix) {
             // A failed QCOMPARE returns from the lambda only, not from the test. The failure is
             // recorded all the same, and the words for this fix are then missing from the result.
             QCOMPARE(fix.source, nmea::PositionSource::SignalK);
             out.data << QStringLiteral("fix %1 %2 %3 %4")
                             .arg(orNone(fix.time), orNone(fix.date.value_or("")),
                                  QString::number(fix.latitude, 'f', 6), QString::number(fix.longitude, 'f', 6));
         },
         [&](const nmea::Heading &heading, const std::string &time) {
             QCOMPARE(heading.source, nmea::HeadingSource::SignalK);
             QVERIFY(heading.degrees >= 0 && heading.degrees < 360);
             QString words = QStringLiteral("heading ") + QString::number(heading.degrees, 'f', 2);
             // The variation is written only when the heading carries one, which separates a
             // heading made from a magnetic one from a true heading received as such.
             if (heading.variation)
                 words += QStringLiteral(" variation ") + QString::number(*heading.variation, 'f', 2);
             out.data << words + QStringLiteral(" at ") + orNone(time);
         },
         [&](std::string_view bytes) { out.sent += QByteArray(bytes.data(), qsizetype(bytes.size())); },
         [&](const std::string &mode) { out.data << QStringLiteral("mode ") + orNone(mode); }});
    // Small pieces force the decoder to put lines together across calls, even when a cut falls
    // between the carriage return and the line feed. The last piece is whatever remains: 20 bytes
    // go as 7, 7 and 6.
    for (qsizetype at = 0; at < lines.size(); at += 7)
        decoder.feed(std::string_view(lines.constData() + at, std::size_t(std::min<qsizetype>(7, lines.size() - at))));
    out.counts = decoder.counts();
    return out;
}

#ifdef Q_OS_LINUX
// What a process has open on the network, from /proc: "tcp listen
// ADDRESS:PORT" for each listening TCP socket and "udp ADDRESS:PORT" for each
// UDP socket, the addresses in the kernel's hexadecimal.
QStringList networkSocketsOf(qint64 pid)
{
    // Works in two steps: first the inode numbers of the sockets the process holds, taken from its
    // descriptors, then the kernel's socket tables, filtered by those numbers. The tables alone
    // would not do, since they list the sockets of the whole network namespace and not just this
    // process's.
    QSet<QString> inodes;
    const QString fds = QStringLiteral("/proc/%1/fd").arg(pid);
    // QDir::System is needed because a descriptor of a socket is a link to a name that is no file,
    // and QDir leaves such links out otherwise.
    for (const QString &fd : QDir(fds).entryList(QDir::System | QDir::NoDotAndDotDot)) {
        // readlink() writes no terminating zero. The array starts zeroed and its last byte is held
        // back from the call, so the text is terminated whatever its length.
        char target[64] = {};
        // The target looks like "socket:[12345]"; dropping the first 8 characters and the last one
        // leaves the inode, "12345". Descriptors of files and pipes fail the prefix test.
        if (::readlink(QFile::encodeName(fds + u'/' + fd).constData(), target, sizeof target - 1) > 0 &&
            QByteArray(target).startsWith("socket:["))
            inodes << QString::fromLatin1(target).mid(8).chopped(1);
    }
    QStringList sockets;
    for (const char *table : {"tcp", "tcp6", "udp", "udp6"}) {
        QFile file(QStringLiteral("/proc/%1/net/%2").arg(pid).arg(QLatin1String(table)));
        // A table may be absent, for instance the IPv6 ones on a system without IPv6; the others
        // are still read.
        if (!file.open(QIODevice::ReadOnly))
            continue;
        file.readLine();  // the heading
        while (!file.atEnd()) {
            // sl local_address rem_address st tx_queue:rx_queue tr:tm->when retrnsmt uid timeout inode
            const QStringList fields = QString::fromLatin1(file.readLine()).simplified().split(u' ');
            // Split at spaces, a row has the local address at index 1, the state at 3 and the
            // inode at 9. Shorter rows are dropped before index 9 is touched.
            if (fields.size() < 10 || !inodes.contains(fields[9]))
                continue;
            // The first letter covers both udp and udp6. UDP has no listening state, so each of
            // its sockets is reported, while a TCP socket is reported only in state 0A, which is
            // listening; established connections are left out.
            if (table[0] == 'u')
                sockets << QStringLiteral("udp ") + fields[1];
            else if (fields[3] == QStringLiteral("0A"))
                sockets << QStringLiteral("tcp listen ") + fields[1];
        }
    }
    return sockets;
}

// 127.0.0.1, ::1 or ::ffff:127.0.0.1, as /proc writes them.
bool isLoopback(const QString &socket)
{
    const QString address = socket.section(u' ', -1).section(u':', 0, 0);
    return address == QStringLiteral("0100007F") || address == QStringLiteral("00000000000000000000000001000000") ||
           address == QStringLiteral("0000000000000000FFFF00000100007F");
}

// Whether something accepts connections on that loopback port.
bool accepts(quint16 port)
{
    // Blocks for up to 200 ms, which is short enough to be called again and again from a QTRY
    // condition. The connection is dropped when the probe goes out of scope.
    QTcpSocket probe;
    probe.connectToHost(QHostAddress::LocalHost, port);
    return probe.waitForConnected(200);
}
#endif

} // namespace

// Qt Test runs the private slots one after another. Each test makes its own Link and its own
// peers, so no test depends on what another left behind. A failed check returns from the slot at
// once, which is why cleaning up is left to destructors and, for the server process, to a scope
// guard.
class LinkTest : public QObject {
    Q_OBJECT

private slots:
    // Qt Test calls the slot of this name once, before the first test, so the call is in effect
    // before any Link is started.
    void initTestCase() { navigation::useConnections(); }

    // A multiplexer's TCP server sends one epoch with a bad and a broken
    // sentence, falls silent, and closes; the link reports the fix without
    // waiting for another epoch, marks the data stale, and connects again.
    void tcpFixStalenessAndReconnection()
    {
        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QList<QTcpSocket *> clients;
        // Runs for every connection, so after reconnecting the link receives the same four lines
        // again. The sockets belong to the server object and are kept in the list only so that the
        // test can close one.
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *client = server.nextPendingConnection();
            clients << client;
            // An epoch with a heading is two sentences, one for the fix and one for the heading.
            // With the two bad ones below, each connection brings four.
            client->write(bytes(epoch("123400.00", 87.0)));
            client->write("$GPRMC,123400.00,A,5430.510,N,01840.230,E,12.5,86.0,161226,,,A*00\r\n");  // bad checksum
            // Here the latitude is unreadable while the checksum, added by sentence(), is right.
            // The line therefore counts as malformed and not as a bad checksum.
            client->write(bytes(sentence("GPRMC,123400.00,A,54X0.510,N,01840.230,E,12.5,86.0,161226,,,A")));
        });

        Link link;
        TestClock clock;
        clock.attach(link);
        link.start(parsed(qPrintable(QStringLiteral("tcp:127.0.0.1:%1").arg(server.serverPort()))));
        // The event loop has not turned since start(), so the connection cannot have been reported
        // yet and the state must still be the first one.
        QCOMPARE(link.state(), LinkState::Connecting);
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QCOMPARE(link.state(), LinkState::Receiving);
        QCOMPARE(link.lastFix()->fix.time, std::string("123400.00"));
        QVERIFY(std::abs(link.lastFix()->fix.latitude - epochLatitude) < 1e-9);
        QVERIFY(std::abs(link.lastFix()->fix.longitude - epochLongitude) < 1e-9);
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastHeading()->heading.degrees, 87.0);
        // Waited for and not just compared, because the stream may arrive in pieces and the fix
        // can be there before the last line. Of the four, two are good, one has a bad checksum and
        // one is malformed.
        QTRY_COMPARE(link.counts().sentences, 4u);
        QCOMPARE(link.counts().good(), 2u);
        QCOMPARE(link.counts().badChecksum, 1u);
        QCOMPARE(link.counts().malformed, 1u);
        QVERIFY(link.freshFix() && link.freshHeading());

        // The two skips add up to 11 s. No event loop turns in between, so freshness has to be
        // worked out from the clock when it is asked for and not by a timer.
        clock.skipped += 4000;  // the heading is 3 s old: stale; the position not yet
        QVERIFY(link.freshFix());
        QVERIFY(!link.freshHeading());
        clock.skipped += 7000;  // and now the position is over 10 s old
        QVERIFY(!link.freshFix());
        QVERIFY(*link.fixAge() > navigation::positionStaleAfterMs);
        QVERIFY(link.lastFix());  // kept, to be shown as stale

        // The second connection sends an identical epoch, so neither the time nor the position in
        // the fix can tell it from the first. Only the moment of arrival can.
        const qint64 firstAt = link.lastFix()->at;
        clients.front()->close();
        QTRY_COMPARE(link.state(), LinkState::Waiting);
        // The text says that the next try comes in 1 s. It is the first pause, as the connection
        // had worked until now.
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
        // "Connection refused; next try in 1 s". The second failure in a row makes the pause 2 s,
        // which the wait below looks for.
        QVERIFY2(link.stateText().startsWith(QStringLiteral("połączenie odrzucone; ponowna próba za 1 s")),
                 qPrintable(link.stateText()));
        // The pauses grow while the connection keeps failing.
        QTRY_VERIFY_WITH_TIMEOUT(link.stateText().contains(QStringLiteral("za 2 s")), 5000);
        // Stopping while a retry is pending must end in Off and forget the source, so that nothing
        // is left to connect to.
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
        // Collects what the link sends; the exact bytes are compared further down.
        QByteArray request;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *client = server.nextPendingConnection();
            client->write("{\"class\":\"VERSION\",\"release\":\"3.22\",\"proto_major\":3,\"proto_minor\":14}\r\n");
            // The client pointer is captured by value because the variable is gone once the outer
            // lambda returns. The request is captured by reference and lives as long as the test
            // function.
            connect(client, &QTcpSocket::readyRead, this, [&, client] {
                request += client->readAll();
                // The request may come in several pieces, so the server answers only once the line
                // end has arrived, and sends no NMEA before it has been asked.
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
        // The two sentences of the epoch. The three JSON lines, one before the request and two
        // after it, add nothing here or to the dropped count.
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
        // Binding happens inside start(), so the link is listening before the first datagram
        // leaves. Sent earlier, a datagram would simply be lost, as UDP does not repeat it.
        QCOMPARE(link.state(), LinkState::Listening);
        QUdpSocket sender;
        const std::string rmc = sentence("GPRMC,080000.00,A,0130.000,S,10400.000,E,0.0,0.0,161226,,,A");
        sender.writeDatagram(bytes(rmc), QHostAddress::LocalHost, port);
        // chopped(2) removes the carriage return and line feed. No further datagram follows, so
        // the heading arrives only if the end of a datagram also ends the sentence.
        sender.writeDatagram(bytes(sentence("HEHDT,10.0,T")).chopped(2), QHostAddress::LocalHost, port);
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QTRY_VERIFY(link.lastHeading().has_value());
        // 0130.000 S is 1 degree and 30.000 minutes south: 1 + 30/60 = 1.5, negative for south.
        QCOMPARE(link.lastFix()->fix.latitude, -1.5);
        QCOMPARE(link.counts().dropped(), 0u);
    }

    // UDP to one address only, and to a multicast group, which is joined on
    // the loopback interface too; a silence is said in the state, and the
    // state comes back with the data.
    void udpAddressGroupAndSilence()
    {
        // The expected text has a place for the port, which is known only once a free one has been
        // found for the case.
        struct Case {
            QString address;
            QString where;
        };
        const Case cases[] = {
            {QStringLiteral("127.0.0.1"), QStringLiteral("nasłuch UDP na adresie 127.0.0.1, porcie %1")},
            {QStringLiteral("239.192.0.1"), QStringLiteral("nasłuch UDP: grupa 239.192.0.1, port %1")},
        };
        // Looked up by its flag, because the interface's name differs between systems. The group
        // datagrams are sent through it, so that they need no real network.
        QNetworkInterface loopback;
        for (const QNetworkInterface &interface : QNetworkInterface::allInterfaces())
            if (interface.flags() & QNetworkInterface::IsLoopBack)
                loopback = interface;
        QVERIFY(loopback.isValid());
        for (const Case &c : cases) {
            const quint16 port = freeUdpPort();
            Link link;
            // Silence is declared after 1 s instead of the link's own default, which lets the test
            // see it within its 5 s wait.
            link.setSilenceTimeout(1000);
            link.start(parsed(qPrintable(QStringLiteral("udp:%1:%2").arg(c.address).arg(port))));
            QCOMPARE(link.state(), LinkState::Listening);
            QCOMPARE(link.stateText(), c.where.arg(port));

            QUdpSocket sender;
            // The socket has to be bound first: Qt accepts setMulticastInterface() only on a bound
            // socket. For the plain address the interface setting makes no difference.
            sender.bind(QHostAddress::LocalHost, 0);
            sender.setMulticastInterface(loopback);
            sender.writeDatagram(bytes(epoch("080000.00")), QHostAddress(c.address), port);
            QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
            QCOMPARE(link.counts().dropped(), 0u);

            QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Silent, 5000);
            // The silent state keeps the listening text and adds "no data for 1 s". One more
            // datagram must bring back the plain text, without a new start().
            QCOMPARE(link.stateText(), c.where.arg(port) + QStringLiteral(" — brak danych od 1 s"));
            sender.writeDatagram(bytes(epoch("080005.00")), QHostAddress(c.address), port);
            QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Listening, 5000);
            QCOMPARE(link.stateText(), c.where.arg(port));
        }
        // Not an address of this computer: said in words, and tried again.
        Link link;
        // The address comes from a block reserved for documentation, so an ordinary computer does
        // not have it. Binding fails inside start(), and the link is already waiting when it
        // returns.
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
        // Opens a sentence that goes on for 16 MiB before its line end, so a reader that gathers
        // whole lines without a limit would have to hold all of it.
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
        // A timer with no interval fires about once each time the event loop turns, so the count
        // shows how often the replay let other work run.
        turn.start(0);
        link.start(parsed(qPrintable(QStringLiteral("file:") + path)));
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Finished, 60000);
        // 16 MiB is 16 * 1024 KiB, or 256 pieces of 64 KiB; half of that, 128 turns, is the least
        // accepted. A replay that read the file in one go would leave the count far below.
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
        // Three epochs whose times are one second apart and whose headings differ, so that the
        // last values show the whole log was read.
        log.write(bytes(epoch("120000.00", 90) + epoch("120001.00", 91) + epoch("120002.00", 92)));
        log.close();

        Link link;
        link.start(parsed(qPrintable(QStringLiteral("file:") + path)));
        QCOMPARE(link.state(), LinkState::Replaying);
        // qWait() keeps the event loop running. Half a second is less than the gap between two
        // epochs, so at most the first may have been played by then.
        QTest::qWait(500);
        QVERIFY(link.counts().fixes <= 1);  // not all at once
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Finished, 10000);
        QCOMPARE(link.counts().fixes, 3u);
        QCOMPARE(link.lastFix()->fix.time, std::string("120002.00"));
        QCOMPARE(link.lastHeading()->heading.degrees, 92.0);

        // The same link is started again after it has finished. A file that cannot be opened puts
        // it in Waiting at once, just like a failed connection, and does not count as a finished
        // replay.
        link.start(parsed("file:/nonexistent/rejs.nmea"));
        QCOMPARE(link.state(), LinkState::Waiting);
        QVERIFY(link.stateText().startsWith(QStringLiteral("nie można otworzyć pliku /nonexistent/rejs.nmea")));
    }

    // What the Signal K decoder takes from a server's lines, and what it
    // passes over or counts as malformed; each case after the hello line,
    // which it answers with one subscription.
    void signalKDeltas()
    {
        const char *at41 = "2026-12-16T09:58:41.000Z";
        const QString position =
            value("navigation.position", QStringLiteral(R"({"latitude":54.5085,"longitude":-18.6705})"));
        // The decoder gives time as hhmmss.ss and date as ddmmyy, both in UTC. In the second case,
        // half past midnight on the 17th at +02:00 becomes 22:30:05 on the 16th, and the fraction
        // .257 is cut to .25.
        const QString fix41 = QStringLiteral("fix 095841.00 161226 54.508500 -18.670500");
        // Angles come in radians and are wrapped into [0, 360). In the table, -0.1 is -5.73
        // degrees and gives 354.27, and 7 is 401.07 degrees and gives 41.07.
        const auto trueHeading = [](double degrees) { return value("navigation.headingTrue", radians(degrees)); };
        // A magnetic heading yields a true one by adding the variation: 358 + 5.73 = 363.73,
        // reported as 3.73, and 90 - 2.86 = 87.14. Without a known variation nothing is reported,
        // and that is not an error.
        const auto magnetic = [](double degrees) { return value("navigation.headingMagnetic", radians(degrees)); };
        // Takes JSON text and not a number, so that null can be passed too. A variation is
        // remembered for later deltas until a null takes it away, and its place within a delta
        // does not matter. A value of 4 radians is more than half a turn and counts as malformed.
        const auto variation = [](const QString &radians) { return value("navigation.magneticVariation", radians); };
        QByteArray longest = own(at41, {position});  // padded to the longest line that is read
        // The spaces go in after the opening brace, where JSON allows them. The added 2 stands for
        // the line end, so without it the line is exactly longestLine bytes long, the greatest
        // length still read.
        longest.insert(1, QByteArray(qsizetype(navigation::SignalKDecoder::longestLine) + 2 - longest.size(), ' '));

        struct Case {
            const char *name;
            QByteArray lines;
            QStringList data;
            // Counts lines that are no delta, single values that cannot be read, and overlong
            // lines. One bad value does not spoil the good ones beside it. Null values and paths
            // that were not asked for do not count.
            std::uint64_t malformed;
        };
        // Each row is a test name, the lines after the hello, the expected words and the malformed
        // count. The lines are fed without any pause, so a row about age rests on the timestamps:
        // with a true heading at second 41, the magnetic one at 43 is held back as the true one is
        // still current, and the one at 45 is reported.
        const Case cases[] = {
            {"position", own(at41, {position}), {fix41}, 0},
            {"time with an offset and a fraction",
             own("2026-12-17T00:30:05.257+02:00", {position}),
             {"fix 223005.25 161226 54.508500 -18.670500"}, 0},
            {"time from navigation.datetime, in any order",
             own(nullptr, {position, value("navigation.datetime", QStringLiteral("\"2026-12-16T09:58:39Z\""))}),
             {"fix 095839.00 161226 54.508500 -18.670500"}, 0},
            {"no time at all", own(nullptr, {position}), {"fix - - 54.508500 -18.670500"}, 0},
            {"true heading, radians to degrees in [0, 360)",
             own(at41, {trueHeading(87)}) + own(at41, {value("navigation.headingTrue", QStringLiteral("-0.1"))}) +
                 own(at41, {value("navigation.headingTrue", QStringLiteral("7"))}),
             {"heading 87.00 at 095841.00", "heading 354.27 at 095841.00", "heading 41.07 at 095841.00"}, 0},
            {"magnetic heading only with a variation, east positive",
             own(at41, {magnetic(90)}) + own(at41, {magnetic(90), variation(QStringLiteral("-0.05"))}) +
                 own(at41, {variation(QStringLiteral("0.1"))}) + own(at41, {magnetic(358)}),
             {"heading 87.14 variation -2.86 at 095841.00", "heading 3.73 variation 5.73 at 095841.00"}, 0},
            {"a variation that is no longer known",
             own(at41, {variation(QStringLiteral("0.1")), magnetic(10)}) +
                 own(at41, {variation(QStringLiteral("null"))}) + own(at41, {magnetic(10)}),
             {"heading 15.73 variation 5.73 at 095841.00"}, 0},
            {"a current true heading before a magnetic one",
             own(at41, {variation(QStringLiteral("0")), trueHeading(20)}) +
                 own("2026-12-16T09:58:43.000Z", {magnetic(30)}) + own("2026-12-16T09:58:45.000Z", {magnetic(31)}),
             {"heading 20.00 at 095841.00", "heading 31.00 variation 0.00 at 095845.00"}, 0},
            {"other vessels passed over; vessels.self and no context are the own vessel",
             delta(QStringLiteral("vessels.urn:mrn:imo:mmsi:230000001"), at41, {position, trueHeading(1)}) +
                 delta(QStringLiteral("vessels.self"), at41, {position}) + delta(QString(), at41, {position}),
             {fix41, fix41}, 0},
            {"a second hello changes nothing", signalKHello + own(at41, {position}), {fix41}, 0},
            {"lines that are not deltas, and blank ones",
             "$GPRMC,095841.00,A,5430.510,N,01840.230,E,12.5,86.0,161226,,,A*00\r\n[1,2]\r\n{\"foo\":1}\r\n"
             "{\"updates\":{}}\r\n{\"context\":5,\"updates\":[]}\r\n{\"updates\":[7]}\r\n{\"upd\r\n \t \r\n\n",
             {}, 7},
            {"values that cannot be read",
             own(at41, {value("navigation.position", QStringLiteral(R"({"latitude":90.5,"longitude":0})"))}) +
                 own(at41, {value("navigation.position", QStringLiteral(R"({"latitude":0,"longitude":-180.5})"))}) +
                 own(at41, {value("navigation.position", QStringLiteral(R"({"latitude":"54","longitude":18})"))}) +
                 own(at41, {value("navigation.position", QStringLiteral("54.5"))}) +
                 own(at41, {value("navigation.headingTrue", QStringLiteral("\"1.2\""))}) +
                 own(at41, {value("navigation.headingTrue", QStringLiteral("1e999"))}) +
                 own(at41, {variation(QStringLiteral("4"))}) +
                 own(at41, {value("navigation.datetime", QStringLiteral("\"yesterday\""))}) +
                 own(at41, {QStringLiteral(R"({"path":5,"value":1})")}),
             {}, 9},
            {"the bridge's lighting, passed on as it is; no value: none",
             own(at41, {value("environment.mode", QStringLiteral("\"night\""))}) +
                 own(at41, {value("environment.mode", QStringLiteral("null"))}) +
                 own(at41, {value("environment.mode", QStringLiteral("\"restricted visibility\""))}) +
                 own(at41, {value("environment.mode", QStringLiteral("2"))}),
             {"mode night", "mode -", "mode restricted visibility"}, 1},
            {"no value, or a path not asked for: nothing, and nothing wrong",
             own(at41, {value("navigation.position", QStringLiteral("null")),
                        value("navigation.speedOverGround", QStringLiteral("3.2"))}),
             {}, 0},
            {"one bad value among good ones",
             own(at41,
                 {value("navigation.position", QStringLiteral(R"({"latitude":91,"longitude":18})")), trueHeading(5)}),
             {"heading 5.00 at 095841.00"}, 1},
            {"the longest line, and one longer, skipped to its end",
             longest + "{\"updates\":[" + QByteArray(qsizetype(navigation::SignalKDecoder::longestLine), ' ') +
                 "]}\r\n" + own(at41, {position}),
             {fix41, fix41}, 1},
        };
        for (const Case &c : cases) {
            // A new decoder for every row, so a remembered variation or true heading cannot leak
            // into the next one.
            const SignalKDecoded out = decodeSignalK(signalKHello + c.lines);
            // Compared by hand and not with QCOMPARE, so that a failure names the row and prints
            // everything that was decoded.
            QVERIFY2(out.data == c.data,
                     qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.name), out.data.join(u'|'))));
            // Exactly one subscription, also in the row where a second hello arrives.
            QCOMPARE(out.sent, QByteArray(navigation::SignalKDecoder::subscription().data()));
            const auto lines = c.lines.split('\n');
            // The expected number of sentences is worked out from the input: every line that is
            // not blank counts, whether good, malformed or too long, and the hello adds one. A row
            // with a single delta thus expects 2.
            const auto counted = std::count_if(lines.begin(), lines.end(),
                                               [](const QByteArray &line) { return !line.trimmed().isEmpty(); });
            QCOMPARE(out.counts.sentences, std::uint64_t(1 + counted));
            QCOMPARE(out.counts.malformed, c.malformed);
            QCOMPARE(out.counts.fixes, std::uint64_t(c.data.filter(QStringLiteral("fix ")).size()));
        }
        // Nothing is sent before the hello.
        QVERIFY(decodeSignalK(own(at41, {position})).sent.isEmpty());
    }

    // A Signal K server of the test's own: it says hello, waits for the
    // subscription, sends the own vessel's position and headings among an
    // AIS target's, garbage and an overlong line, and closes; the link keeps
    // what it read and connects again.
    void signalKServerOfOurOwn()
    {
        const char *at = "2026-12-16T09:58:41.000Z";
        // Seven lines: a position, a magnetic heading that cannot be used yet, the same with its
        // variation, another vessel's data, an NMEA sentence, an overlong line and a true heading.
        // The last one comes after the garbage, so it arrives only if the decoder finds its way
        // back to the start of a line.
        const QByteArray data =
            own(at, {value("navigation.position", QStringLiteral(R"({"latitude":60.0810,"longitude":23.5341})"))}) +
            own(at, {value("navigation.headingMagnetic", radians(200))}) +
            own(at, {value("navigation.headingMagnetic", radians(200)),
                     value("navigation.magneticVariation", radians(8.5))}) +
            delta(QStringLiteral("vessels.urn:mrn:imo:mmsi:230000001"), at,
                  {value("navigation.position", QStringLiteral(R"({"latitude":10,"longitude":10})")),
                   value("navigation.headingTrue", radians(10))}) +
            "$GPHDT,10.0,T*00\r\n" + "{\"updates\":[" + QByteArray(100 * 1024, '0') + "]}\r\n" +
            own("2026-12-16T09:58:46.000Z", {value("navigation.headingTrue", radians(211))});

        QTcpServer server;
        QVERIFY(server.listen(QHostAddress::LocalHost, 0));
        QList<QByteArray> requests;
        int connections = 0;
        connect(&server, &QTcpServer::newConnection, this, [&] {
            QTcpSocket *client = server.nextPendingConnection();
            ++connections;
            client->write(signalKHello);
            // Each connection gets its own buffer, so the request sent after reconnecting does not
            // run on from the first. The lambda's copy of the pointer keeps the buffer alive for
            // as long as the socket can signal.
            auto request = std::make_shared<QByteArray>();
            connect(client, &QTcpSocket::readyRead, this, [&, client, request] {
                *request += client->readAll();
                if (!request->endsWith('\n'))
                    return;
                requests << *request;
                client->write(data);
                // disconnectFromHost() closes only after the waiting bytes have been written, so
                // the link can receive all the data before it sees the end.
                client->disconnectFromHost();
            });
        });

        Link link;
        QStringList states;
        // The connected state lasts only a moment, as the server closes right after its data.
        // Recording the text at each change catches what polling could miss.
        connect(&link, &Link::stateChanged, this, [&] { states << link.stateText(); });
        QList<nmea::Heading> headings;
        // The link holds only its latest heading, so each one is collected as it is announced.
        connect(&link, &Link::headingReceived, this, [&] {
            if (link.lastHeading())
                headings << link.lastHeading()->heading;
        });
        link.start(parsed(qPrintable(QStringLiteral("signalk:127.0.0.1:%1").arg(server.serverPort()))));
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Waiting, 5000);
        QVERIFY2(states.contains(QStringLiteral("połączono z serwerem Signal K 127.0.0.1:%1").arg(server.serverPort())),
                 qPrintable(states.join(u'|')));
        QVERIFY2(link.stateText().startsWith(
                     QStringLiteral("połączenie zamknięte przez drugą stronę; ponowna próba za 1 s")),
                 qPrintable(link.stateText()));

        // The first pause lasts 1 s, so at this point only the first connection has asked for
        // anything.
        QCOMPARE(requests.size(), 1);
        QVERIFY(requests.front().endsWith("\r\n") && requests.front().count('\n') == 1);
        const QJsonObject expected =
            QJsonDocument::fromJson(R"({"context":"vessels.self","subscribe":[
                {"path":"navigation.position","policy":"instant"},
                {"path":"navigation.headingTrue","policy":"instant"},
                {"path":"navigation.headingMagnetic","policy":"instant"},
                {"path":"navigation.magneticVariation","policy":"instant"},
                {"path":"navigation.datetime","policy":"instant"},
                {"path":"environment.mode","policy":"instant"}]})")
                .object();
        // Compared as JSON objects, so the order of keys and the spacing are free, but the order
        // of the subscribed paths is not.
        QCOMPARE(QJsonDocument::fromJson(requests.front()).object(), expected);

        QVERIFY(link.lastFix());
        QCOMPARE(link.lastFix()->fix.source, nmea::PositionSource::SignalK);
        QCOMPARE(link.lastFix()->fix.latitude, 60.0810);
        QCOMPARE(link.lastFix()->fix.longitude, 23.5341);
        QCOMPARE(link.lastFix()->fix.time, std::string("095841.00"));
        QCOMPARE(link.lastFix()->fix.date, std::optional<std::string>("161226"));
        // Two headings: 200 + 8.5 = 208.5 with its variation, and the true 211 without one. The
        // first magnetic heading had no variation yet, and the other vessel's heading of 10 must
        // not appear.
        QCOMPARE(headings.size(), 2);
        QVERIFY(std::abs(headings[0].degrees - 208.5) < 1e-9);
        QVERIFY(headings[0].variation && std::abs(*headings[0].variation - 8.5) < 1e-9);
        QVERIFY(std::abs(headings[1].degrees - 211) < 1e-9);
        QVERIFY(!headings[1].variation);
        QCOMPARE(link.counts().sentences, 8u);  // the hello and seven lines
        QCOMPARE(link.counts().malformed, 2u);
        QCOMPARE(link.counts().fixes, 1u);

        // After the pause the link connects and subscribes anew, and the counts go on from before:
        // 8 + 8 = 16.
        QTRY_COMPARE_WITH_TIMEOUT(connections, 2, 5000);
        QTRY_COMPARE(requests.size(), 2);
        QTRY_COMPARE(link.counts().sentences, 16u);
    }

    // A real Signal K server, serving the recorded voyage it comes with: the
    // link follows the ship. The server talks to nobody but the test: no
    // multicast announcements, no update checks, no NMEA server, app store,
    // plugins or web apps; its web port is a loopback socket the test hands
    // it (as systemd would), its stream port listens on the loopback
    // address only, and it writes only into its own temporary folder.
    void realSignalKServer()
    {
#ifndef Q_OS_LINUX
        QSKIP("the Signal K server is run on Linux only");
#else
        // The environment variable takes the place of the path that was set when the test was
        // built.
        QString program = qEnvironmentVariable("INMARSAT_SIGNALK_SERVER", QStringLiteral(INMARSAT_SIGNALK_SERVER));
        if (program.isEmpty() || !QFileInfo(program).isExecutable()) {
            const QByteArray message = "the Signal K server is not installed (" + program.toUtf8() +
                                       "): scripts/install-deps.sh installs it, then configure again, or set "
                                       "INMARSAT_SIGNALK_SERVER to its signalk-server";
            // A missing server fails the test by default; it is skipped only when this variable
            // holds a number other than zero, so that a gap in the setup does not pass unnoticed.
            if (qEnvironmentVariableIntValue("INMARSAT_ALLOW_NO_SIGNALK_SERVER"))
                QSKIP(message.constData());
            QFAIL(message.constData());
        }
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        QFile settings(dir.filePath(QStringLiteral("settings.json")));
        QVERIFY(settings.open(QIODevice::WriteOnly));
        settings.write(R"({"mdns":false,"pipedProviders":[],"interfaces":{"nmea-tcp":false,"appstore":false,)"
                       R"("plugins":false,"webapps":false,"mfd_webapp":false,"wasm":false}})");
        settings.close();
        // An empty home folder for the server. It must still be found empty at the end, which
        // shows that nothing was put there.
        QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("home")));

        QTcpServer web;
        // The test itself opens the web port and keeps it open, so no other program can take it
        // before the server starts, and it is bound to loopback whatever the server's own default
        // is.
        QVERIFY(web.listen(QHostAddress::LocalHost, 0));
        const quint16 streamPort = freePort();
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("HOME"), dir.filePath(QStringLiteral("home")));
        environment.insert(QStringLiteral("PORT"), QString::number(web.serverPort()));
        // Follows systemd's socket activation: the variable gives the number of sockets handed
        // over, and these begin at descriptor 3.
        environment.insert(QStringLiteral("LISTEN_FDS"), QStringLiteral("1"));
        environment.insert(QStringLiteral("TCPSTREAMPORT"), QString::number(streamPort));
        environment.insert(QStringLiteral("TCPSTREAMADDRESS"), QStringLiteral("127.0.0.1"));
        environment.insert(QStringLiteral("SIGNALK_DISABLE_SERVER_UPDATES"), QStringLiteral("1"));
        QProcess server;
        server.setProcessEnvironment(environment);
        server.setProcessChannelMode(QProcess::MergedChannels);
        // The web port's socket becomes the server's descriptor 3.
        const int webSocket = int(web.socketDescriptor());
        // Runs in the child between fork and exec, where only async-signal-safe calls are allowed;
        // fcntl() and dup2() are among them. dup2() gives a copy that stays open across exec. If
        // the socket already is descriptor 3, dup2() would change nothing, so its close-on-exec
        // flag is cleared instead.
        server.setChildProcessModifier([webSocket] {
            if (webSocket == 3)
                ::fcntl(3, F_SETFD, 0);
            else
                ::dup2(webSocket, 3);
        });
        // Runs however the test ends, including the early return of a failed check, and before the
        // process object is destroyed, since it was declared later. The server gets 10 s to end by
        // itself before it is killed, and its output is shown only if the test failed.
        const auto stop = qScopeGuard([&] {
            server.terminate();
            if (!server.waitForFinished(10000))
                server.kill();
            server.waitForFinished();
            if (QTest::currentTestFailed())
                qWarning("signalk-server said:\n%s", server.readAll().constData());
        });
        server.start(program, {QStringLiteral("--sample-nmea0183-data"), QStringLiteral("-c"), dir.path()});
        QVERIFY2(server.waitForStarted(10000), qPrintable(server.errorString()));
        // Also stops waiting if the process has ended, so a server that fails to start is noticed
        // at once and not after two minutes. The next check tells the two outcomes apart.
        QTRY_VERIFY_WITH_TIMEOUT(server.state() != QProcess::Running || accepts(streamPort), 120000);
        QCOMPARE(server.state(), QProcess::Running);

        Link link;
        QList<nmea::Fix> fixes;
        // A set keeps each position once, so its size says whether the ship has moved and not
        // merely how many fixes came.
        QSet<std::pair<double, double>> positions;
        connect(&link, &Link::fixReceived, this, [&] {
            if (link.lastFix()) {
                fixes << link.lastFix()->fix;
                positions.insert({fixes.back().latitude, fixes.back().longitude});
            }
        });
        link.start(parsed(qPrintable(QStringLiteral("signalk:127.0.0.1:%1").arg(streamPort))));
        QTRY_VERIFY_WITH_TIMEOUT(positions.size() >= 2, 60000);
        for (const nmea::Fix &fix : fixes) {
            // The voyage sails off Hanko, within 59°51′–60°05′ N, 23°19′–23°33′ E.
            QVERIFY2(fix.latitude > 59.8 && fix.latitude < 60.1 && fix.longitude > 23.3 && fix.longitude < 23.6,
                     qPrintable(QStringLiteral("%1 %2").arg(fix.latitude).arg(fix.longitude)));
            QCOMPARE(fix.source, nmea::PositionSource::SignalK);
            // Nine characters are hhmmss.ss, and the six of the date are ddmmyy.
            QCOMPARE(fix.time.size(), 9u);
            QVERIFY(fix.date && fix.date->size() == 6);
        }
        QCOMPARE(link.state(), LinkState::Receiving);
        QCOMPARE(link.counts().dropped(), 0u);
        QVERIFY(link.freshFix());

        // Must be read while the server still runs, as its entries under /proc vanish with it.
        const QStringList sockets = networkSocketsOf(server.processId());
        // The web port that was handed over and the stream port. Any other listening socket makes
        // the number wrong, and the loop below also rejects a UDP socket or an address that is not
        // loopback.
        QCOMPARE(sockets.filter(QStringLiteral("tcp listen")).size(), 2);
        for (const QString &socket : sockets)
            QVERIFY2(socket.startsWith(QStringLiteral("tcp listen")) && isLoopback(socket),
                     qPrintable(sockets.join(u'|')));
        QVERIFY(QDir(dir.filePath(QStringLiteral("home"))).isEmpty());
#endif
    }

    // A port that is not there, by the words the user gets; on Windows a
    // name that is no COM port is never opened as a file.
    void missingSerialPort()
    {
        // Names for both Linux and Windows are tried on either system; neither must exist on the
        // machine that runs the test.
        QStringList ports{QStringLiteral("/dev/ttyNIEMA9"), QStringLiteral("COM77")};
#ifdef Q_OS_WIN
        ports << QStringLiteral("\\\\.\\COM78") << QStringLiteral("COM0") << QStringLiteral("C:\\Windows\\win.ini");
#endif
        for (const QString &port : ports) {
            Link link;
            link.start(parsed(qPrintable(QStringLiteral("serial:%1@4800").arg(port))));
            // Opening is tried inside start(), so the failure shows before the event loop turns.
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
        // ExistingOnly makes a missing pipe an error; otherwise an ordinary file would be created
        // and the sentences would go nowhere. Unbuffered sends each write at once.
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
        // socat makes the two links once its terminals are ready, so their presence is the sign
        // that the port can be opened.
        QTRY_VERIFY_WITH_TIMEOUT(QFile::exists(gps) && QFile::exists(plotter), 5000);
        QFile other(plotter);
        QVERIFY(other.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        readsThroughSerialLine(
            gps, [&](const QByteArray &data) { QCOMPARE(other.write(data), data.size()); },
            [&] {
                // Closing the writing end alone leaves socat and its terminals in place. Ending
                // socat is what makes the port go away, and waiting for it ensures that it has
                // gone before the state is checked.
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
        // The port is opened inside start(), so the state is already Receiving although nothing
        // has been read.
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

        // Starting again also forgets the earlier fix and heading. The waits below rely on this:
        // with the old values still there they would end at once, and the comparison with
        // 000001.00 would fail.
        link.start(source);
        QCOMPARE(link.state(), LinkState::Receiving);
        send(bytes(epoch("000001.00", 12.5)));
        QTRY_VERIFY_WITH_TIMEOUT(link.lastFix().has_value(), 5000);
        QTRY_VERIFY(link.lastHeading().has_value());
        QCOMPARE(link.lastFix()->fix.time, std::string("000001.00"));
        QCOMPARE(link.lastHeading()->heading.degrees, 12.5);
        QCOMPARE(link.counts().dropped(), 0u);

        dropOtherEnd();
        // A lost port is not the end: the link goes to Waiting and will try again, and the text
        // says that the port was disconnected, unlike the one for a port that was not there to
        // begin with.
        QTRY_COMPARE_WITH_TIMEOUT(link.state(), LinkState::Waiting, 5000);
        QVERIFY2(link.stateText().startsWith(QStringLiteral("port %1 został odłączony; ponowna próba").arg(port)),
                 qPrintable(link.stateText()));
    }
};

// Gives the tests an event loop without a graphical session. The moc file included below is needed
// because the class with Q_OBJECT is defined in this source file and not in a header.
QTEST_GUILESS_MAIN(LinkTest)
#include "navigation_link_test.moc"
