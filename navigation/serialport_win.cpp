#include "navigation/serialport_win.h"

#include "navigation/comport.h"

#include <QWinEventNotifier>

#include <qt_windows.h>

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace navigation {

namespace {

// A read ends when the bytes stop coming for readGapMs, or after
// readLongestMs with whatever has come, and the next one starts: the data
// reaches the link within a fraction of a second, a steady stream too, and a
// silent port costs four empty reads a second. (ReadIntervalTimeout and
// ReadTotalTimeoutMultiplier of MAXDWORD, "return at once with what is
// there, or with the first byte", would do on Windows; but under Wine an
// overlapped read with them never ends.)
constexpr DWORD readGapMs = 50;
constexpr DWORD readLongestMs = 250;
constexpr DWORD readSize = 4096;

// How long closing waits for a cancelled read to end.
constexpr DWORD cancelWaitMs = 2000;

// Errors that say the port has gone: a USB adapter pulled out, its driver
// stopped. Drivers differ in which they give; Wine gives ERROR_BROKEN_PIPE
// when the other side of a pseudo-terminal closes.
bool portGone(DWORD error)
{
    switch (error) {
    case ERROR_OPERATION_ABORTED:  // a read cancelled by the driver: the program cancels only when closing
    case ERROR_BAD_COMMAND:
    case ERROR_DEVICE_REMOVED:
    case ERROR_DEVICE_NOT_CONNECTED:
    case ERROR_GEN_FAILURE:
    case ERROR_NOT_READY:
    case ERROR_ACCESS_DENIED:
    case ERROR_INVALID_HANDLE:
    case ERROR_BROKEN_PIPE:
        return true;
    default:
        return false;
    }
}

SerialError openError(DWORD error)
{
    switch (error) {
    case ERROR_FILE_NOT_FOUND:
    case ERROR_PATH_NOT_FOUND:
    case ERROR_INVALID_NAME:
    case ERROR_DEV_NOT_EXIST:
        return SerialError::NoSuchPort;
    // A COM port is opened by one program at a time; Windows refuses the
    // next with ERROR_ACCESS_DENIED.
    case ERROR_ACCESS_DENIED:
    case ERROR_SHARING_VIOLATION:
    case ERROR_BUSY:
        return SerialError::InUse;
    default:
        return portGone(error) ? SerialError::Unplugged : SerialError::Other;
    }
}

SerialError readError(DWORD error) { return portGone(error) ? SerialError::Unplugged : SerialError::Other; }

// Wine ends a read whose whole time has passed with STATUS_TIMEOUT, which
// comes out as a failure; Windows counts it a success. Either way the read
// holds what came in that time.
bool readEnded(DWORD error) { return error == ERROR_TIMEOUT || error == ERROR_SEM_TIMEOUT; }

} // namespace

// The open port and its read: the OVERLAPPED and the buffer belong to the
// system while a read is pending, and are freed only after it has ended.
struct WinSerialPort::Port {
    HANDLE handle = INVALID_HANDLE_VALUE;
    OVERLAPPED overlapped{};
    bool pending = false;
    char buffer[readSize];

    ~Port()
    {
        if (handle != INVALID_HANDLE_VALUE)
            CloseHandle(handle);
        if (overlapped.hEvent)
            CloseHandle(overlapped.hEvent);
    }
};

WinSerialPort::WinSerialPort(QObject *parent) : QObject(parent) {}

WinSerialPort::~WinSerialPort() { close(); }

std::optional<SerialError> WinSerialPort::open(const QString &name, qint32 baud)
{
    Q_ASSERT(!port_);
    const std::optional<int> number = comPortNumber(name.toStdString());
    if (!number)
        return SerialError::NoSuchPort;
    auto port = std::make_unique<Port>();
    const std::wstring path = L"\\\\.\\COM" + std::to_wstring(*number);
    port->handle = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, FILE_FLAG_OVERLAPPED, nullptr);
    if (port->handle == INVALID_HANDLE_VALUE)
        return openError(GetLastError());

    DCB dcb{};
    dcb.DCBlength = sizeof dcb;
    COMMTIMEOUTS timeouts{};
    timeouts.ReadIntervalTimeout = readGapMs;
    timeouts.ReadTotalTimeoutConstant = readLongestMs;
    bool set = GetCommState(port->handle, &dcb);
    if (set) {
        dcb.BaudRate = DWORD(baud);
        dcb.ByteSize = 8;
        dcb.Parity = NOPARITY;
        dcb.StopBits = ONESTOPBIT;
        dcb.fBinary = TRUE;
        dcb.fParity = FALSE;
        dcb.fOutxCtsFlow = FALSE;
        dcb.fOutxDsrFlow = FALSE;
        dcb.fDsrSensitivity = FALSE;
        dcb.fOutX = FALSE;
        dcb.fInX = FALSE;
        dcb.fErrorChar = FALSE;
        dcb.fNull = FALSE;
        // A line error (noise, a wrong speed) spoils a sentence, which the
        // checksum finds; it must not stop the reads.
        dcb.fAbortOnError = FALSE;
        // DTR and RTS on, as a terminal has them: some receivers and
        // adapters take their power or a "ready" from them.
        dcb.fDtrControl = DTR_CONTROL_ENABLE;
        dcb.fRtsControl = RTS_CONTROL_ENABLE;
        set = SetCommState(port->handle, &dcb) && SetCommTimeouts(port->handle, &timeouts);
    }
    if (!set)
        return readError(GetLastError());
    port->overlapped.hEvent = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    if (!port->overlapped.hEvent)
        return SerialError::Other;

    port_ = std::move(port);
    notifier_ = new QWinEventNotifier(port_->overlapped.hEvent, this);
    connect(notifier_, &QWinEventNotifier::activated, this, &WinSerialPort::readDone);
    if (const auto error = startRead()) {
        close();
        return error;
    }
    return std::nullopt;
}

