#include "navigation/link.h"

#include "navigation/texts.h"

#include <QElapsedTimer>
#include <QFile>
#include <QHostAddress>
#include <QNetworkDatagram>
#if INMARSAT_SERIAL_PORT
#include <QSerialPort>
#endif
#include <QTcpSocket>
#include <QUdpSocket>

#include <algorithm>
#include <cmath>

namespace navigation {

namespace {

QString endpoint(const Source &source)
{
    const QString host = fromUtf8(source.host);
    return (host.contains(u':') ? u'[' + host + u']' : host) + u':' + QString::number(source.port);
}

QString socketReason(QAbstractSocket::SocketError error, const Source &source)
{
    switch (error) {
    case QAbstractSocket::ConnectionRefusedError: return QStringLiteral("połączenie odrzucone");
    case QAbstractSocket::RemoteHostClosedError: return QStringLiteral("połączenie zamknięte przez drugą stronę");
    case QAbstractSocket::HostNotFoundError:
        return QStringLiteral("nie znaleziono komputera %1").arg(fromUtf8(source.host));
    case QAbstractSocket::SocketTimeoutError: return QStringLiteral("przekroczony czas oczekiwania");
    case QAbstractSocket::NetworkError: return QStringLiteral("błąd sieci");
    case QAbstractSocket::AddressInUseError:
        return QStringLiteral("port UDP %1 jest zajęty").arg(source.port);
    case QAbstractSocket::SocketAccessError: return QStringLiteral("brak uprawnień do portu");
    default: return QStringLiteral("błąd połączenia");
    }
}

#if INMARSAT_SERIAL_PORT
QString serialReason(QSerialPort::SerialPortError error, const QString &port)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return QStringLiteral("nie ma portu %1").arg(port);
    case QSerialPort::PermissionError: return QStringLiteral("brak dostępu do portu %1").arg(port);
    case QSerialPort::OpenError: return QStringLiteral("port %1 jest już otwarty").arg(port);
    case QSerialPort::ResourceError: return QStringLiteral("port %1 został odłączony").arg(port);
    default: return QStringLiteral("błąd portu %1").arg(port);
    }
}
#endif

// "hhmmss.ss" in seconds of the day.
std::optional<double> secondsOfDay(const std::string &time)
{
    if (time.size() < 6)
        return std::nullopt;
    for (int i = 0; i < 6; ++i)
        if (time[static_cast<std::size_t>(i)] < '0' || time[static_cast<std::size_t>(i)] > '9')
            return std::nullopt;
    const auto two = [&](int at) { return (time[static_cast<std::size_t>(at)] - '0') * 10 + (time[static_cast<std::size_t>(at) + 1] - '0'); };
    double seconds = two(0) * 3600.0 + two(2) * 60.0 + two(4);
    if (time.size() > 7 && time[6] == '.') {
        double scale = 0.1;
        for (std::size_t i = 7; i < time.size() && time[i] >= '0' && time[i] <= '9'; ++i, scale /= 10)
            seconds += (time[i] - '0') * scale;
    }
    return seconds;
}

// The replay waits between epochs as long as the data did, within bounds.
constexpr int defaultReplayPauseMs = 1000;
constexpr int longestReplayPauseMs = 5000;
constexpr int replayLinesPerStep = 500;
constexpr qint64 replayChunk = 64 * 1024;

} // namespace

Link::Link(QObject *parent) : QObject(parent)
{
    auto elapsed = std::make_shared<QElapsedTimer>();
    elapsed->start();
    clock_ = [elapsed] { return elapsed->elapsed(); };
    stateText_ = QStringLiteral("nie wybrano źródła danych");

    retryTimer_.setSingleShot(true);
    quietTimer_.setSingleShot(true);
    silenceTimer_.setSingleShot(true);
    connectTimer_.setSingleShot(true);
    replayTimer_.setSingleShot(true);
    quietTimer_.setInterval(quietMs);
    silenceTimer_.setInterval(silenceMs);
    connectTimer_.setInterval(connectTimeoutMs);
    connect(&retryTimer_, &QTimer::timeout, this, &Link::open);
    connect(&quietTimer_, &QTimer::timeout, this, [this] {
        if (reader_)
            reader_->flush();
    });
    connect(&silenceTimer_, &QTimer::timeout, this,
            [this] { dropped(QStringLiteral("brak danych od %1 s").arg(silenceMs / 1000)); });
    connect(&connectTimer_, &QTimer::timeout, this,
            [this] { dropped(QStringLiteral("przekroczony czas łączenia")); });
    connect(&replayTimer_, &QTimer::timeout, this, &Link::replayStep);
}

Link::~Link() { closeDevice(); }

void Link::start(const Source &source)
{
    closeDevice();
    source_ = source;
    earlierCounts_ = {};
    goodSeen_ = 0;
    fix_.reset();
    heading_.reset();
    dataAt_.reset();
    reader_.reset();
    retryMs_ = firstRetryMs;
    open();
    emit countsChanged();
    emit fixReceived();
    emit headingReceived();
}

