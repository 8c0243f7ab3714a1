// A serial port on Windows, read with the Win32 API: the port opened for
// overlapped reading, one read always on its way, and the event of that read
// watched by the event loop (QWinEventNotifier), so that nothing waits.
#pragma once

#include "navigation/serialtransport.h"

#include <QByteArray>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

class QWinEventNotifier;

namespace navigation {

class WinSerialPort final : public QObject {
    Q_OBJECT
public:
    explicit WinSerialPort(QObject *parent = nullptr);
    ~WinSerialPort() override;

    // Opens `name`, COMn or \\.\COMn, at `baud` bit/s, 8 data bits, no
    // parity, one stop bit, no flow control, and starts reading; or says why
    // not. Any other name is no port: it is never opened as a file. A port
    // is opened once.
    std::optional<SerialError> open(const QString &name, qint32 baud);
    // Stops reading and closes the port; nothing is emitted afterwards.
    void close();

    // The COM ports Windows has ("COM1", "COM3"), in the order of their
    // numbers, as the serial port drivers list them in the registry.
    static QStringList availablePorts();

signals:
    void received(const QByteArray &bytes);
    // The read failed: the port is gone, or broken; nothing more is read.
    void failed(navigation::SerialError error);

private:
    struct Port;

    std::optional<SerialError> startRead();
    void readDone();

    std::unique_ptr<Port> port_;
    QWinEventNotifier *notifier_ = nullptr;
};

} // namespace navigation
