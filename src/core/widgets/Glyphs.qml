pragma Singleton
import QtQuick

// The Tabler Icons glyphs the views name, by their icon names. Data (sounds, categories, presets,
// workspaces) carries its own code points; views use these. Keep the list in alphabetical order.
QtObject {
    readonly property int adjustments: 59907
    readonly property int adjustmentsHorizontal: 60472
    readonly property int alertCircle: 59909
    readonly property int arrowRight: 59935
    readonly property int arrowsShuffle: 61440
    readonly property int bookmark: 59962
    readonly property int bookmarkOff: 60653
    readonly property int check: 59998
    readonly property int chevronLeft: 60000
    readonly property int chevronRight: 60001
    readonly property int clock: 60016
    readonly property int clockHour4: 62233
    readonly property int currentLocation: 60655
    readonly property int deviceDesktop: 60041
    readonly property int download: 60054
    readonly property int dotsVertical: 60052
    readonly property int flame: 60460
    readonly property int headphones: 60093
    readonly property int heart: 60094
    readonly property int heartFilled: 63100
    readonly property int history: 60394
    readonly property int infoCircle: 60101
    readonly property int language: 60350
    readonly property int link: 60126
    readonly property int minus: 60146
    readonly property int moon: 60152
    readonly property int musicOff: 61798
    readonly property int musicPlus: 64482
    readonly property int pencil: 60164
    readonly property int playerPause: 60741
    readonly property int playerPlay: 60742
    readonly property int playlist: 61120
    readonly property int plus: 60171
    readonly property int refresh: 60179
    readonly property int search: 60188
    readonly property int searchOff: 61852
    readonly property int settings: 60192
    readonly property int sparkles: 63191
    readonly property int trash: 60225
    readonly property int upload: 60231
    readonly property int volume: 60241
    readonly property int volume2: 60239
    readonly property int volume3: 60240
    readonly property int volumeOff: 61891
    readonly property int waveSine: 60628
    readonly property int waveSquare: 60629
    readonly property int x: 60245
}