void Link::stop()
{
    closeDevice();
    source_.reset();
    setState(LinkState::Off, QStringLiteral("nie połączono"));
}

nmea::Counts Link::counts() const
{
    nmea::Counts total = earlierCounts_;
    if (reader_) {
        const nmea::Counts &c = reader_->counts();
        total.sentences += c.sentences;
        total.fixes += c.fixes;
        total.badChecksum += c.badChecksum;
        total.malformed += c.malformed;
    }
    return total;
}

std::optional<qint64> Link::dataAge() const
{
    return dataAt_ ? std::optional(now() - *dataAt_) : std::nullopt;
}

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

void Link::setState(LinkState state, const QString &text)
{
    if (state == state_ && text == stateText_)
        return;
    state_ = state;
    stateText_ = text;
    emit stateChanged();
}

void Link::newReader()
{
    if (reader_) {
        reader_->flush();
        const nmea::Counts &c = reader_->counts();
        earlierCounts_.sentences += c.sentences;
        earlierCounts_.fixes += c.fixes;
        earlierCounts_.badChecksum += c.badChecksum;
        earlierCounts_.malformed += c.malformed;
    }
    reader_ = std::make_unique<nmea::Reader>([this](const nmea::Fix &fix) { onFix(fix); },
                                             [this](const nmea::Heading &heading, const std::string &time) {
                                                 onHeading(heading, time);
                                             });
    gpsdLineStart_ = true;
    gpsdSkipping_ = false;
}

void Link::open()
{
    if (!source_)
        return;
    newReader();
    switch (source_->kind) {
    case SourceKind::Serial: openSerial(); break;
    case SourceKind::Tcp:
    case SourceKind::Gpsd: openTcp(); break;
    case SourceKind::Udp: openUdp(); break;
    case SourceKind::File: openFile(); break;
    }
}

// Every device is let go of with its signals cut first, so that nothing it
// says while closing reaches the link.
template <typename Device>
void Link::letGo(Device *&device)
{
    if (!device)
        return;
    device->disconnect(this);
    device->close();
    device->deleteLater();
    device = nullptr;
}

void Link::closeDevice()
{
    retryTimer_.stop();
    quietTimer_.stop();
    silenceTimer_.stop();
    connectTimer_.stop();
    replayTimer_.stop();
    if (tcp_) {
        tcp_->disconnect(this);
        tcp_->abort();
    }
#if INMARSAT_SERIAL_PORT
    letGo(serial_);
#endif
    letGo(tcp_);
    letGo(udp_);
    letGo(file_);
    if (reader_)
        reader_->flush();
}

void Link::retryLater(const QString &reason)
{
    closeDevice();
    setState(LinkState::Waiting,
             QStringLiteral("%1; ponowna próba za %2 s").arg(reason).arg(retryMs_ / 1000));
    retryTimer_.start(retryMs_);
    retryMs_ = std::min(retryMs_ * 2, longestRetryMs);
}

void Link::dropped(const QString &reason) { retryLater(reason); }

void Link::receive(std::string_view bytes)
{
    if (bytes.empty())
        return;
    dataAt_ = now();
    reader_->feed(bytes);
    const std::uint64_t good = counts().good();
    if (good > goodSeen_) {
        goodSeen_ = good;
        retryMs_ = firstRetryMs;  // the source works: a later drop starts the pauses again
    }
    emit countsChanged();
}

// gpsd answers the watch request with lines of JSON of its own and then
// passes on the NMEA of its receivers; only the NMEA is read.
void Link::receiveFromGpsd(std::string_view bytes)
{
    std::string nmea;
    nmea.reserve(bytes.size());
    for (char c : bytes) {
        if (c == '\n' || c == '\r') {
            if (!gpsdSkipping_)
                nmea += c;
            gpsdSkipping_ = false;
            gpsdLineStart_ = true;
            continue;
        }
        if (gpsdLineStart_) {
            gpsdLineStart_ = false;
            gpsdSkipping_ = c == '{';
        }
        if (!gpsdSkipping_)
            nmea += c;
    }
    if (nmea.empty()) {
        dataAt_ = now();
        return;
    }
    receive(nmea);
}

void Link::openSerial()
{
#if INMARSAT_SERIAL_PORT
    const QString port = fromUtf8(source_->device);
    serial_ = new QSerialPort(this);
    serial_->setPortName(port);
    serial_->setBaudRate(source_->baud);
    serial_->setDataBits(QSerialPort::Data8);
    serial_->setParity(QSerialPort::NoParity);
    serial_->setStopBits(QSerialPort::OneStop);
    serial_->setFlowControl(QSerialPort::NoFlowControl);
    if (!serial_->open(QIODevice::ReadOnly)) {
        retryLater(serialReason(serial_->error(), port));
        return;
    }
    connect(serial_, &QSerialPort::readyRead, this, [this] {
        const QByteArray bytes = serial_->readAll();
        receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        quietTimer_.start();
    });
    connect(serial_, &QSerialPort::errorOccurred, this, [this, port](QSerialPort::SerialPortError error) {
        if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
            return;
        retryLater(serialReason(error, port));
    });
    setState(LinkState::Receiving,
             QStringLiteral("port %1 otwarty, %2 bit/s").arg(port).arg(source_->baud));
#else
    // Built without Qt Serial Port: say so once, and try nothing more.
    closeDevice();
    setState(LinkState::Waiting, QStringLiteral("ta wersja programu nie obsługuje portów szeregowych"));
#endif
}