// The read ends at once or later; either way its event is set, and
// readDone() takes it from the event loop.
std::optional<SerialError> WinSerialPort::startRead()
{
    if (!ReadFile(port_->handle, port_->buffer, readSize, nullptr, &port_->overlapped)) {
        const DWORD error = GetLastError();
        if (error != ERROR_IO_PENDING)
            return readError(error);
    }
    port_->pending = true;
    return std::nullopt;
}

void WinSerialPort::readDone()
{
    if (!port_ || !port_->pending)
        return;
    DWORD count = 0;
    const bool done = GetOverlappedResult(port_->handle, &port_->overlapped, &count, FALSE);
    const DWORD error = done ? DWORD(ERROR_SUCCESS) : GetLastError();
    if (error == ERROR_IO_INCOMPLETE)
        return;
    port_->pending = false;
    if (!done && !readEnded(error)) {
        notifier_->setEnabled(false);
        emit failed(readError(error));
        return;
    }
    if (count > 0) {
        emit received(QByteArray(port_->buffer, qsizetype(std::min(count, readSize))));
        if (!port_)
            return;  // closed by a receiver
    }
    if (const auto failure = startRead()) {
        notifier_->setEnabled(false);
        emit failed(*failure);
    }
}

void WinSerialPort::close()
{
    if (!port_)
        return;
    delete notifier_;
    notifier_ = nullptr;
    if (port_->pending) {
        CancelIoEx(port_->handle, &port_->overlapped);
        if (WaitForSingleObject(port_->overlapped.hEvent, cancelWaitMs) != WAIT_OBJECT_0) {
            // The driver does not end the read: its buffer and OVERLAPPED
            // are left to it rather than freed under it.
            CloseHandle(port_->handle);
            port_.release();
            return;
        }
        DWORD count = 0;
        GetOverlappedResult(port_->handle, &port_->overlapped, &count, FALSE);
    }
    port_.reset();
}

QStringList WinSerialPort::availablePorts()
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"HARDWARE\\DEVICEMAP\\SERIALCOMM", 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return {};
    std::vector<int> numbers;
    for (DWORD index = 0;; ++index) {
        wchar_t name[256];
        DWORD nameSize = DWORD(std::size(name));
        wchar_t data[32] = {};
        DWORD dataSize = sizeof data - sizeof data[0];  // room for an ending zero
        DWORD type = 0;
        const LONG status = RegEnumValueW(key, index, name, &nameSize, nullptr, &type, reinterpret_cast<BYTE *>(data), &dataSize);
        if (status == ERROR_NO_MORE_ITEMS)
            break;
        if (status != ERROR_SUCCESS || type != REG_SZ)
            continue;  // too long for a COM port's name, or not a name
        if (const auto number = comPortNumber(QString::fromWCharArray(data).toStdString()))
            numbers.push_back(*number);
    }
    RegCloseKey(key);
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    QStringList ports;
    for (int number : numbers)
        ports << QStringLiteral("COM%1").arg(number);
    return ports;
}

} // namespace navigation
