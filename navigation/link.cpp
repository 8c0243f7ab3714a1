#include "navigation/link.h"

#include "navigation/dataclock.h"
#include "navigation/decoder.h"
#include "navigation/signalkdecoder.h"

#include <QDateTime>
#include <QElapsedTimer>

#include <algorithm>
#include <cmath>

namespace navigation {

namespace {

// A replay waits between epochs as long as the data did, within bounds.
constexpr int defaultReplayPauseMs = 1000;
constexpr int longestReplayPauseMs = 5000;

std::unique_ptr<Decoder> makeDecoder(const Source &source, DecoderOutput output)
{
    if (source.kind == SourceKind::SignalK)
        return std::make_unique<SignalKDecoder>(std::move(output));
    nmea::ReaderOptions options;
    options.acceptMissingChecksum = source.acceptMissingChecksum;
    // The magnetic model's date while the data gives none.
    options.clock = [] { return double(QDateTime::currentMSecsSinceEpoch()) / 1000.0; };
    return std::make_unique<NmeaDecoder>(std::move(output), options, source.kind == SourceKind::Gpsd);
}

} // namespace

Link::Link(QObject *parent) : QObject(parent)
{
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    clock_ = [elapsed] { return elapsed->elapsed(); };
    stateText_ = Said([] { return tr("nie wybrano źródła danych"); });

    for (QTimer *timer : {&retryTimer_, &quietTimer_, &silenceTimer_, &connectTimer_})
        timer->setSingleShot(true);
    quietTimer_.setInterval(quietMs);
    silenceTimer_.setInterval(silenceMs);
    connectTimer_.setInterval(connectTimeoutMs);
    connect(&retryTimer_, &QTimer::timeout, this, &Link::open);
    connect(&quietTimer_, &QTimer::timeout, this, [this] {
        if (decoder_)
            decoder_->flush();
    });
    connect(&silenceTimer_, &QTimer::timeout, this, &Link::silent);
    connect(&connectTimer_, &QTimer::timeout, this,
            [this] { retryLater(Said([] { return tr("przekroczony czas łączenia"); })); });
}

// What the decoder still holds is not reported while the link goes: those
// who would hear it may be gone already.
Link::~Link()
{
    blockSignals(true);
    closeSource();
}

void Link::start(const Source &source)
{
    closeSource();
    decoder_.reset();
    source_ = source;
    earlierCounts_ = {};
    goodSeen_ = 0;
    fix_.reset();
    heading_.reset();
    mode_.reset();
    dataAt_.reset();
    retryMs_ = firstRetryMs;
    open();
    emit countsChanged();
    emit fixReceived();
    emit headingReceived();
}

void Link::stop()
{
    closeSource();
    source_.reset();
    setState(LinkState::Off, Said([] { return tr("nie połączono"); }));
}

nmea::Counts Link::counts() const
{
    nmea::Counts total = earlierCounts_;
    if (decoder_)
        total += decoder_->counts();
    return total;
}

std::optional<qint64> Link::dataAge() const { return dataAt_ ? std::optional(now() - *dataAt_) : std::nullopt; }

std::optional<qint64> Link::fixAge() const { return fix_ ? std::optional(now() - fix_->at) : std::nullopt; }

std::optional<qint64> Link::headingAge() const
{
    return heading_ ? std::optional(now() - heading_->at) : std::nullopt;
}

std::optional<nmea::Fix> Link::freshFix() const
{
    if (!fix_ || now() - fix_->at > positionStaleAfterMs)
        return std::nullopt;
    return fix_->fix;
}

std::optional<nmea::Heading> Link::freshHeading() const
{
    if (!heading_ || now() - heading_->at > headingStaleAfterMs)
        return std::nullopt;
    return heading_->heading;
}

void Link::setState(LinkState state, const Said &text)
{
    if (state == state_ && text.text() == stateText_.text())
        return;
    state_ = state;
    stateText_ = text;
    emit stateChanged();
}

// A new connection: a new transport and a new decoder (an epoch left open by
// the last connection is reported and its counts kept).
void Link::open()
{
    if (!source_)
        return;
    if (decoder_) {
        decoder_->flush();
        earlierCounts_ += decoder_->counts();
    }
    decoder_ = makeDecoder(*source_, {[this](const nmea::Fix &fix) { onFix(fix); },
                                      [this](const nmea::Heading &heading, const std::string &time) {
                                          onHeading(heading, time);
                                      },
                                      [this](std::string_view bytes) {
                                          if (transport_)
                                              transport_->send(QByteArray(bytes.data(), qsizetype(bytes.size())));
                                      },
                                      [this](const std::string &mode) {
                                          const std::optional<std::string> now =
                                              mode.empty() ? std::nullopt : std::optional(mode);
                                          if (now != mode_) {
                                              mode_ = now;
                                              emit modeChanged();
                                          }
                                      }});
    pacedTime_.reset();
    transport_ = makeTransport(*source_, this);
    connect(transport_, &Transport::opened, this, &Link::opened);
    connect(transport_, &Transport::received, this, &Link::received);
    connect(transport_, &Transport::failed, this, &Link::retryLater);
    connect(transport_, &Transport::ended, this, &Link::ended);
    setState(LinkState::Connecting, Said([source = QString::fromStdString(sourceText(*source_))] {
                 return tr("łączenie z %1…").arg(source);
             }));
    connectTimer_.start();
    transport_->open();
}

// The transport is let go of with its signals cut first, so that nothing it
// says while closing reaches the link.
void Link::closeSource()
{
    for (QTimer *timer : {&retryTimer_, &quietTimer_, &silenceTimer_, &connectTimer_})
        timer->stop();
    if (transport_) {
        transport_->disconnect(this);
        transport_->close();
        transport_->deleteLater();
        transport_ = nullptr;
    }
    if (decoder_)
        decoder_->flush();
}

void Link::retryLater(const Said &reason)
{
    closeSource();
    setState(LinkState::Waiting, Said([reason, seconds = retryMs_ / 1000] {
                 return tr("%1; ponowna próba za %2 s").arg(reason.text()).arg(seconds);
             }));
    retryTimer_.start(retryMs_);
    retryMs_ = std::min(retryMs_ * 2, longestRetryMs);
}

void Link::opened(LinkState state, const Said &where)
{
    connectTimer_.stop();
    openState_ = state;
    openText_ = where;
    setState(state, where);
    if (!transport_->replays())
        silenceTimer_.start();
    decoder_->opened();
}

void Link::received(const QByteArray &bytes)
{
    if (bytes.isEmpty())
        return;
    dataAt_ = now();
    if (state_ == LinkState::Silent)
        setState(openState_, openText_);
    if (!transport_->replays()) {
        silenceTimer_.start();
        quietTimer_.start();
    }
    decoder_->feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    const std::uint64_t good = counts().good();
    if (good > goodSeen_) {
        goodSeen_ = good;
        retryMs_ = firstRetryMs;  // the source works: a later drop starts the pauses again
    }
    emit countsChanged();
}

void Link::ended()
{
    decoder_->finish();
    emit countsChanged();
    closeSource();
    setState(LinkState::Finished, Said([] { return tr("plik odtworzony do końca"); }));
}

void Link::silent()
{
    const Said reason([seconds = silenceTimer_.interval() / 1000] { return tr("brak danych od %1 s").arg(seconds); });
    if (transport_->reconnectsWhenSilent())
        retryLater(reason);
    else
        setState(LinkState::Silent, Said([where = openText_, reason] {
                     return QStringLiteral("%1 — %2").arg(where.text(), reason.text());
                 }));
}

void Link::dataTimeSeen(const std::string &time)
{
    if (!transport_ || !transport_->replays())
        return;
    const std::optional<double> seconds = secondsOfDay(time);
    if (!seconds || (pacedTime_ && *pacedTime_ == *seconds))
        return;
    int pause = defaultReplayPauseMs;
    if (pacedTime_) {
        double step = *seconds - *pacedTime_;
        if (step < 0)
            step += 86400;  // past midnight
        pause = static_cast<int>(std::lround(std::min(step * 1000.0, double(longestReplayPauseMs))));
    }
    pacedTime_ = seconds;
    transport_->holdFor(pause);
}

void Link::onFix(const nmea::Fix &fix)
{
    fix_ = ReceivedFix{fix, now()};
    dataTimeSeen(fix.time);
    emit fixReceived();
}

void Link::onHeading(const nmea::Heading &heading, const std::string &epochTime)
{
    heading_ = ReceivedHeading{heading, now()};
    dataTimeSeen(epochTime);
    emit headingReceived();
}

} // namespace navigation
