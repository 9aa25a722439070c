<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>ActiveTimerBanner</name>
    <message>
        <source>Clear Timer</source>
        <translation>Hapus Pengatur Waktu</translation>
    </message>
</context>
<context>
    <name>ClearMixPrompt</name>
    <message>
        <source>Clear Active Mix</source>
        <translation>Hapus Campuran Aktif</translation>
    </message>
    <message>
        <source> layers currently playing</source>
        <translation> lapisan saat ini berputar</translation>
    </message>
    <message>
        <source>Are you sure you want to stop and deactivate all active sound layers? Your current mix will be reset.</source>
        <translation>Apakah Anda yakin ingin menghentikan dan menonaktifkan semua lapisan suara aktif? Campuran Anda saat ini akan diatur ulang.</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Hapus Semua</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
</context>
<context>
    <name>DesktopActiveMixPanel</name>
    <message>
        <source>Export as audio…</source>
        <translation>Ekspor sebagai audio…</translation>
    </message>
    <message>
        <source>Copy mix link</source>
        <translation>Salin tautan campuran</translation>
    </message>
    <message>
        <source>Active Mix</source>
        <translation>Campuran Aktif</translation>
    </message>
    <message>
        <source> layers running</source>
        <translation> lapisan aktif</translation>
    </message>
    <message>
        <source>Save mix as playlist</source>
        <translation>Simpan campuran sebagai playlist</translation>
    </message>
    <message>
        <source>Clear all active sounds</source>
        <translation>Hapus semua suara aktif</translation>
    </message>
    <message>
        <source>No sounds playing</source>
        <translation>Tidak ada suara berputar</translation>
    </message>
    <message>
        <source>Activate sounds from atmosphere or select a preset</source>
        <translation>Aktifkan suara dari atmosfer atau pilih preset</translation>
    </message>
</context>
<context>
    <name>DesktopSidebar</name>
    <message>
        <source>Spatial Sound Sanctuary</source>
        <translation>Suaka Suara Spasial</translation>
    </message>
    <message>
        <source>WORKSPACES</source>
        <translation>RUANG KERJA</translation>
    </message>
    <message>
        <source>PRESETS</source>
        <translation>PRESET</translation>
    </message>
    <message>
        <source> layers</source>
        <translation> lapisan</translation>
    </message>
</context>
<context>
    <name>MasterBusPanel</name>
    <message>
        <source>Master Bus</source>
        <translation>Bus Utama</translation>
    </message>
    <message>
        <source>Main output gain &amp; headroom</source>
        <translation>Gain output utama &amp; headroom</translation>
    </message>
</context>
<context>
    <name>NodeInspector</name>
    <message>
        <source>Muted</source>
        <translation>Tersenyap</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Tengah</translation>
    </message>
    <message>
        <source> • Distance: </source>
        <translation> • Jarak: </translation>
    </message>
    <message>
        <source>Unmute sound</source>
        <translation>Nyalakan suara</translation>
    </message>
    <message>
        <source>Mute sound</source>
        <translation>Senyapkan suara</translation>
    </message>
    <message>
        <source>Remove from Orbit</source>
        <translation>Hapus dari Orbit</translation>
    </message>
</context>
<context>
    <name>SidebarFooter</name>
    <message>
        <source>Pause</source>
        <translation>Jeda</translation>
    </message>
    <message>
        <source>Play</source>
        <translation>Putar</translation>
    </message>
    <message>
        <source> Playing</source>
        <translation> Berputar</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>JEDA</translation>
    </message>
    <message>
        <source>Master Muted</source>
        <translation>Master Disenyapkan</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Tersenyap</translation>
    </message>
    <message>
        <source>Mute</source>
        <translation>Senyap</translation>
    </message>
    <message>
        <source>Unmute sound</source>
        <translation>Nyalakan suara</translation>
    </message>
    <message>
        <source>Mute all sounds</source>
        <translation>Senyapkan semua suara</translation>
    </message>
    <message>
        <source>No sound device — retrying</source>
        <translation>Tidak ada perangkat suara — mencoba lagi</translation>
    </message>
</context>
<context>
    <name>SidebarTimerCard</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Pengatur Waktu Tidur</translation>
    </message>
    <message>
        <source>Off (Tap to set)</source>
        <translation>Mati (Ketuk untuk atur)</translation>
    </message>
    <message>
        <source>Clear timer</source>
        <translation>Hapus pengatur waktu</translation>
    </message>
    <message>
        <source>remaining</source>
        <translation>tersisa</translation>
    </message>
