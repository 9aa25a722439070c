/*
 * Keeps a fixed table of sound ids and SVG bodies and builds whole SVG documents from it on
 * request. getSvg searches the table by id and wraps the matching body in one shared opening tag
 * and a closing tag; ids lists the table's ids. Both read the same constexpr array, so a drawing
 * is added or removed by editing one entry there and the array's size.
 */
#include "core/widgets/sound_svg_registry.h"

#include <array>

namespace tavrin {
namespace {

// Both members point at static UTF-16 literals, so the table needs no construction at startup and
// views made from them stay valid for the whole run.
struct Drawing {
    const char16_t* id;
    const char16_t* body;
};

// The 15 is the number of entries and changes with each one added or removed. A body holds only
// shapes, written as raw strings so their quotes need no escaping; stroke, caps, joins and fill
// all come from kOpening, which is why every drawing shares the same line style.
constexpr std::array<Drawing, 15>
    kDrawings{
        {
            {u"beehive",
             uR"(<path d="M4 20h16"/><path d="M6 16.5h12M7 13h10M8.5 9.5h7"/><path d="M5.5 20c-.8-6 1.6-13 6.5-13s7.3 7 6.5 13"/><path d="M10.5 20v-2a1.5 1.5 0 0 1 3 0v2"/><circle cx="19" cy="4.5" r="1.5"/>)"},
            {u"birds",
             uR"(<path d="M2 8.5c1.8-1.6 3.6-1.6 5 .5c1.4-2.1 3.2-2.1 5-.5"/><path d="M11 14.5c1.8-1.6 3.6-1.6 5 .5c1.4-2.1 3.2-2.1 5-.5"/><path d="M5 18c1.2-1 2.4-1 3.4.4c1-1.4 2.2-1.4 3.4-.4"/>)"},
            {u"chickens",
             uR"(<path d="M8 6.5a2.5 2.5 0 0 1 5 0v3.5c2.5 0 4.5-1.5 5.5-3.5c1.5 2 1.5 5.5 0 7.5a6 6 0 0 1-11.5-2.5v-2.5l-2.5-1l2.5-1z"/><path d="M9 4.5l1-1.5l1 1.5"/><path d="M10.5 17.5v3M14 17.5v3M9 20.5h3M12.5 20.5h3"/><circle cx="10" cy="7" r=".5"/>)"},
            {u"cows",
             uR"(<path d="M7 7l-3-2.5M17 7l3-2.5"/><path d="M6 9h12v3.5a6 6 0 0 1-12 0z"/><rect x="8" y="13.5" width="8" height="6" rx="3"/><path d="M10.5 16.5v.1M13.5 16.5v.1"/><path d="M9 11v.1M15 11v.1"/>)"},
            {u"crickets",
             uR"(<path d="M4 14c2-3 6-4.5 10-4l5 1.5c1.5.5 1.5 2.5 0 3l-5 1.5c-4 .5-8-.5-10-2z"/><path d="M8 14.5l-2.5 5M12 15l3 5M15 10.5l2.5-4.5"/><path d="M19 12.5c1.2-2 2-5 1.5-9M18 11.5c-.5-3-2-6-4.5-8"/>)"},
            {u"crows",
             uR"(<path d="M3 12.5l4-1.5c1-3.5 3-5 6-5c2.5 0 4 1.5 4.5 3.5l3.5 1.5l-3.5 1c-.5 3-3 5.5-7 5.5h-3.5l-4 2l2-4.5z"/><path d="M10 16.5l-1 4M13 16.5l.5 4"/><circle cx="14.5" cy="9.5" r=".5"/>)"},
            {u"frog",
             uR"(<circle cx="8" cy="7" r="2.5"/><circle cx="16" cy="7" r="2.5"/><path d="M5.5 8.5c-2 2-2.5 5-1.5 7.5c1.5 3 4.5 4 8 4s6.5-1 8-4c1-2.5.5-5.5-1.5-7.5"/><path d="M9 14c2 1.5 4 1.5 6 0"/><path d="M8 7v.1M16 7v.1"/>)"},
            {u"owl",
             uR"(<path d="M6 4.5l2.5 2h7l2.5-2v8.5a6 6 0 0 1-12 0z"/><circle cx="9.5" cy="10.5" r="2"/><circle cx="14.5" cy="10.5" r="2"/><path d="M11.5 13.5l.5 1l.5-1"/><path d="M9 20.5l1-1.5M15 20.5l-1-1.5"/>)"},
            {u"seagulls",
             uR"(<path d="M2.5 10c2.5-3 5-3.5 7.5-1c.8.8 1.4 1.8 2 3c.6-1.2 1.2-2.2 2-3c2.5-2.5 5-2 7.5 1"/><path d="M7 17c1.5-1.5 3-1.5 4 0c1-1.5 2.5-1.5 4 0"/><path d="M3 21c3-1 6-1 9 0s6 1 9 0"/>)"},
            {u"sheep",
             uR"(<path d="M7 8.5a2.5 2.5 0 0 1 4-2a2.5 2.5 0 0 1 4 .5a2.5 2.5 0 0 1 3 3.5a2.5 2.5 0 0 1-1 4.5a2.5 2.5 0 0 1-4 1a2.5 2.5 0 0 1-4-.5a2.5 2.5 0 0 1-3-3a2.5 2.5 0 0 1 1-4z"/><path d="M9 16.5v4M15 16.5v4"/><rect x="3" y="8" width="4" height="5" rx="2"/>)"},
            {u"whale",
             uR"(<path d="M3 13c0 3.5 3 6 8 6h4c3.5 0 6-2.5 6-6c0-1.5-1.5-2-2.5-1s-2 1-3.5 1h-9.5c-1.5 0-2.5-1-2.5 0z"/><path d="M19 11c0-2 .5-3.5 2-4.5c-1.5 0-2.5.5-3 1.5c-.5-1-1.5-1.5-3-1.5c1.5 1 2 2.5 2 4.5"/><path d="M7 16.5v.1"/><path d="M8 5c0-1 1-2 2-2M10 8c0-2 1.5-3 3-3"/>)"},
            {u"wolf",
             uR"(<path d="M5 3l3 5h8l3-5v7l-2 4l-5 7l-5-7l-2-4z"/><path d="M9.5 12v.1M14.5 12v.1"/><path d="M10.5 16.5h3l-1.5 1.5z"/><path d="M8 8l1.5 2M16 8l-1.5 2"/>)"},
            {u"woodpecker", uR"(<path d="M19 3v18"/><path d="M16 21v-9.5c0-3-2-5.5-5-5.5c-2.5 0-4 1.5-4.5 3.5l-4 1.5l4 .5c.5 2 1.5 3.5 3 4.5l-1 5"/><path d="M10 4.5c1-1 2.5-1.5 4-1"/><circle cx="10.5" cy="9" r=".5"/>)"},
            {u"river",
             uR"(<path d="M3 6c2-1.5 4-1.5 6 0s4 1.5 6 0s4-1.5 6 0"/><path d="M3 12c2-1.5 4-1.5 6 0s4 1.5 6 0s4-1.5 6 0"/><path d="M3 18c2-1.5 4-1.5 6 0s4 1.5 6 0s4-1.5 6 0"/>)"},
            {u"bubbles",
             uR"(<circle cx="9" cy="15" r="5"/><circle cx="17" cy="8" r="3"/><circle cx="17.5" cy="17.5" r="1.5"/><circle cx="9.5" cy="4.5" r="1.5"/><path d="M6.5 14a2.5 2.5 0 0 1 2.5-2.5"/>)"},
        }};

// currentColor is never given a value here; renderSoundDrawing's SourceIn pass replaces the colour
// of every drawn pixel and keeps only its coverage, so whatever stroke colour results is
// overwritten.
constexpr char16_t kOpening[] =
    uR"(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 24 24" fill="none" stroke="currentColor" stroke-width="2" stroke-linecap="round" stroke-linejoin="round">)";

} // namespace

// A linear search over 15 entries, comparing whole ids with case; an empty or unknown id gives
// nullopt. Each hit builds a new QString.
std::optional<QString> SoundSvgRegistry::getSvg(const QString& id) {
    for (const Drawing& drawing : kDrawings) {
        if (id == QStringView(drawing.id))
            return QStringView(kOpening) + QStringView(drawing.body) + u"</svg>";
    }
    return std::nullopt;
}

// Each id is copied into a QString, in the table's order.
QStringList SoundSvgRegistry::ids() {
    QStringList ids;
    for (const Drawing& drawing : kDrawings)
        ids.append(QString::fromUtf16(drawing.id));
    return ids;
}

} // namespace tavrin
