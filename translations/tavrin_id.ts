<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="id_ID" sourcelanguage="en">
<context>
    <name>SoundCategory</name>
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
    <name>Main</name>
    <message>
        <source>Your sanctuary is being prepared</source>
        <translation>Suaka Anda sedang disiapkan</translation>
    </message>
    <message>
        <source>Choose a language</source>
        <translation>Pilih bahasa</translation>
    </message>
    <message>
        <source>System</source>
        <translation>Sistem</translation>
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
</TS>
