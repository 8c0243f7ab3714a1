#include "navigation/filereplay.h"

#include <QFile>

namespace navigation {

FileReplay::FileReplay(QString path, QObject *parent) : Transport(parent), path_(std::move(path))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, &FileReplay::step);
}

FileReplay::~FileReplay() { close(); }

void FileReplay::open()
{
    file_ = new QFile(path_, this);
    if (!file_->open(QIODevice::ReadOnly)) {
        emit failed(Said([path = path_] { return tr("nie można otworzyć pliku %1").arg(path); }));
        return;
    }
    emit opened(LinkState::Replaying, Said([path = path_] { return tr("odtwarzanie pliku %1").arg(path); }));
    timer_.start(0);
}

void FileReplay::close()
{
    timer_.stop();
    if (file_) {
        file_->close();
        file_->deleteLater();
        file_ = nullptr;
    }
    buffer_.clear();
    buffer_.shrink_to_fit();
    start_ = 0;
}

void FileReplay::holdFor(int milliseconds) { holdMs_ = milliseconds; }

// The next piece of the file after what is still unread in the buffer;
// false at the end of the file.
bool FileReplay::readMore()
{
    buffer_.erase(0, start_);
    start_ = 0;
    const QByteArray more = file_->read(chunkBytes);
    if (more.isEmpty()) {
        atEnd_ = true;
        return false;
    }
    buffer_.append(more.constData(), static_cast<std::size_t>(more.size()));
    return true;
}

// Passes on up to linesPerStep lines (with their line ends), and pieces of
// an endless line, then lets the event loop turn; after a line that made
// the link ask for a pause, waits that long.
void FileReplay::step()
{
    qint64 read = 0;
    for (int lines = 0; lines < linesPerStep;) {
        const std::size_t end = buffer_.find_first_of("\r\n", start_);
        std::size_t next = end == std::string::npos ? std::string::npos : buffer_.find_first_not_of("\r\n", end);
        if (next == std::string::npos && !atEnd_) {
            // The line, or its line end, may go on in the next piece; a piece
            // too long to be a sentence goes on already, so that the buffer
            // stays small.
            if (buffer_.size() - start_ > longestPiece) {
                const std::size_t piece = end == std::string::npos ? buffer_.size() : end;
                const QByteArray bytes(buffer_.data() + start_, static_cast<qsizetype>(piece - start_));
                start_ = piece;
                emit received(bytes);
                if (!file_)
                    return;  // closed by whoever took the bytes
            }
            if (read >= chunkBytes) {
                timer_.start(0);
                return;
            }
            if (readMore())
                read += chunkBytes;
            continue;
        }
        if (next == std::string::npos)
            next = buffer_.size();
        if (next == start_) {  // nothing left: the end of the file
            close();
            emit ended();
            return;
        }
        const QByteArray line(buffer_.data() + start_, static_cast<qsizetype>(next - start_));
        start_ = next;
        ++lines;
        emit received(line);
        if (!file_)
            return;
        if (holdMs_ >= 0) {
            timer_.start(holdMs_);
            holdMs_ = -1;
            return;
        }
    }
    timer_.start(0);
}

} // namespace navigation
