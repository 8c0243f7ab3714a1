// A recorded log replayed line by line, for demonstrations and tests. It
// holds at most one piece of the file and one line in memory, and reads a
// bounded amount between two turns of the event loop, so that a file of any
// size, with or without line ends, neither blocks the windows nor fills the
// memory. The link paces it by the data's own time (holdFor()).
#pragma once

#include "navigation/transport.h"

#include <QTimer>

#include <string>

class QFile;

namespace navigation {

class FileReplay final : public Transport {
    Q_OBJECT
public:
    explicit FileReplay(QString path, QObject *parent = nullptr);
    ~FileReplay() override;

    void open() override;
    void close() override;
    bool replays() const override { return true; }
    void holdFor(int milliseconds) override;

    // What one turn of the event loop reads at most, and the longest piece
    // of a line passed on at once (a line without end goes in such pieces).
    static constexpr qint64 chunkBytes = 64 * 1024;
    static constexpr int linesPerStep = 500;
    static constexpr std::size_t longestPiece = 4096;

private:
    void step();
    bool readMore();

    QString path_;
    QFile *file_ = nullptr;
    std::string buffer_;
    std::size_t start_ = 0;  // buffer_ before it has been passed on
    bool atEnd_ = false;
    int holdMs_ = -1;
    QTimer timer_;
};

} // namespace navigation
