// The four project files (".ROM", ".RAM", ".MNE", ".BES"), the older layout and its ".IDX" marker.
//
// Every file is a plain sequence of fixed-length records: 16-bit integers little-endian in two's
// complement, texts one Windows-1252 byte per character, blank padded. Texts in memory are UTF-8.
//
// The byte functions turn a table into the exact bytes of its file and back; a reader checks what it
// reads (record count, bit fields, value ranges) and fills its target only when everything is sound.
// The file functions find a project's files whatever the letter case of their extensions, and write
// them through the one writer (dateischreiber.h): all or nothing, and durably.
#pragma once

#include "dateischreiber.h"
#include "zustand.h"

#include <array>
#include <cstddef>
#include <string>
#include <vector>

namespace trevolin {

// ---------------------------------------------------------------- code page

// One Windows-1252 byte per character; a character that Windows-1252 lacks (and every byte of a
// broken UTF-8 sequence) becomes "?". The five byte values that Windows-1252 leaves unassigned stand
// for the control characters U+0081, U+008D, U+008F, U+0090 and U+009D, so that any byte survives a
// round trip.
std::string Utf8NachWindows1252(const std::string& utf8);
std::string Windows1252NachUtf8(const std::string& bytes);

// ---------------------------------------------------------------- record layouts

constexpr std::size_t kROMSatz = 53;
constexpr std::size_t kROMSatzAlt = 52;   // older layout: ALU code of 6 characters
constexpr std::size_t kRAMSatz = 4;
constexpr std::size_t kMNESatz = 20;
constexpr std::size_t kBESSatz = 515;
constexpr std::size_t kBESSatzAlt = 514;  // older layout: no marker

enum class Layout { Aktuell, Alt };

using ROMTabelle = std::array<Mikrocodebefehl, kROMGroesse>;
using MnemonikTabelle = std::array<std::string, kSegmente>;
using BemerkungTabelle = std::array<Bemerkung, kROMGroesse>;
using RAMTabelle = std::array<RAMZelle, kRAMGroesse>;

// A whole project outside the machine state: what Open reads before it replaces anything.
struct Projektabbild {
    ROMTabelle Mikrocode{};
    MnemonikTabelle Mnemoniks{};
    BemerkungTabelle Bemerkungen{};
    RAMTabelle RAMSpeicher{};
};

// The contents of a freshly created project: cleared microcode with its address texts, the RAM all
// zero, the mnemonics "Opcode 00H" to "Opcode FFH", every remark at its default and remark 000H
// stored.
Projektabbild NeuesProjekt();

// The file's bytes. The writers always produce the full layout of the current format.
std::string ROMBytes(const ROMTabelle& rom);
std::string RAMBytes(const RAMTabelle& ram);
std::string MNEBytes(const MnemonikTabelle& mne);
std::string BESBytes(const BemerkungTabelle& bes);  // the stored remarks ("*") only, by address

// Readers. Each returns false and describes the fault in `grund` when the bytes are not a sound file
// of its kind; `ziel` is then left as it was. ROM, RAM and MNE must hold exactly their record count;
// ROM bit fields only "0" and "1"; RAM bytes 0 to 255. A ".BES" starts from the default remarks; the
// first record for an address wins, a trailing part record is ignored, and an address outside 0 to
// 1023 is a fault.
bool ROMAusBytes(const std::string& bytes, Layout layout, ROMTabelle& ziel, Grund& grund);
bool RAMAusBytes(const std::string& bytes, RAMTabelle& ziel, Grund& grund);
bool MNEAusBytes(const std::string& bytes, MnemonikTabelle& ziel, Grund& grund);
bool BESAusBytes(const std::string& bytes, Layout layout, BemerkungTabelle& ziel, Grund& grund);

// ---------------------------------------------------------------- files

// The files a save writes: the whole project (".ROM", ".RAM", ".MNE", ".BES"), the ROM editor's
// group (".ROM", ".MNE", ".BES") or the RAM editor's (".RAM").
enum class Dateigruppe { Projekt, ROMEditor, RAMEditor };

// Writes the group's files of `z` under `basis`, all or nothing and durably. It does not touch the
// changed flags.
bool DateigruppeSchreiben(const std::string& basis, const Zustand& z, Dateigruppe gruppe, Dateifehler& fehler);

// The path of a project file: `basis` "." `endung` as it already lies on disk, whatever the letter case
// of its extension (an exact upper-case spelling is preferred); if none lies there, `basis` followed
// by "." and `endung` in upper case.
std::string Projektdatei(const std::string& basis, const std::string& endung);
// True when such a file (any letter case of the extension) exists.
bool ProjektdateiVorhanden(const std::string& basis, const std::string& endung);

// The largest valid file of each kind: what Open reads at most. A ".BES" holds at most one record
// per address, and a trailing part record.
constexpr std::size_t kROMHoechstens = kROMGroesse * kROMSatz;
constexpr std::size_t kRAMHoechstens = kRAMGroesse * kRAMSatz;
constexpr std::size_t kMNEHoechstens = kSegmente * kMNESatz;
constexpr std::size_t kBESHoechstens = kROMGroesse * kBESSatz + kBESSatz - 1;

// Writes one file through the writer. On failure the old file is untouched.
bool DateiSchreiben(const std::string& pfad, const std::string& bytes, Dateifehler& fehler);

// Writes the single files of a project (used by the editors' save buttons as well).
bool ROMDateiSchreiben(const std::string& basis, const ROMTabelle& rom, Dateifehler& fehler);
bool RAMDateiSchreiben(const std::string& basis, const RAMTabelle& ram, Dateifehler& fehler);
bool MNEDateiSchreiben(const std::string& basis, const MnemonikTabelle& mne, Dateifehler& fehler);
bool BESDateiSchreiben(const std::string& basis, const BemerkungTabelle& bes, Dateifehler& fehler);

// The group's files of a project under `basis`, as the writer takes them, in the order ".BES", ".ROM",
// ".MNE", ".RAM".
std::vector<Dateiinhalt> Gruppeninhalte(const std::string& basis, const ROMTabelle& rom, const MnemonikTabelle& mne,
                                        const BemerkungTabelle& bes, const RAMTabelle& ram, Dateigruppe gruppe);
// The ".IDX" marker beside `basis` as the writer's list of files to remove (empty when there is none).
std::vector<std::string> MarkeZumLoeschen(const std::string& basis);

// Writes all four files of a project in the current layout (".BES", ".ROM", ".MNE", ".RAM"), all or
// nothing; with `markeLoeschen` the ".IDX" marker beside it goes in the same step.
bool ProjektSchreiben(const std::string& basis, const ROMTabelle& rom, const MnemonikTabelle& mne,
                      const BemerkungTabelle& bes, const RAMTabelle& ram, Dateifehler& fehler,
                      bool markeLoeschen = false);
bool ProjektSchreiben(const std::string& basis, const Zustand& z, Dateifehler& fehler, bool markeLoeschen = false);
bool ProjektSchreiben(const std::string& basis, const Projektabbild& p, Dateifehler& fehler, bool markeLoeschen = false);

// Reads and checks all four files of a project into `ziel`. On failure `ziel` may hold part of the
// project and must not be used.
bool ProjektLesen(const std::string& basis, Layout layout, Projektabbild& ziel, Dateifehler& fehler);

}  // namespace trevolin
