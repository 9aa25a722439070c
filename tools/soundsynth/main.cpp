// tavrin-soundsynth: renders the demo library's sounds from their models.
//
//   tavrin-soundsynth list                           category and id of every sound, one a line
//   tavrin-soundsynth render ID [SECONDS]            the loop as raw 32-bit float stereo at 44.1 kHz on
//   stdout tavrin-soundsynth sheet OUT.png [--seconds S] [--threads N] [ID...]   a contact sheet of
//   spectrograms

#include "library.h"
#include "sheet.h"

#include <QGuiApplication>

#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

using namespace tavrin::synth;

namespace {

// Exit status 2 marks a command line that could not be used, the same status renderOne gives for a
// bad length.
int usage() {
    std::cerr << "usage: tavrin-soundsynth list | render ID [SECONDS] | sheet OUT.png [--seconds S] "
                 "[--threads N] [ID...]\n";
    return 2;
}

int list() {
    for (const Sound& sound : catalogue())
        std::cout << sound.category << ' ' << sound.id << '\n';
    return 0;
}

// Looks the id up and takes the sound's default length unless a second argument gives one. It
// renders the sound and writes every frame to stdout, returning 1 for an unknown id, a short write
// or a failed flush.
int renderOne(const std::string& id, const char* secondsText) {
    const Sound* sound = findSound(id);
    if (!sound) {
        std::cerr << "tavrin-soundsynth: no sound '" << id << "' in the catalogue\n";
        return 1;
    }
    double seconds = defaultSeconds(*sound);
    if (secondsText) {
        try {
            seconds = std::stod(secondsText);
        } catch (const std::exception&) {
            // An unparsable length becomes 0, so the range check below rejects it with the same
            // message.
            seconds = 0;
        }
        // The range test is negated so that NaN, for which both comparisons are false, is refused
        // too.
        if (!(seconds >= 1.0 && seconds <= 600.0)) {
            std::cerr << "tavrin-soundsynth: a length of 1 to 600 seconds, not '" << secondsText << "'\n";
            return 2;
        }
    }
    const Scene scene = render(*sound, seconds);
    // Two floats a frame, left then right, in frame order.
    std::vector<float> interleaved(std::size_t(scene.frames()) * 2);
    for (std::size_t i = 0; i < std::size_t(scene.frames()); ++i) {
        interleaved[2 * i] = scene.left()[i];
        interleaved[2 * i + 1] = scene.right()[i];
    }
    const std::size_t written = std::fwrite(interleaved.data(), sizeof(float), interleaved.size(), stdout);
    return written == interleaved.size() && std::fflush(stdout) == 0 ? 0 : 1;
}

int sheet(int argc, char** argv) {
    // Set before QGuiApplication is built, since Qt chooses its platform plugin when the
    // application is constructed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    // Drops the program name and the word sheet: args[0] is the output path, and the rest are
    // options and ids.
    const QStringList args = app.arguments().mid(2);
    if (args.isEmpty())
        return usage();
    QStringList ids;
    double seconds = 0;
    int threads = 2;
    // Any argument that is not a recognised option followed by a value is taken as an id; that
    // includes a trailing --seconds or --threads. A malformed number reads as 0.
    for (qsizetype i = 1; i < args.size(); ++i) {
        if (args[i] == u"--seconds" && i + 1 < args.size())
            seconds = args[++i].toDouble();
        else if (args[i] == u"--threads" && i + 1 < args.size())
            threads = args[++i].toInt();
        else
            ids << args[i];
    }
    return writeContactSheet(args[0], ids, seconds, threads) ? 0 : 1;
}

} // namespace

// list takes no further arguments and render takes one or two; any other command or count prints
// usage and exits 2.
int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "list" && argc == 2)
        return list();
    if (command == "render" && (argc == 3 || argc == 4))
        return renderOne(argv[2], argc == 4 ? argv[3] : nullptr);
    if (command == "sheet")
        return sheet(argc, argv);
    return usage();
}
