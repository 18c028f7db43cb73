// Writing a document where the user points it.
#include "atlas/OutputTarget.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QSaveFile>
#include <cerrno>
#include <cstring>

namespace lumora {

namespace {

// A name of one of the program's own open descriptors: the file behind it is
// the one the caller opened (a shell's redirection), written through.
bool NamesADescriptor(const QString& path) {
    return path == QLatin1String("/dev/stdout") || path == QLatin1String("/dev/stderr") ||
           path.startsWith(QLatin1String("/dev/fd/")) || path.startsWith(QLatin1String("/proc/self/fd/"));
}

// Writes all of `bytes` to the open descriptor `fd`; false with `error` set
// when a write fails.
bool WriteAll(int fd, const QByteArray& bytes, QString& error) {
    const char* data = bytes.constData();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, data, static_cast<size_t>(left));
        if (written < 0) {
            if (errno == EINTR) {
                continue;
            }
            error = QString::fromLocal8Bit(std::strerror(errno));
            return false;
        }
        data += written;
        left -= written;
    }
    return true;
}

bool WriteThrough(const QString& path, const QByteArray& bytes, QString& error) {
    // No O_CREAT, no O_TRUNC: the pipe or device is there and stays as it is.
    const int fd = ::open(QFile::encodeName(path).constData(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    const bool written = WriteAll(fd, bytes, error);
    if (::close(fd) != 0 && written) {
        error = QString::fromLocal8Bit(std::strerror(errno));
        return false;
    }
    return written;
}

bool Replace(const QString& path, const QByteArray& bytes, QString& error) {
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        error = file.errorString();
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        error = file.errorString();
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        error = file.errorString();
        return false;
    }
    return true;
}

}  // namespace

OutputKind OutputKindOf(const QString& path) {
    if (path == QStringView(kStandardOutputName)) {
        return OutputKind::kStandardOutput;
    }
    if (NamesADescriptor(path)) {
        return OutputKind::kWriteThrough;
    }
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) == 0 && !S_ISREG(status.st_mode) &&
        !S_ISDIR(status.st_mode)) {
        return OutputKind::kWriteThrough;
    }
    return OutputKind::kRegularFile;
}

QString OutputRefusal(const QString& path, bool force) {
    if (force || OutputKindOf(path) != OutputKind::kRegularFile) {
        return {};
    }
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        return {};
    }
    return QStringLiteral("%1 exists; use --force to overwrite it").arg(path);
}

bool WriteOutput(const QString& path, const QByteArray& bytes, QString& error) {
    switch (OutputKindOf(path)) {
        case OutputKind::kStandardOutput:
            return WriteAll(STDOUT_FILENO, bytes, error);
        case OutputKind::kWriteThrough:
            return WriteThrough(path, bytes, error);
        case OutputKind::kRegularFile:
            break;
    }
    return Replace(path, bytes, error);
}

QString OutputName(const QString& path) {
    return OutputKindOf(path) == OutputKind::kStandardOutput ? QStringLiteral("standard output") : path;
}

}  // namespace lumora
