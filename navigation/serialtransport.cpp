#include "navigation/serialtransport.h"

#ifdef Q_OS_WIN
#include "navigation/serialport_win.h"
#else
#include <QSerialPort>
#include <QSerialPortInfo>
#endif

namespace navigation {

namespace {

#ifndef Q_OS_WIN
SerialError serialError(QSerialPort::SerialPortError error)
{
    switch (error) {
    case QSerialPort::DeviceNotFoundError: return SerialError::NoSuchPort;
    case QSerialPort::PermissionError: return SerialError::NoAccess;
    case QSerialPort::OpenError: return SerialError::InUse;
    // A read that fails on an open port: the device has gone (a pulled
    // adapter, or the other side of a pseudo-terminal closed).
    case QSerialPort::ResourceError:
    case QSerialPort::ReadError: return SerialError::Unplugged;
    default: return SerialError::Other;
    }
}
#endif

} // namespace

QString serialErrorText(SerialError error, const QString &port)
{
    switch (error) {
    case SerialError::NoSuchPort: return SerialTransport::tr("nie ma portu %1").arg(port);
    case SerialError::NoAccess: return SerialTransport::tr("brak dostępu do portu %1").arg(port);
    case SerialError::InUse: return SerialTransport::tr("port %1 jest już otwarty").arg(port);
    case SerialError::Unplugged: return SerialTransport::tr("port %1 został odłączony").arg(port);
    case SerialError::Other: break;
    }
    return SerialTransport::tr("błąd portu %1").arg(port);
}

SerialTransport::SerialTransport(QString port, qint32 baud, QObject *parent)
    : Transport(parent), port_(std::move(port)), baud_(baud)
{
}

SerialTransport::~SerialTransport() { close(); }

void SerialTransport::fail(SerialError error)
{
    emit failed(Said([error, port = port_] { return serialErrorText(error, port); }));
}

void SerialTransport::open()
{
#ifdef Q_OS_WIN
    device_ = new WinSerialPort(this);
    if (const auto error = device_->open(port_, baud_)) {
        fail(*error);
        return;
    }
    connect(device_, &WinSerialPort::received, this, &Transport::received);
    connect(device_, &WinSerialPort::failed, this, &SerialTransport::fail);
#else
    device_ = new QSerialPort(this);
    device_->setPortName(port_);
    device_->setBaudRate(baud_);
    device_->setDataBits(QSerialPort::Data8);
    device_->setParity(QSerialPort::NoParity);
    device_->setStopBits(QSerialPort::OneStop);
    device_->setFlowControl(QSerialPort::NoFlowControl);
    if (!device_->open(QIODevice::ReadOnly)) {
        fail(serialError(device_->error()));
        return;
    }
    connect(device_, &QSerialPort::readyRead, this, [this] { emit received(device_->readAll()); });
    connect(device_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
        if (error != QSerialPort::NoError && error != QSerialPort::TimeoutError)
            fail(serialError(error));
    });
#endif
    emit opened(LinkState::Receiving,
                Said([port = port_, baud = baud_] { return tr("port %1 otwarty, %2 bit/s").arg(port).arg(baud); }));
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

QStringList SerialTransport::availablePorts()
{
#ifdef Q_OS_WIN
    return WinSerialPort::availablePorts();
#else
    QStringList ports;
    for (const QSerialPortInfo &port : QSerialPortInfo::availablePorts())
        ports << port.systemLocation();
    return ports;
#endif
}

} // namespace navigation
