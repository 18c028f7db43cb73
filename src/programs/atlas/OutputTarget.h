// Where lumora-atlas writes a document: standard output ("-"), a pipe or a
// device written through, or a regular file replaced whole.
#pragma once

#include <QByteArray>
#include <QString>

namespace lumora {

// The output name that stands for standard output.
inline constexpr char16_t kStandardOutputName[] = u"-";

enum class OutputKind {
    kStandardOutput,  // "-"
    kWriteThrough,    // an existing pipe, socket or device, or a name of one of the program's
                      // open descriptors (/dev/stdout, /dev/fd/N): opened and written, never replaced
    kRegularFile,     // a regular file, a new name or anything else: replaced whole or not at all
};

OutputKind OutputKindOf(const QString& path);

// Why `path` may not be written: an existing regular file (or folder) without
// `force`; empty when it may.
QString OutputRefusal(const QString& path, bool force);

// Writes `bytes` to `path` as its kind asks. A regular file is written beside
// the target and renamed over it, so that a failure leaves the old file, or
// none, in place. Returns false with `error` set when the bytes could not all
// be written.
bool WriteOutput(const QString& path, const QByteArray& bytes, QString& error);

// How the messages name the output: "standard output" or the path.
QString OutputName(const QString& path);

}  // namespace lumora
