#include "navigation/serialtransport.h"

#if INMARSAT_SERIAL_PORT
#include <QSerialPort>
#endif

namespace navigation {

namespace {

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

} // namespace

SerialTransport::SerialTransport(QString port, qint32 baud, QObject *parent)
    : Transport(parent), port_(std::move(port)), baud_(baud)
{
}

SerialTransport::~SerialTransport() { close(); }

bool SerialTransport::supported() { return INMARSAT_SERIAL_PORT; }

void SerialTransport::open()
{
#if INMARSAT_SERIAL_PORT
    auto *serial = new QSerialPort(this);
    device_ = serial;
    serial->setPortName(port_);
    serial->setBaudRate(baud_);
    serial->setDataBits(QSerialPort::Data8);
    serial->setParity(QSerialPort::NoParity);
    serial->setStopBits(QSerialPort::OneStop);
    serial->setFlowControl(QSerialPort::NoFlowControl);
    if (!serial->open(QIODevice::ReadOnly)) {
        emit failed(serialReason(serial->error(), port_));
        return;
    }
    connect(serial, &QSerialPort::readyRead, this, [this] { emit received(device_->readAll()); });
    connect(serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
            emit failed(serialReason(error, port_));
    });
    emit opened(LinkState::Receiving, QStringLiteral("port %1 otwarty, %2 bit/s").arg(port_).arg(baud_));
#else
    emit failed(QStringLiteral("ta wersja programu nie obsługuje portów szeregowych"));
#endif
}

void SerialTransport::close()
{
    if (!device_)
        return;
    device_->disconnect(this);
    device_->close();
    device_->deleteLater();
    device_ = nullptr;
}

} // namespace navigation
