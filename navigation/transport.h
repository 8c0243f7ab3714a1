// A source of bytes for the link: a serial line, a TCP connection, UDP
// datagrams or a log being replayed. A transport only opens, moves bytes and
// says when it fails; what the bytes mean, how long a silence may last, when
// to try again and when data is stale are the link's business, the same for
// every transport.
#pragma once

#include "navigation/source.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>

namespace navigation {

enum class LinkState {
    Off,         // no source chosen
    Connecting,  // on its way: a TCP connection, a port being opened
    Receiving,   // connected, or the serial port open
    Listening,   // UDP: bound to the port
    Replaying,   // a log being replayed
    Finished,    // the whole log replayed
    Silent,      // open, but nothing received for the watchdog's time
    Waiting,     // failed or dropped; tried again after a pause
};

// A text that a connection says and a window shows later, perhaps after the
// language has been switched: made anew, in the windows' language of that
// moment, each time it is read.
class Said {
public:
    Said() = default;
    explicit Said(std::function<QString()> make) : make_(std::move(make)) {}

    QString text() const { return make_ ? make_() : QString(); }

private:
    std::function<QString()> make_;
};

class Transport : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Starts opening; opened() or failed() tells how it went, at once or
    // later. A transport is opened once; the link makes a new one to retry.
    virtual void open() = 0;
    // Stops everything; nothing is emitted afterwards.
    virtual void close() = 0;
    // Sends a request to the other side (gpsd's watch, a subscription);
    // ignored where there is no other side.
    virtual void send(const QByteArray &bytes) { Q_UNUSED(bytes); }

    // A stream whose other side keeps it open: a silence means it is gone,
    // and the link connects again. Elsewhere a silence is only reported.
    virtual bool reconnectsWhenSilent() const { return false; }
    // A log replayed at its own pace: the link paces it by the data's time,
    // through holdFor(), and keeps no watchdog over it.
    virtual bool replays() const { return false; }
    // The next bytes of a replay come after this many milliseconds.
    virtual void holdFor(int milliseconds) { Q_UNUSED(milliseconds); }

signals:
    // Open: the state it is in (Receiving, Listening or Replaying) and where
    // it is, in words ("połączono z 10.0.0.1:10110").
    void opened(navigation::LinkState state, const navigation::Said &where);
    void received(const QByteArray &bytes);
    // Could not open, or dropped; the reason in words.
    void failed(const navigation::Said &reason);
    // A replayed log read to its end.
    void ended();
};

// The transport for a source, owned by `parent`; not yet opened. A log is
// replayed here; serial lines and networks come from the maker set below
// (connections.h), and without one, a transport that fails on opening.
Transport *makeTransport(const Source &source, QObject *parent);

struct Connections {
    Transport *(*make)(const Source &source, QObject *parent) = nullptr;
    // The serial ports this computer has, by the names a serial: source
    // takes ("/dev/ttyUSB0", "COM3").
    QStringList (*serialPorts)() = nullptr;
};
void setConnections(const Connections &connections);
// The serial ports, from the connections set; none without them.
QStringList serialPorts();

// A transport that only fails, with `reason`, once it is opened.
Transport *unavailableTransport(const Said &reason, QObject *parent);

} // namespace navigation
