#include "platform/base/OutputFile.h"

#include "platform/base/Exceptions.h"

#include <QFileInfo>

namespace base {

OutputFile::OutputFile(const QString& path) : path_(path) {
    const QFileInfo info(path);
    // Renaming over a device would put a regular file in its place (and can, for root).
    if (info.exists() && !info.isFile() && !info.isDir()) {
        direct_ = std::make_unique<QFile>(path);
        if (!direct_->open(QIODevice::WriteOnly)) fail(direct_->errorString());
        return;
    }
    save_ = std::make_unique<QSaveFile>(path);
    save_->setDirectWriteFallback(false);
    if (!save_->open(QIODevice::WriteOnly)) fail(save_->errorString());
}

OutputFile::~OutputFile() {
    if (save_ && save_->isOpen()) save_->cancelWriting();
}

QIODevice& OutputFile::device() {
    if (save_) return *save_;
    return *direct_;
}

void OutputFile::write(const QByteArray& bytes) {
    QFileDevice& f = save_ ? static_cast<QFileDevice&>(*save_) : *direct_;
    if (f.write(bytes) != bytes.size()) fail(f.errorString());
}

void OutputFile::check() {
    QFileDevice& f = save_ ? static_cast<QFileDevice&>(*save_) : *direct_;
    if (f.error() != QFileDevice::NoError) fail(f.errorString());
    if (!f.flush() || f.error() != QFileDevice::NoError) fail(f.errorString());
}

void OutputFile::commit() {
    check();
    if (save_) {
        if (!save_->commit()) fail(save_->errorString());
    } else {
        direct_->close();
        if (direct_->error() != QFileDevice::NoError) fail(direct_->errorString());
    }
}

void OutputFile::fail(const QString& why) const {
    throw Exception(QStringLiteral("Não foi possível gravar %1: %2").arg(path_, why));
}

}  // namespace base
