/*
 * Draws a PNG contact sheet. The requested sounds are rendered on worker threads, and each render
 * becomes a 420×150 spectrogram tile of the summed channels, with log frequency upwards. The tiles
 * are laid out five to a row under their category/id labels. Painting starts only after all
 * threads have joined, so every tile is filled before it is drawn.
 */
#include "sheet.h"

#include "fft.h"
#include "library.h"

#include <QDebug>
#include <QImage>
#include <QPainter>

#include <algorithm>
#include <atomic>
#include <thread>

namespace tavrin::synth {

namespace {

constexpr int kTileWidth = 420, kTileHeight = 150, kLabel = 16, kColumns = 5;
constexpr int kWindow = 2048;
constexpr double kLowHz = 40, kHighHz = 18000;

// Dark blue through red to yellow-white, for -90 .. 0 dB.
QRgb heat(double db) {
    // Maps -90 dB to 0 and 0 dB to 1. Red rises over x from 0.15 to 0.65, and green over x from
    // 0.5 to 1.
    const double x = std::clamp((db + 90.0) / 90.0, 0.0, 1.0);
    const auto r = int(255 * std::clamp(x * 2.0 - 0.3, 0.0, 1.0));
    const auto g = int(255 * std::clamp(x * 2.0 - 1.0, 0.0, 1.0));
    const auto b =
        int(255 * std::clamp(0.4 + x - std::max(0.0, x * 3.0 - 2.0) * 1.4, 0.0, 1.0) * (1.0 - x * 0.5));
    return qRgb(r, g, b);
}

// The sound's spectrogram (both ears summed), log frequency upwards, time across.
QImage spectrogram(const Scene& scene) {
    QImage image(kTileWidth, kTileHeight, QImage::Format_RGB32);
    const auto frames = std::size_t(scene.frames());
    std::vector<std::complex<float>> buffer(kWindow);
    std::vector<double> hann(kWindow);
    for (int i = 0; i < kWindow; ++i)
        hann[std::size_t(i)] = 0.5 - 0.5 * std::cos(kTwoPi * i / kWindow);
    for (int x = 0; x < kTileWidth; ++x) {
        // Column x reads a window starting at frames·x/420 and wrapping past the end, so the last
        // columns see the loop's start.
        const std::size_t start = frames * std::size_t(x) / kTileWidth;
        for (std::size_t i = 0; i < kWindow; ++i) {
            const std::size_t at = (start + i) % frames;
            buffer[i] = float(hann[i] * 0.5 * (scene.left()[at] + scene.right()[at]));
        }
        fft(buffer);
        for (int y = 0; y < kTileHeight; ++y) {
            // The top row is 18000 Hz and the bottom row 40 Hz, spaced evenly in log frequency.
            const double f =
                kLowHz * std::pow(kHighHz / kLowHz, double(kTileHeight - 1 - y) / (kTileHeight - 1));
            // At 48000 Hz, 1000 Hz falls in bin int(42.7) = 42; the cap keeps the bin at or below
            // kWindow/2.
            const auto bin = std::min<std::size_t>(kWindow / 2, std::size_t(f * kWindow / scene.rate()));
            // A Hann window sums to N/2, so a sine of amplitude A peaks at A·N/4 and this power is
            // A²: amplitude 1 reads 0 dB. The 1e-12 floor keeps log10 finite.
            const double power = std::norm(buffer[bin]) / (kWindow * kWindow / 16.0);
            image.setPixel(x, y, heat(10.0 * std::log10(power + 1e-12)));
        }
    }
    return image;
}

} // namespace

bool writeContactSheet(const QString& path, const QStringList& ids, double seconds, int threads) {
    std::vector<const Sound*> sounds;
    if (ids.isEmpty()) {
        for (const Sound& sound : catalogue())
            sounds.push_back(&sound);
    }
    // Any unknown id fails the call before anything is rendered.
    for (const QString& id : ids) {
        const Sound* sound = findSound(id.toStdString());
        if (!sound) {
            qWarning().noquote() << "no sound" << id << "in the catalogue";
            return false;
        }
        sounds.push_back(sound);
    }
    std::vector<QImage> tiles(sounds.size());
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        // Each worker claims the next index from the shared counter, so each tile is rendered and
        // written by exactly one thread.
        for (std::size_t i = next++; i < sounds.size(); i = next++)
            tiles[i] = spectrogram(render(*sounds[i], seconds > 0 ? seconds : defaultSeconds(*sounds[i])));
    };
    std::vector<std::thread> pool;
    for (int t = 0; t < std::max(1, threads); ++t)
        pool.emplace_back(work);
    for (auto& thread : pool)
        thread.join();

    // Twelve sounds give 5 columns and 3 rows, so the sheet is 5 × 426 by 3 × 172 pixels. Each
    // cell is a 16-pixel label above its tile, with a 6-pixel gap.
    const int columns = std::min<int>(kColumns, int(sounds.size()));
    const int rows = (int(sounds.size()) + columns - 1) / columns;
    QImage sheet(columns * (kTileWidth + 6), rows * (kTileHeight + kLabel + 6), QImage::Format_RGB32);
    sheet.fill(Qt::black);
    QPainter painter(&sheet);
    painter.setPen(Qt::white);
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        const int x = int(i) % columns * (kTileWidth + 6), y = int(i) / columns * (kTileHeight + kLabel + 6);
        painter.drawText(
            QRect(x + 2, y, kTileWidth, kLabel), Qt::AlignLeft | Qt::AlignVCenter,
            QString::fromUtf8(sounds[i]->category.data(), qsizetype(sounds[i]->category.size())) + u'/' +
                QString::fromUtf8(sounds[i]->id.data(), qsizetype(sounds[i]->id.size())));
        painter.drawImage(x, y + kLabel, tiles[i]);
    }
    painter.end();
    if (!sheet.save(path)) {
        qWarning().noquote() << "cannot write" << path;
        return false;
    }
    return true;
}

} // namespace tavrin::synth
