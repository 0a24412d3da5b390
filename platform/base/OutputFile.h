#pragma once
// A file written whole or not at all. A regular file (or a new one) is written to a temporary
// file beside it that replaces the former file only on commit(), so a failure (a full disk, a
// write error, an exception on the way) leaves the former file as it was. A device or a pipe
// (/dev/stdout, a FIFO) is written in place: it cannot be replaced, only written to.
// Every write, the flush and the commit are checked; a failure throws Exception naming the
// file and the system's error.
#include <QFile>
#include <QSaveFile>
#include <QString>

#include <memory>

namespace base {

class OutputFile {
public:
    explicit OutputFile(const QString& path);
    ~OutputFile();  // without commit(): the temporary file goes away, the former file stays
    OutputFile(const OutputFile&) = delete;
    OutputFile& operator=(const OutputFile&) = delete;

    const QString& path() const noexcept { return path_; }
    // For writers that take a device (QPdfWriter); check() after they finish.
    QIODevice& device();
    void write(const QByteArray& bytes);
    // Pushes what is buffered to the file and throws if any write so far failed.
    void check();
    // check(), then puts the file in place of the former one.
    void commit();
    // A regular file replaced its former one on commit() (a device was written in place).
    bool replacesFile() const noexcept { return save_ != nullptr; }

private:
    [[noreturn]] void fail(const QString& why) const;

    QString path_;
    std::unique_ptr<QSaveFile> save_;
    std::unique_ptr<QFile> direct_;
};

}  // namespace base