</context>
<context>
    <name>SoundCategory</name>
    <message>
        <source>My Sounds</source>
        <translation>Suara Saya</translation>
    </message>
    <message>
        <source>Animals &amp; Wildlife</source>
        <translation>Satwa &amp; Margasatwa</translation>
    </message>
    <message>
        <source>Animals</source>
        <translation>Hewan</translation>
    </message>
    <message>
        <source>Nature &amp; Elements</source>
        <translation>Alam &amp; Elemen</translation>
    </message>
    <message>
        <source>Nature</source>
        <translation>Alam</translation>
    </message>
    <message>
        <source>Rain &amp; Thunder</source>
        <translation>Hujan &amp; Petir</translation>
    </message>
    <message>
        <source>Rain</source>
        <translation>Hujan</translation>
    </message>
    <message>
        <source>Places &amp; Ambience</source>
        <translation>Tempat &amp; Ambien</translation>
    </message>
    <message>
        <source>Places</source>
        <translation>Tempat</translation>
    </message>
    <message>
        <source>Travel &amp; Transport</source>
        <translation>Perjalanan &amp; Transportasi</translation>
    </message>
    <message>
        <source>Transport</source>
        <translation>Transportasi</translation>
    </message>
    <message>
        <source>Urban &amp; City</source>
        <translation>Perkotaan &amp; Kota</translation>
    </message>
    <message>
        <source>Urban</source>
        <translation>Perkotaan</translation>
    </message>
    <message>
        <source>Things &amp; ASMR</source>
        <translation>Benda &amp; ASMR</translation>
    </message>
    <message>
        <source>Things</source>
        <translation>Benda</translation>
    </message>
    <message>
        <source>Noise Blockers</source>
        <translation>Peredam Derau</translation>
    </message>
    <message>
        <source>Noise</source>
        <translation>Derau</translation>
    </message>
    <message>
        <source>Brainwaves &amp; Binaural</source>
        <translation>Gelombang Otak &amp; Binaural</translation>
    </message>
    <message>
        <source>Binaural</source>
        <translation>Binaural</translation>
    </message>
</context>
<context>
    <name>PresetItem</name>
    <message>
        <source>Rainy Cabin</source>
        <translation>Kabin Hujan</translation>
    </message>
    <message>
        <source>Campfire + Rain on Window + Birds</source>
        <translation>Api Unggun + Hujan di Jendela + Burung</translation>
    </message>
    <message>
        <source>Zen Sanctuary</source>
        <translation>Suaka Zen</translation>
    </message>
    <message>
        <source>Alpha Beats + Deep Brown Noise</source>
        <translation>Gelombang Alpha + Derau Cokelat Dalam</translation>
    </message>
    <message>
        <source>Mountain Storm</source>
        <translation>Badai Gunung</translation>
    </message>
    <message>
        <source>Wind + Distant Thunder + Rain</source>
        <translation>Angin + Gemuruh Petir + Hujan</translation>
    </message>
    <message>
        <source>Midnight Cafe</source>
        <translation>Kafe Tengah Malam</translation>
    </message>
    <message>
        <source>Cafe + Rain on Window + Keyboard</source>
        <translation>Kafe + Hujan di Jendela + Keyboard</translation>
    </message>
    <message>
        <source>Ocean Drift</source>
        <translation>Hanyut di Samudra</translation>
    </message>
    <message>
        <source>Ocean Waves + Wind + Seagulls</source>
        <translation>Ombak Laut + Angin + Burung Camar</translation>
    </message>
    <message>
        <source>Quiet Library</source>
        <translation>Perpustakaan Hening</translation>
    </message>
    <message>
        <source>Library + Clock + Pink Noise</source>
        <translation>Perpustakaan + Jam Dinding + Derau Pink</translation>
    </message>
</context>
<context>
    <name>PresetCategory</name>
    <message>
        <source>All Presets</source>
        <translation>Semua Preset</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Tidur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Studying</source>
        <translation>Belajar</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relaksasi</translation>
    </message>
    <message>
        <source>Reflection</source>
        <translation>Refleksi</translation>
    </message>
    <message>
        <source>My Mixes</source>
        <translation>Campuran Saya</translation>
    </message>
</context>
<context>
    <name>SpatialOrbitCanvas</name>
    <message>
        <source>2D Spatial Orbit Stage</source>
        <translation>Panggung Orbit Spasial 2D</translation>
    </message>
    <message>
        <source>Drag nodes to adjust binaural distance &amp; pan</source>
        <translation>Tarik titik node untuk mengatur jarak binaural &amp; pan</translation>
    </message>
    <message>
        <source> active</source>
        <translation> aktif</translation>
    </message>
    <message>
        <source>No active sounds in orbit</source>
        <translation>Tidak ada suara aktif di orbit</translation>
    </message>
    <message>
        <source>Activate any ambient sound to position it on the spatial stage</source>
        <translation>Aktifkan suara ambien untuk memposisikannya di panggung spasial</translation>
    </message>
</context>
<context>
    <name>StageMode</name>
    <message>
        <source>Atmosphere</source>
        <translation>Atmosfer</translation>
    </message>
    <message>
        <source>Atmospheric soundscapes, nature elements, and preset environments</source>
        <translation>Lanskap suara atmosferik, elemen alam, dan lingkungan preset</translation>
    </message>
    <message>
        <source>Presets &amp; Mixes</source>
        <translation>Preset &amp; Campuran</translation>
    </message>
    <message>
        <source>Presets</source>
        <translation>Preset</translation>
    </message>
    <message>
        <source>Curated ambient presets and personalized user soundscape mixes</source>
        <translation>Preset ambien pilihan dan campuran suara kustom pengguna</translation>
    </message>
    <message>
        <source>Spatial 2D</source>
        <translation>Spasial 2D</translation>
    </message>
    <message>
        <source>Spatial</source>
        <translation>Spasial</translation>
    </message>
    <message>
        <source>Interactive 2D spatial acoustic orbit canvas with real-time panning</source>
        <translation>Kanvas orbit akustik spasial 2D interaktif dengan panning real-time</translation>
    </message>
    <message>
        <source>Mixer</source>
        <translation>Mixer</translation>
    </message>
    <message>
        <source>Multi-track studio mixing console with gain, mute, and solo controls</source>
        <translation>Konsol mixing multi-track studio dengan kontrol gain, mute, dan solo</translation>
    </message>
    <message>
        <source>Zen Sanctuary</source>
        <translation>Suaka Zen</translation>
    </message>
    <message>
        <source>Sanctuary</source>
        <translation>Suaka</translation>
    </message>
    <message>
        <source>Guided parasympathetic breathing pacing with harmonic resonance</source>
        <translation>Panduan ritme pernapasan parasimpatis dengan resonansi harmonik</translation>
    </message>