void Link::openTcp()
{
    const bool gpsd = source_->kind == SourceKind::Gpsd;
    tcp_ = new QTcpSocket(this);
    connect(tcp_, &QTcpSocket::connected, this, [this, gpsd] {
        connectTimer_.stop();
        silenceTimer_.start();
        if (gpsd)
            tcp_->write("?WATCH={\"enable\":true,\"nmea\":true}\n");
        setState(LinkState::Receiving, (gpsd ? QStringLiteral("połączono z gpsd %1") : QStringLiteral("połączono z %1"))
                                           .arg(endpoint(*source_)));
    });
    connect(tcp_, &QTcpSocket::readyRead, this, [this, gpsd] {
        const QByteArray bytes = tcp_->readAll();
        const std::string_view view(bytes.constData(), static_cast<std::size_t>(bytes.size()));
        if (gpsd)
            receiveFromGpsd(view);
        else
            receive(view);
        silenceTimer_.start();
        quietTimer_.start();
    });
    connect(tcp_, &QTcpSocket::errorOccurred, this,
            [this](QAbstractSocket::SocketError error) { dropped(socketReason(error, *source_)); });
    connect(tcp_, &QTcpSocket::disconnected, this,
            [this] { dropped(socketReason(QAbstractSocket::RemoteHostClosedError, *source_)); });
    setState(LinkState::Connecting, QStringLiteral("łączenie z %1…").arg(endpoint(*source_)));
    connectTimer_.start();
    tcp_->connectToHost(fromUtf8(source_->host), source_->port, QIODevice::ReadWrite);
}

// Multiplexers broadcast: the port is bound on every address.
void Link::openUdp()
{
    udp_ = new QUdpSocket(this);
    if (!udp_->bind(QHostAddress::Any, source_->port, QAbstractSocket::ShareAddress | QAbstractSocket::ReuseAddressHint)) {
        retryLater(socketReason(udp_->error(), *source_));
        return;
    }
    connect(udp_, &QUdpSocket::readyRead, this, [this] {
        while (udp_ && udp_->hasPendingDatagrams()) {
            QByteArray bytes = udp_->receiveDatagram().data();
            // A datagram holds whole sentences; one without its line end
            // must not run into the next.
            if (!bytes.isEmpty() && !bytes.endsWith('\n') && !bytes.endsWith('\r'))
                bytes.append("\r\n");
            receive(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        }
        quietTimer_.start();
    });
    setState(LinkState::Listening, QStringLiteral("nasłuch UDP na porcie %1").arg(source_->port));
}

void Link::openFile()
{
    file_ = new QFile(fromUtf8(source_->path), this);
    if (!file_->open(QIODevice::ReadOnly)) {
        retryLater(QStringLiteral("nie można otworzyć pliku %1").arg(fromUtf8(source_->path)));
        return;
    }
    replayBuffer_.clear();
    replayAtEnd_ = false;
    pacedTime_.reset();
    pauseMs_.reset();
    setState(LinkState::Replaying, QStringLiteral("odtwarzanie pliku %1").arg(fromUtf8(source_->path)));
    replayTimer_.start(0);
}

// Feeds the log line by line and pauses as long as the data did between
// two epochs, so that the log plays at its own pace.
void Link::replayStep()
{
    for (int lines = 0; lines < replayLinesPerStep; ++lines) {
        auto end = replayBuffer_.find_first_of("\r\n");
        while (end == std::string::npos && !replayAtEnd_) {
            const QByteArray more = file_->read(replayChunk);
            if (more.isEmpty())
                replayAtEnd_ = true;
            replayBuffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
            end = replayBuffer_.find_first_of("\r\n");
        }
        if (end == std::string::npos) {
            receive(replayBuffer_);
            replayBuffer_.clear();
            reader_->finish();
            emit countsChanged();
            letGo(file_);
            setState(LinkState::Finished, QStringLiteral("plik odtworzony do końca"));
            return;
        }
        const auto next = replayBuffer_.find_first_not_of("\r\n", end);
        const std::size_t taken = next == std::string::npos ? replayBuffer_.size() : next;
        if (next == std::string::npos && !replayAtEnd_) {
            // The line end may go on in the next piece of the file.
            const QByteArray more = file_->read(replayChunk);
            if (more.isEmpty())
                replayAtEnd_ = true;
            replayBuffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
            continue;
        }
        receive(std::string_view(replayBuffer_).substr(0, taken));
        replayBuffer_.erase(0, taken);
        if (pauseMs_) {
            const int pause = *pauseMs_;
            pauseMs_.reset();
            replayTimer_.start(pause);
            return;
        }
    }
    replayTimer_.start(0);
}

void Link::dataTimeSeen(const std::string &time)
{
    if (!file_)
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
    pauseMs_ = pause;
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
