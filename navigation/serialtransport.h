// A serial line: a GPS receiver, a gyrocompass or a multiplexer on a COM
// port or /dev/tty…, read with Qt Serial Port where the program is built
// with it.
#pragma once

#include "navigation/transport.h"

class QIODevice;

namespace navigation {

class SerialTransport final : public Transport {
    Q_OBJECT
public:
    SerialTransport(QString port, qint32 baud, QObject *parent = nullptr);
    ~SerialTransport() override;

    void open() override;
    void close() override;

    // Whether this build reads serial lines at all.
    static bool supported();

private:
    QString port_;
    qint32 baud_;
    QIODevice *device_ = nullptr;
};

} // namespace navigation
