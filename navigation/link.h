// The connection to the ship's navigation data: opens the chosen source,
// reads it without ever blocking the event loop, and keeps the newest fix
// and true heading with the moment each was received. A connection that
// fails or drops is tried again after a growing pause (1 s up to 30 s); its
// state is only reported, never shown in a message box.
//
// A position received more than 10 s ago, or a heading more than 3 s ago
// (the computer's own clock), is stale: freshFix() and freshHeading() give
// nothing then, so that stale data is never used without saying so.
#pragma once

#include "navigation/source.h"
#include "nmea/reader.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

class QFile;
class QSerialPort;
class QTcpSocket;
class QUdpSocket;

namespace navigation {

enum class LinkState {
    Off,         // no source chosen
    Connecting,  // a TCP connection on its way
    Receiving,   // connected, or the serial port open
    Listening,   // UDP: bound to the port
    Replaying,   // a log being replayed
    Finished,    // the whole log replayed
    Waiting,     // failed or dropped; tried again after a pause
};

inline constexpr qint64 positionStaleAfterMs = 10'000;
inline constexpr qint64 headingStaleAfterMs = 3'000;

struct ReceivedFix {
    nmea::Fix fix;
    qint64 at = 0;  // on the link's clock, ms
};

struct ReceivedHeading {
    nmea::Heading heading;
    qint64 at = 0;
};

class Link : public QObject {
    Q_OBJECT
public:
    explicit Link(QObject *parent = nullptr);
    ~Link() override;

    // Drops any connection, forgets what it received and opens `source`.
    void start(const Source &source);
    // Drops the connection; the state becomes Off.
    void stop();

    const std::optional<Source> &source() const { return source_; }
    LinkState state() const { return state_; }
    // The state in words, for the windows (Polish).
    QString stateText() const { return stateText_; }

    // Sentences read since the source was chosen, over every reconnection.
    nmea::Counts counts() const;

    // The link's clock in milliseconds; tests put their own in its place.
    qint64 now() const { return clock_(); }
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }

    const std::optional<ReceivedFix> &lastFix() const { return fix_; }
    const std::optional<ReceivedHeading> &lastHeading() const { return heading_; }
    // Milliseconds since the last bytes, the last fix, the last heading.
    std::optional<qint64> dataAge() const;
    std::optional<qint64> fixAge() const;
    std::optional<qint64> headingAge() const;
    std::optional<nmea::Fix> freshFix() const;
    std::optional<nmea::Heading> freshHeading() const;

    // How long the data must be quiet before the open epoch's fix is
    // reported, and how long a stream may stay silent before it is dropped.
    static constexpr int quietMs = 250;
    static constexpr int silenceMs = 60'000;
    static constexpr int connectTimeoutMs = 10'000;
    static constexpr int firstRetryMs = 1'000;
    static constexpr int longestRetryMs = 30'000;

signals:
    void stateChanged();
    void fixReceived();
    void headingReceived();
    // After every piece of data read.
    void countsChanged();

private:
    void open();
    void closeDevice();
    template <typename Device>
    void letGo(Device *&device);
    void setState(LinkState state, const QString &text);
    void retryLater(const QString &reason);
    void newReader();
    void receive(std::string_view bytes);
    void receiveFromGpsd(std::string_view bytes);
    void dropped(const QString &reason);

    void openSerial();
    void openTcp();
    void openUdp();
    void openFile();
    void replayStep();
    void dataTimeSeen(const std::string &time);

    void onFix(const nmea::Fix &fix);
    void onHeading(const nmea::Heading &heading, const std::string &epochTime);

    std::function<qint64()> clock_;
    std::optional<Source> source_;
    LinkState state_ = LinkState::Off;
    QString stateText_;

    QSerialPort *serial_ = nullptr;
    QTcpSocket *tcp_ = nullptr;
    QUdpSocket *udp_ = nullptr;
    QFile *file_ = nullptr;

    std::unique_ptr<nmea::Reader> reader_;
    nmea::Counts earlierCounts_;  // of the readers of earlier connections
    std::uint64_t goodSeen_ = 0;

    std::optional<ReceivedFix> fix_;
    std::optional<ReceivedHeading> heading_;
    std::optional<qint64> dataAt_;

    // gpsd: its own JSON lines are skipped, the NMEA it passes on is read.
    bool gpsdLineStart_ = true;
    bool gpsdSkipping_ = false;

    // Replay: the unread part of the log, and the data time last paced to.
    std::string replayBuffer_;
    bool replayAtEnd_ = false;
    std::optional<double> pacedTime_;
    std::optional<int> pauseMs_;

    int retryMs_ = firstRetryMs;
    QTimer retryTimer_;
    QTimer quietTimer_;
    QTimer silenceTimer_;
    QTimer connectTimer_;
    QTimer replayTimer_;
};

} // namespace navigation
