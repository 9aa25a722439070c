// tavrin-tool: small developer and support commands around the app's own code.

#include "commands.h"

#include <QCoreApplication>
#include <QTextStream>

#include <array>

namespace {

struct Entry {
    const char16_t* name;
    const char16_t* usage;
    tavrin::tool::Command run;
};

// Each command lives in its own file; list it here to make it available.
const std::array kCommands{
    Entry{u"demux", u"demux IN.ts OUT.aac                  extract the AAC stream of a transport stream",
          &tavrin::tool::demuxCommand},
    Entry{u"fetch", u"fetch BASE_URL CATEGORY_ID SOUND_ID  download one sound as the app does",
          &tavrin::tool::fetchCommand},
    Entry{u"render",
          u"render --seconds S --out OUT.wav PATH:VOLUME:PAN:DISTANCE...  mix looping layers to a WAV",
          &tavrin::tool::renderCommand},
};

int usage() {
    QTextStream err(stderr);
    err << "usage: tavrin-tool COMMAND ARGS...\n";
    for (const Entry& command : kCommands)
        err << "  " << QStringView(command.usage) << '\n';
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    QStringList arguments = QCoreApplication::arguments().mid(1);
    if (arguments.isEmpty())
        return usage();
    const QString name = arguments.takeFirst();
    for (const Entry& command : kCommands) {
        if (name == QStringView(command.name))
            return command.run(arguments);
    }
    return usage();
}
