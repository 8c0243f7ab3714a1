// A serial line: a GPS receiver, a gyrocompass or a multiplexer on a COM
// port or /dev/tty…, read with the Win32 API on Windows (serialport_win.h)
// and with Qt Serial Port elsewhere.
#pragma once

#include "navigation/transport.h"

#include <QStringList>

class QSerialPort;

namespace navigation {

class WinSerialPort;

// Why a serial port could not be opened, or was lost; the same words on
// every system, in the windows' language.
enum class SerialError { NoSuchPort, NoAccess, InUse, Unplugged, Other };

QString serialErrorText(SerialError error, const QString &port);

class SerialTransport final : public Transport {
    Q_OBJECT
public:
    SerialTransport(QString port, qint32 baud, QObject *parent = nullptr);
    ~SerialTransport() override;

    void open() override;
    void close() override;

    // The serial ports this computer has, by the names a serial: source
    // takes ("/dev/ttyUSB0", "COM3").
    static QStringList availablePorts();

private:
    void fail(SerialError error);

    QString port_;
    qint32 baud_;
#ifdef Q_OS_WIN
    WinSerialPort *device_ = nullptr;
#else
    QSerialPort *device_ = nullptr;
#endif
};

} // namespace navigation
