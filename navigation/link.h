// The connection to the ship's navigation data: opens the chosen source,
// reads it without ever blocking the event loop, and keeps the newest fix
// and true heading with the moment each was received.
//
// The rules about data live here, the same for every source; the transport
// (serial line, TCP, UDP, a replayed log) only moves bytes, and the decoder
// (NMEA 0183, gpsd, Signal K) only reads them:
// - A source that fails or drops is tried again after a growing pause (1 s
//   up to 30 s), which starts again once good data has arrived. Its state
//   is only reported, never shown in a message box.
// - The watchdog: a source that sends nothing for silenceMs is said to be
//   silent; a TCP stream is then dropped and connected again. A connection
//   that is not made within connectTimeoutMs is given up and tried again.
// - When the data falls quiet for quietMs, what the decoder holds complete
//   is reported, without waiting for the next epoch.
// - A position received more than 10 s ago, or a heading more than 3 s ago
//   (the computer's own clock), is stale: freshFix() and freshHeading() give
//   nothing then, so that stale data is never used without saying so.
// - A replayed log is paced by its own UTC times, one epoch after another.
#pragma once

#include "navigation/source.h"
#include "navigation/transport.h"
#include "nmea/reader.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace navigation {

class Decoder;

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
    // The state in words, for the windows, in their language of the moment.
    QString stateText() const { return stateText_.text(); }

    // Sentences read since the source was chosen, over every reconnection.
    nmea::Counts counts() const;

    // The link's clock in milliseconds; tests put their own in its place.
    qint64 now() const { return clock_(); }
    void setClock(std::function<qint64()> clock) { clock_ = std::move(clock); }
    // How long a source may stay silent (silenceMs unless a test says less).
    void setSilenceTimeout(int milliseconds) { silenceTimer_.setInterval(milliseconds); }

    const std::optional<ReceivedFix> &lastFix() const { return fix_; }
    const std::optional<ReceivedHeading> &lastHeading() const { return heading_; }
    // The source's environment.mode (Signal K: "day", "dusk", "night"), when
    // it says one.
    const std::optional<std::string> &mode() const { return mode_; }
    // Milliseconds since the last bytes, the last fix, the last heading.
    std::optional<qint64> dataAge() const;
    std::optional<qint64> fixAge() const;
    std::optional<qint64> headingAge() const;
    std::optional<nmea::Fix> freshFix() const;
    std::optional<nmea::Heading> freshHeading() const;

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
    void modeChanged();

private:
    void open();
    void closeSource();
    void setState(LinkState state, const Said &text);
    void retryLater(const Said &reason);

    void opened(LinkState state, const Said &where);
    void received(const QByteArray &bytes);
    void ended();
    void silent();
    void dataTimeSeen(const std::string &time);

    void onFix(const nmea::Fix &fix);
    void onHeading(const nmea::Heading &heading, const std::string &epochTime);

    std::function<qint64()> clock_;
    std::optional<Source> source_;
    LinkState state_ = LinkState::Off;
    Said stateText_;
    // What the open transport said it is, to come back to after a silence.
    LinkState openState_ = LinkState::Off;
    Said openText_;

    QPointer<Transport> transport_;
    std::unique_ptr<Decoder> decoder_;
    nmea::Counts earlierCounts_;  // of the decoders of earlier connections
    std::uint64_t goodSeen_ = 0;

    std::optional<ReceivedFix> fix_;
    std::optional<ReceivedHeading> heading_;
    std::optional<std::string> mode_;
    std::optional<qint64> dataAt_;

    // Replay: the data time last paced to.
    std::optional<double> pacedTime_;

    int retryMs_ = firstRetryMs;
    QTimer retryTimer_;
    QTimer quietTimer_;
    QTimer silenceTimer_;
    QTimer connectTimer_;
};

} // namespace navigation