</context>
<context>
    <name>StatusPill</name>
    <message>
        <source> LAYERS ACTIVE</source>
        <translation> LAPISAN AKTIF</translation>
    </message>
    <message>
        <source>PAUSED</source>
        <translation>JEDA</translation>
    </message>
    <message>
        <source>No sound device — retrying</source>
        <translation>Tidak ada perangkat suara — mencoba lagi</translation>
    </message>
</context>
<context>
    <name>HeaderButtons</name>
    <message>
        <source>Randomize Soundscape</source>
        <translation>Acak Komposisi Suara</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
</context>
<context>
    <name>MobileTopHeader</name>
    <message>
        <source>Spatial Sound Sanctuary</source>
        <translation>Suaka Suara Spasial</translation>
    </message>
</context>
<context>
    <name>PlaylistCard</name>
    <message>
        <source>Export as audio…</source>
        <translation>Ekspor sebagai audio…</translation>
    </message>
    <message>
        <source>Copy mix link</source>
        <translation>Salin tautan campuran</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AKTIF</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>%1 layers</source>
        <translation>%1 lapisan</translation>
    </message>
</context>
<context>
    <name>PlaylistsHeader</name>
    <message>
        <source>Atmospheric Presets &amp; Playlists</source>
        <translation>Preset Atmosferik &amp; Playlist</translation>
    </message>
    <message>
        <source>Atmospheric Presets</source>
        <translation>Preset Atmosferik</translation>
    </message>
    <message>
        <source>Hand-crafted soundscapes for focus, deep sleep, studying, and mindful calm</source>
        <translation>Lanskap suara pilihan untuk fokus, tidur nyenyak, belajar, dan ketenangan</translation>
    </message>
    <message>
        <source>Curated soundscapes for rest &amp; focus</source>
        <translation>Lanskap suara pilihan untuk istirahat &amp; fokus</translation>
    </message>
    <message>
        <source>Save Current Mix</source>
        <translation>Simpan Campuran</translation>
    </message>
    <message>
        <source>Save Mix</source>
        <translation>Simpan Campuran</translation>
    </message>
    <message>
        <source>Search presets...</source>
        <translation>Cari preset...</translation>
    </message>
    <message>
        <source>Search presets &amp; mixes...</source>
        <translation>Cari preset &amp; campuran...</translation>
    </message>
</context>
<context>
    <name>PlaylistsPage</name>
    <message>
        <source>Delete &quot;%1&quot;?</source>
        <translation>Hapus &quot;%1&quot;?</translation>
    </message>
    <message>
        <source>Saved playlist mix</source>
        <translation>Playlist mix tersimpan</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this custom mix from your library? This action cannot be undone.</source>
        <translation>Apakah Anda yakin ingin menghapus campuran kustom ini dari perpustakaan Anda? Tindakan ini tidak dapat dibatalkan.</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>No Saved Mixes Yet</source>
        <translation>Belum Ada Campuran Tersimpan</translation>
    </message>
    <message>
        <source>No Presets Found</source>
        <translation>Tidak Ada Preset Ditemukan</translation>
    </message>
    <message>
        <source>Combine sound elements in the Atmosphere or Mixer, then tap &quot;Save Mix&quot; to create your personalized sanctuary.</source>
        <translation>Gabungkan elemen suara di Atmosfer atau Mixer, lalu ketuk &quot;Simpan Campuran&quot; untuk membuat suaka personal Anda.</translation>
    </message>
    <message>
        <source>Try searching with different keywords or choosing another category.</source>
        <translation>Coba cari dengan kata kunci berbeda atau pilih kategori lain.</translation>
    </message>
