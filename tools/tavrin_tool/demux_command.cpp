/*
 * Reads a whole transport stream file, passes its bytes to TsDemuxer in one call, writes the
 * extracted AAC bytes to the output file, then reports the audio PID and byte count. Exit code 2
 * means bad usage, and 1 means a read, write or extraction failure.
 */
#include "commands.h"

#include "core/hls/ts_demuxer.h"

#include <QFile>
#include <QTextStream>

namespace tavrin::tool {

// Writes exactly what the app's demultiplexer extracts, so a publisher can compare it with other tools.
int demuxCommand(const QStringList& arguments) {
    QTextStream out(stdout);
    QTextStream err(stderr);
    if (arguments.size() != 2) {
        err << "usage: tavrin-tool demux IN.ts OUT.aac\n";
        return 2;
    }
    QFile input(arguments.at(0));
    if (!input.open(QIODevice::ReadOnly)) {
        err << "cannot read " << input.fileName() << ": " << input.errorString() << '\n';
        return 1;
    }
    TsDemuxer demuxer;
    const QByteArray aac = demuxer.extractElementaryAac(input.readAll());

    QFile output(arguments.at(1));
    // A short write fails the command just as an open error does.
    if (!output.open(QIODevice::WriteOnly) || output.write(aac) != aac.size()) {
        err << "cannot write " << output.fileName() << ": " << output.errorString() << '\n';
        return 1;
    }
    // These lines print even when the demuxer reports an error below, and the output file has
    // already been written by then.
    out << "audio PID: " << demuxer.audioPid() << " (0x" << QString::number(demuxer.audioPid(), 16) << ")\n";
    out << "bytes: " << aac.size() << Qt::endl;
    if (!demuxer.errorString().isEmpty()) {
        err << "extraction abandoned: " << demuxer.errorString() << '\n';
        return 1;
    }
    return 0;
}

} // namespace tavrin::tool