</context>
<context>
    <name>SaveMixForm</name>
    <message>
        <source>My Sound Sanctuary</source>
        <translation>Suaka Suara Saya</translation>
    </message>
    <message>
        <source>Save Current Mix</source>
        <translation>Simpan Campuran Saat Ini</translation>
    </message>
    <message>
        <source>%1 active sound elements</source>
        <translation>%1 elemen suara aktif</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>ACTIVE LAYERS</source>
        <translation>LAPISAN AKTIF</translation>
    </message>
    <message>
        <source>MIX NAME</source>
        <translation>NAMA CAMPURAN</translation>
    </message>
    <message>
        <source>e.g. Rainy Midnight Study</source>
        <translation>contoh: Belajar Malam Hujan</translation>
    </message>
    <message>
        <source>SUBTITLE (OPTIONAL)</source>
        <translation>SUBJUDUL (OPSIONAL)</translation>
    </message>
    <message>
        <source>e.g. Deep sleep combination with soft campfire</source>
        <translation>contoh: Kombinasi tidur nyenyak dengan api unggun lembut</translation>
    </message>
    <message>
        <source>CHOOSE ICON</source>
        <translation>PILIH IKON</translation>
    </message>
    <message>
        <source>Icon %1</source>
        <translation>Ikon %1</translation>
    </message>
    <message>
        <source>The mix could not be saved: the file could not be written. Try again.</source>
        <translation>Campuran tidak dapat disimpan: berkas tidak dapat ditulis. Coba lagi.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Saving...</source>
        <translation>Menyimpan...</translation>
    </message>
    <message>
        <source>Save Playlist</source>
        <translation>Simpan Playlist</translation>
    </message>
    <message>
        <source>No sounds are currently playing. Activate sound elements before saving a mix.</source>
        <translation>Tidak ada suara yang sedang diputar. Aktifkan elemen suara sebelum menyimpan campuran.</translation>
    </message>
    <message>
        <source>Got it</source>
        <translation>Mengerti</translation>
    </message>
</context>
<context>
    <name>SettingsModal</name>
    <message>
        <source>Close settings</source>
        <translation>Tutup pengaturan</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Pengaturan</translation>
    </message>
    <message>
        <source>Choose your preferred application language</source>
        <translation>Pilih bahasa tampilan aplikasi yang Anda inginkan</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Bahasa</translation>
    </message>
    <message>
        <source>System Default</source>
        <translation>Default Sistem</translation>
    </message>
    <message>
        <source>Follow device operating system language</source>
        <translation>Mengikuti pengaturan bahasa sistem operasi perangkat</translation>
    </message>
    <message>
        <source>Start-up</source>
        <translation>Saat Dibuka</translation>
    </message>
    <message>
        <source>Pick up where you left off</source>
        <translation>Lanjutkan dari terakhir kali</translation>
    </message>
    <message>
        <source>The last mix comes back paused when Tavrin starts</source>
        <translation>Campuran terakhir kembali dalam keadaan jeda saat Tavrin dibuka</translation>
    </message>
    <message>
        <source>Sound</source>
        <translation>Suara</translation>
    </message>
    <message>
        <source>Natural variation</source>
        <translation>Variasi alami</translation>
    </message>
    <message>
        <source>Loops never play back the same way twice</source>
        <translation>Putaran suara tidak pernah terdengar sama dua kali</translation>
    </message>
    <message>
        <source>Drift</source>
        <translation>Ayunan volume</translation>
    </message>
    <message>
        <source>Each sound&apos;s level wanders gently around where you set it</source>
        <translation>Volume tiap suara bergeser pelan di sekitar tingkat yang Anda atur</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versi</translation>
    </message>
    <message>
        <source>Spatial Sound Sanctuary</source>
        <translation>Suaka Suara Spasial</translation>
    </message>
</context>
<context>
    <name>AtmospherePage</name>
    <message>
        <source>Add your own sound</source>
        <translation>Tambahkan suara Anda sendiri</translation>
    </message>
    <message>
        <source> items</source>
        <translation> item</translation>
    </message>
    <message>
        <source>All Sound Elements</source>
        <translation>Semua Elemen Suara</translation>
    </message>
    <message>
        <source>Sound Elements</source>
        <translation>Elemen Suara</translation>
    </message>
</context>
<context>
    <name>BiomeTile</name>
    <message>
        <source>Options for %1</source>
        <translation>Opsi untuk %1</translation>
    </message>
    <message>
        <source>Couldn&apos;t load</source>
        <translation>Gagal dimuat</translation>
    </message>
    <message>
        <source>Muted</source>
        <translation>Tersenyap</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Coba lagi</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Coba lagi %1</translation>
    </message>
    <message>
        <source>Tap to activate</source>
        <translation>Ketuk untuk aktifkan</translation>
    </message>
    <message>
        <source>comes and goes</source>
        <translation>datang dan pergi</translation>
    </message>
</context>
<context>
    <name>FrequencyRow</name>
    <message>
        <source>How often %1 comes back</source>
        <translation>Seberapa sering %1 kembali</translation>
    </message>
    <message>
        <source>Often</source>
        <translation>Sering</translation>
    </message>
    <message>
        <source>Rarely</source>
        <translation>Jarang</translation>
    </message>
    <message>
        <source>Sometimes</source>
        <translation>Kadang-kadang</translation>
    </message>
</context>
<context>
    <name>PresenceButton</name>
    <message>
        <source>Always: %1 plays throughout. Press for Sometimes</source>
        <translation>Selalu: %1 diputar terus. Tekan untuk Kadang-kadang</translation>
    </message>
    <message>
        <source>Sometimes: %1 comes and goes. Press for Always</source>
        <translation>Kadang-kadang: %1 datang dan pergi. Tekan untuk Selalu</translation>
    </message>
    <message>
        <source>Sometimes: %1</source>
        <translation>Kadang-kadang: %1</translation>
    </message>
</context>
<context>
    <name>LayerCard</name>
    <message>
        <source>Couldn&apos;t load</source>
        <translation>Gagal dimuat</translation>
    </message>
    <message>
        <source>Retry %1</source>
        <translation>Coba lagi %1</translation>
    </message>
</context>
<context>
    <name>CategoryFilterChips</name>
    <message>
        <source>All</source>
        <translation>Semua</translation>
    </message>
</context>
<context>
    <name>StudioMixerModal</name>
    <message>
        <source>Export as audio…</source>
        <translation>Ekspor sebagai audio…</translation>
    </message>
    <message>
        <source>Active Channels (</source>
        <translation>Saluran Aktif (</translation>
    </message>
    <message>
        <source>Reset Mix</source>
        <translation>Atur Ulang Campuran</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>No sound channels active</source>
        <translation>Tidak ada saluran suara aktif</translation>
    </message>
    <message>
        <source>Enable sounds from the biomes grid to mix them here.</source>
        <translation>Aktifkan suara dari grid elemen suara untuk mencampurnya di sini.</translation>
    </message>
</context>
<context>
    <name>TavrinTimerModal</name>
    <message>
        <source>Timer Sanctuary</source>
        <translation>Suaka Pengatur Waktu</translation>
    </message>
    <message>
        <source>Choose your desired timer flow</source>
        <translation>Pilih alur pengatur waktu yang Anda inginkan</translation>
    </message>
</context>
<context>
    <name>TavrinOverflowRow</name>
    <message>
        <source>Scroll right</source>
        <translation>Gulir ke kanan</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Gulir ke kiri</translation>
    </message>
</context>
<context>
    <name>HeroStatusPill</name>
    <message>
        <source> LAYERS PLAYING</source>
        <translation> LAPISAN BERPUTAR</translation>
    </message>
    <message>
        <source>STANDBY</source>
        <translation>SIAGA</translation>
    </message>
    <message>
        <source>No sound device — retrying</source>
        <translation>Tidak ada perangkat suara — mencoba lagi</translation>
    </message>
</context>
<context>
    <name>HeroSummary</name>
    <message>
        <source>%1 Mix</source>
        <translation>Campuran %1</translation>
    </message>
    <message>
        <source> active sound elements orbiting</source>
        <translation> elemen suara aktif mengorbit</translation>
    </message>
    <message>
        <source>Select sounds or choose an atmosphere below</source>
        <translation>Pilih suara atau atmosfer di bawah</translation>
    </message>
    <message>
        <source>Silence in Focus</source>
        <translation>Keheningan dalam Fokus</translation>
    </message>
</context>
<context>
    <name>PresetsBentoDeck</name>
    <message>
        <source> layers</source>
        <translation> lapisan</translation>
    </message>
    <message>
        <source>Atmosphere Presets</source>
        <translation>Preset Atmosfer</translation>
    </message>
    <message>
        <source>ON</source>
        <translation>AKTIF</translation>
    </message>
    <message>
        <source>View all</source>
        <translation>Lihat semua</translation>
    </message>
</context>
<context>
    <name>TimerModalContent</name>
    <message>
        <source>Quick Countdown Presets</source>
        <translation>Preset Hitung Mundur Cepat</translation>
    </message>
    <message>
        <source>Select a quick duration to start counting down immediately.</source>
        <translation>Pilih durasi cepat untuk segera memulai hitungan mundur.</translation>
    </message>
    <message>
        <source>%1 Countdown</source>
        <translation>Hitung Mundur %1</translation>
    </message>
    <message>
        <source>Custom Time Countdown</source>
        <translation>Hitung Mundur Waktu Kustom</translation>
    </message>
    <message>
        <source>Set custom hours, minutes, and seconds for your personalized countdown.</source>
        <translation>Atur jam, menit, dan detik kustom untuk hitungan mundur yang Anda inginkan.</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Jam</translation>
    </message>
    <message>
        <source>hr</source>
        <translation>jam</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Menit</translation>
    </message>
    <message>
        <source>min</source>
        <translation>mnt</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Detik</translation>
    </message>
    <message>
        <source>sec</source>
        <translation>dtk</translation>
    </message>
    <message>
        <source>Start Custom Countdown (%1)</source>
        <translation>Mulai Hitung Mundur (%1)</translation>
    </message>
    <message>
        <source>Sleep Timer</source>
        <translation>Pengatur Waktu Tidur</translation>
    </message>
    <message>
        <source>Ambient soundscape will gently pause when the timer reaches zero.</source>
        <translation>Lanskap suara ambien akan berhenti perlahan saat pengatur waktu mencapai nol.</translation>
    </message>
    <message>
        <source>Pomodoro Focus Sanctuary</source>
        <translation>Suaka Fokus Pomodoro</translation>
    </message>
    <message>
        <source>Alternate between focused deep work and refreshing relaxation breaks.</source>
        <translation>Bergantian antara kerja mendalam terfokus dan istirahat penyegaran.</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Istirahat Singkat</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Istirahat Panjang</translation>
    </message>
    <message>
        <source>Total Focus Rounds</source>
        <translation>Total Putaran Fokus</translation>
    </message>
    <message>
        <source>Cycles before completing session</source>
        <translation>Siklus sebelum sesi selesai</translation>
    </message>
    <message>
        <source>%1 rounds</source>
        <translation>%1 putaran</translation>
    </message>
    <message>
        <source>Start Pomodoro (%1 m Focus)</source>
        <translation>Mulai Pomodoro (%1 m Fokus)</translation>
    </message>
</context>
<context>
    <name>TimerStepperRow</name>
    <message>
        <source>Decrease %1</source>
        <translation>Kurangi %1</translation>
    </message>
    <message>
        <source>Increase %1</source>
        <translation>Tambah %1</translation>
    </message>
</context>
<context>
    <name>TimerTabs</name>
    <message>
        <source>Predefined</source>
        <translation>Tersedia</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Kustom</translation>
    </message>
    <message>
        <source>Sleep</source>
        <translation>Tidur</translation>
    </message>
</context>
<context>
    <name>ZenBreathingModal</name>
    <message>
        <source>Zen Sanctuary</source>
        <translation>Suaka Zen</translation>
    </message>
    <message>
        <source>Cycles completed: %1</source>
        <translation>Siklus selesai: %1</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Inhale deeply</source>
        <translation>Tarik napas dalam-dalam</translation>
    </message>
    <message>
        <source>Hold breath</source>
        <translation>Tahan napas</translation>
    </message>
    <message>
        <source>Exhale slowly</source>
        <translation>Hembuskan perlahan</translation>
    </message>
    <message>
        <source>Hold empty</source>
        <translation>Tahan kosong</translation>
    </message>
    <message>
        <source>Draw breath through your nose</source>
        <translation>Tarik napas melalui hidung Anda</translation>
    </message>
    <message>
        <source>Keep stillness within</source>
        <translation>Jaga ketenangan di dalam diri</translation>
    </message>
    <message>
        <source>Release tension through your mouth</source>
        <translation>Lepaskan ketegangan melalui mulut Anda</translation>
    </message>
    <message>
        <source>Rest in silence</source>
        <translation>Istirahat dalam keheningan</translation>
    </message>
    <message>
        <source>Inhale</source>
        <translation>Tarik</translation>
    </message>
    <message>
        <source>Hold</source>
        <translation>Tahan</translation>
    </message>
    <message>
        <source>Exhale</source>
        <translation>Hembus</translation>
    </message>
    <message>
        <source>Relax</source>
        <translation>Relaksasi</translation>
    </message>
    <message>
        <source>Breathing</source>
        <translation>Pernapasan</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Keseimbangan</translation>
    </message>
</context>
<context>
    <name>HomeView</name>
    <message>
        <source>Drop to add to My Sounds</source>
        <translation>Letakkan untuk menambahkan ke Suara Saya</translation>
    </message>
    <message>
        <source>Adding “%1”… %2%</source>
        <translation>Menambahkan “%1”… %2%</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>“%1” tersimpan</translation>
    </message>
    <message>
        <source>Your mix was replaced</source>
        <translation>Campuran Anda diganti</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Urungkan</translation>
    </message>
</context>
<context>
    <name>TimerMode</name>
    <message>
        <source>Sleep Timer</source>
        <translation>Pengatur Waktu Tidur</translation>
    </message>
    <message>
        <source>Focus</source>
        <translation>Fokus</translation>
    </message>
    <message>
        <source>Short Break</source>
        <translation>Istirahat Singkat</translation>
    </message>
    <message>
        <source>Long Break</source>
        <translation>Istirahat Panjang</translation>
    </message>
</context>
<context>
    <name>TimerViewModel</name>
    <message>
        <source>Off (Tap to set)</source>
        <translation>Mati (Ketuk untuk atur)</translation>
    </message>
    <message>
        <source>%1 (Round %2/%3) • %4 remaining</source>
        <translation>%1 (Putaran %2/%3) • %4 tersisa</translation>
    </message>
    <message>
        <source>%1 remaining</source>
        <translation>%1 tersisa</translation>
    </message>
</context>
<context>
    <name>SoundLabel</name>
    <message>
        <source>Campfire</source>
        <translation>Api Unggun</translation>
    </message>
    <message>
        <source>Rain On Window</source>
        <translation>Hujan di Jendela</translation>
    </message>
    <message>
        <source>Birds</source>
        <translation>Burung</translation>
    </message>
    <message>
        <source>Wind</source>
        <translation>Angin</translation>
    </message>
    <message>
        <source>Thunder</source>
        <translation>Petir</translation>
    </message>
    <message>
        <source>Cafe</source>
        <translation>Kafe</translation>
    </message>
    <message>
        <source>Waves</source>
        <translation>Ombak</translation>
    </message>
    <message>
        <source>Seagulls</source>
        <translation>Burung Camar</translation>
    </message>
    <message>
        <source>Library</source>
        <translation>Perpustakaan</translation>
    </message>
    <message>
        <source>Clock</source>
        <translation>Jam Dinding</translation>
    </message>
    <message>
        <source>Pink Noise</source>
        <translation>Derau Pink</translation>
    </message>
    <message>
        <source>Brown Noise</source>
        <translation>Derau Cokelat</translation>
    </message>
</context>
<context>
    <name>ExportAudioDialog</name>
    <message>
        <source>10 min</source>
        <translation>10 mnt</translation>
    </message>
    <message>
        <source>30 min</source>
        <translation>30 mnt</translation>
    </message>
    <message>
        <source>1 h</source>
        <translation>1 jam</translation>
    </message>
    <message>
        <source>8 h</source>
        <translation>8 jam</translation>
    </message>
    <message>
        <source>Lossless, half the size of WAV</source>
        <translation>Tanpa kehilangan kualitas, separuh ukuran WAV</translation>
    </message>
    <message>
        <source>Small files that sound the same</source>
        <translation>Berkas kecil dengan suara yang sama</translation>
    </message>
    <message>
        <source>Uncompressed, plays anywhere</source>
        <translation>Tanpa kompresi, dapat diputar di mana saja</translation>
    </message>
    <message>
        <source>FLAC audio (*.flac)</source>
        <translation>Audio FLAC (*.flac)</translation>
    </message>
    <message>
        <source>Opus audio (*.opus)</source>
        <translation>Audio Opus (*.opus)</translation>
    </message>
    <message>
        <source>WAV audio (*.wav)</source>
        <translation>Audio WAV (*.wav)</translation>
    </message>
    <message>
        <source>Export as audio</source>
        <translation>Ekspor sebagai audio</translation>
    </message>
    <message>
        <source>LENGTH</source>
        <translation>DURASI</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Khusus</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Menit</translation>
    </message>
    <message>
        <source>minutes, up to 24 hours</source>
        <translation>menit, hingga 24 jam</translation>
    </message>
    <message>
        <source>FORMAT</source>
        <translation>FORMAT</translation>
    </message>
    <message>
        <source>Export progress</source>
        <translation>Kemajuan ekspor</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Tutup</translation>
    </message>
    <message>
        <source>Cancel export</source>
        <translation>Batalkan ekspor</translation>
    </message>
    <message>
        <source>Save as…</source>
        <translation>Simpan sebagai…</translation>
    </message>
</context>
<context>
    <name>MixExportViewModel</name>
    <message>
        <source>Export failed: choose a length, a format and a file</source>
        <translation>Ekspor gagal: pilih durasi, format, dan berkas</translation>
    </message>
    <message>
        <source>Export failed: the mix has no sounds</source>
        <translation>Ekspor gagal: campuran tidak memiliki suara</translation>
    </message>
    <message>
        <source>some of its sounds could not be loaded</source>
        <translation>beberapa suaranya tidak dapat dimuat</translation>
    </message>
    <message>
        <source>Less than a minute left</source>
        <translation>Kurang dari satu menit lagi</translation>
    </message>
    <message>
        <source>About %1 min left</source>
        <translation>Sekitar %1 mnt lagi</translation>
    </message>
    <message>
        <source>Saved “%1”</source>
        <translation>“%1” tersimpan</translation>
    </message>
    <message>
        <source>Export cancelled; nothing was saved</source>
        <translation>Ekspor dibatalkan; tidak ada yang disimpan</translation>
    </message>
    <message>
        <source>Export failed: %1</source>
        <translation>Ekspor gagal: %1</translation>
    </message>
</context>
<context>
    <name>MixLinkViewModel</name>
    <message>
        <source>This link was made by a newer version of Tavrin.</source>
        <translation>Tautan ini dibuat oleh versi Tavrin yang lebih baru.</translation>
    </message>
    <message>
        <source>None of this link&apos;s sounds are in your library.</source>
        <translation>Tidak satu pun suara dari tautan ini ada di pustaka Anda.</translation>
    </message>
    <message>
        <source>This is not a mix link, or it is damaged.</source>
        <translation>Ini bukan tautan campuran, atau tautannya rusak.</translation>
    </message>
    <message>
        <source>Shared mix</source>
        <translation>Campuran yang dibagikan</translation>
    </message>
    <message>
        <source>1 sound of this mix is not in your library and will be left out.</source>
        <translation>1 suara dari campuran ini tidak ada di pustaka Anda dan akan dilewati.</translation>
    </message>
    <message>
        <source>%1 sounds of this mix are not in your library and will be left out.</source>
        <translation>%1 suara dari campuran ini tidak ada di pustaka Anda dan akan dilewati.</translation>
    </message>
    <message>
        <source>This mix cannot be shared as a link.</source>
        <translation>Campuran ini tidak dapat dibagikan sebagai tautan.</translation>
    </message>
    <message>
        <source>Mix link copied</source>
        <translation>Tautan campuran disalin</translation>
    </message>
    <message>
        <source>The mix could not be saved.</source>
        <translation>Campuran tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Saved to your mixes</source>
        <translation>Disimpan ke campuran Anda</translation>
    </message>
</context>
<context>
    <name>PlaylistViewModel</name>
    <message>
        <source>The backup could not be written.</source>
        <translation>Cadangan tidak dapat ditulis.</translation>
    </message>
    <message>
        <source>Backed up 1 mix.</source>
        <translation>1 campuran dicadangkan.</translation>
    </message>
    <message>
        <source>Backed up %1 mixes.</source>
        <translation>%1 campuran dicadangkan.</translation>
    </message>
    <message>
        <source>This file is not a backup of mixes.</source>
        <translation>Berkas ini bukan cadangan campuran.</translation>
    </message>
    <message>
        <source>The mixes could not be saved.</source>
        <translation>Campuran tidak dapat disimpan.</translation>
    </message>
    <message>
        <source>Added 1 mix</source>
        <translation>1 campuran ditambahkan</translation>
    </message>
    <message>
        <source>Added %1 mixes</source>
        <translation>%1 campuran ditambahkan</translation>
    </message>
    <message>
        <source>, 1 already there</source>
        <translation>, 1 sudah ada</translation>
    </message>
    <message>
        <source>, %1 already there</source>
        <translation>, %1 sudah ada</translation>
    </message>
</context>
<context>
    <name>SharingBar</name>
    <message>
        <source>Open mix link</source>
        <translation>Buka tautan campuran</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Buka</translation>
    </message>
    <message>
        <source>Back up all mixes</source>
        <translation>Cadangkan semua campuran</translation>
    </message>
    <message>
        <source>Restore mixes</source>
        <translation>Pulihkan campuran</translation>
    </message>
    <message>
        <source>Mix backups (*.json)</source>
        <translation>Cadangan campuran (*.json)</translation>
    </message>
</context>
<context>
    <name>MixLinkPreview</name>
    <message>
        <source>Shared mix</source>
        <translation>Campuran yang dibagikan</translation>
    </message>
    <message>
        <source>1 sound</source>
        <translation>1 suara</translation>
    </message>
    <message>
        <source>%1 sounds</source>
        <translation>%1 suara</translation>
    </message>
    <message>
        <source>Play now</source>
        <translation>Putar sekarang</translation>
    </message>
    <message>
        <source>Save to my mixes</source>
        <translation>Simpan ke campuran saya</translation>
    </message>
</context>
<context>
    <name>AddSoundTile</name>
    <message>
        <source>Add your own sound</source>
        <translation>Tambahkan suara Anda sendiri</translation>
    </message>
    <message>
        <source>Audio or video files, or drop them here</source>
        <translation>Berkas audio atau video, atau letakkan di sini</translation>
    </message>
</context>
<context>
    <name>OwnSoundPrompts</name>
    <message>
        <source>Remove sound</source>
        <translation>Hapus suara</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Hapus</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Batal</translation>
    </message>
    <message>
        <source>Add your own sound</source>
        <translation>Tambahkan suara Anda sendiri</translation>
    </message>
    <message>
        <source>Audio and video files</source>
        <translation>Berkas audio dan video</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Semua berkas</translation>
    </message>
    <message>
        <source>Rename…</source>
        <translation>Ganti nama…</translation>
    </message>
    <message>
        <source>Remove…</source>
        <translation>Hapus…</translation>
    </message>
    <message>
        <source>Rename sound</source>
        <translation>Ganti nama suara</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nama</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Ganti nama</translation>
    </message>
</context>
<context>
    <name>OwnSounds</name>
    <message>
        <source>Added “%1” to My Sounds.</source>
        <translation>“%1” ditambahkan ke Suara Saya.</translation>
    </message>
    <message>
        <source>“%1” could not be read. Is it still there?</source>
        <translation>“%1” tidak dapat dibaca. Apakah berkasnya masih ada?</translation>
    </message>
    <message>
        <source>“%1” holds no sound Tavrin can play.</source>
        <translation>“%1” tidak berisi suara yang dapat diputar Tavrin.</translation>
    </message>
    <message>
        <source>“%1” is shorter than a second.</source>
        <translation>“%1” lebih pendek dari satu detik.</translation>
    </message>
    <message>
        <source>“%1” is larger than 10 GB.</source>
        <translation>“%1” lebih besar dari 10 GB.</translation>
    </message>
    <message>
        <source>“%1” plays for more than 10 hours.</source>
        <translation>“%1” berdurasi lebih dari 10 jam.</translation>
    </message>
    <message>
        <source>“%1” is already in My Sounds as “%2”.</source>
        <translation>“%1” sudah ada di Suara Saya sebagai “%2”.</translation>
    </message>
    <message>
        <source>There is not enough room on the disk to keep “%1”.</source>
        <translation>Ruang disk tidak cukup untuk menyimpan “%1”.</translation>
    </message>
    <message>
        <source>“%1” could not be kept: the folder for your sounds cannot be written to.</source>
        <translation>“%1” tidak dapat disimpan: folder suara Anda tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>a removed sound</source>
        <translation>suara yang telah dihapus</translation>
    </message>
    <message>
        <source>Not found: %1. The rest of the mix plays.</source>
        <translation>Tidak ditemukan: %1. Sisa mix tetap diputar.</translation>
    </message>
    <message>
        <source>A sound needs a name.</source>
        <translation>Suara perlu nama.</translation>
    </message>
    <message>
        <source>The new name could not be kept: the folder for your sounds cannot be written to.</source>
        <translation>Nama baru tidak dapat disimpan: folder suara Anda tidak dapat ditulisi.</translation>
    </message>
    <message>
        <source>Remove “%1” from My Sounds? Its copy is deleted; the file you added it from stays.</source>
        <translation>Hapus “%1” dari Suara Saya? Salinannya dihapus; berkas asal yang Anda tambahkan tetap ada.</translation>
    </message>
    <message>
        <source>Remove “%1” from My Sounds? These saved mixes use it and will play without it: %2.</source>
        <translation>Hapus “%1” dari Suara Saya? Mix tersimpan ini memakainya dan akan diputar tanpanya: %2.</translation>
    </message>
    <message>
        <source>Removed “%1”.</source>
        <translation>“%1” dihapus.</translation>
    </message>
    <message>
        <source>“%1” could not be removed: the folder for your sounds cannot be written to.</source>
        <translation>“%1” tidak dapat dihapus: folder suara Anda tidak dapat ditulisi.</translation>
    </message>
</context>
</TS>
