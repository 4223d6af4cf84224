// The RAM editor's plain parts: the texts of the RAM table's rows, the byte boxes' digits, moving and
// copying rows of eight bytes, and the question texts. No Qt here, so each is tested on its own.
#pragma once

#include "zustand.h"

#include <string>

namespace trevolin {

constexpr int kRAMZeilen = kRAMGroesse / 8;  // 256 rows of eight bytes
constexpr int kRAMZeilenBreite = 49;

// Marks the RAM as changed for the save-changes question (the RAM file group's flag).
void RAMAenderungMerken(Zustand& z);

// The character a byte stands as in the text column and in `AsciiDump`: printable ASCII (32 to 126)
// as itself, every other byte as ".".
char AnzeigeZeichen(int byte);

// Row r: hex3(8r) "H:  ", for each byte hex2 "H ", two blanks, the eight characters (49 in all).
std::string RAMZeilentext(const Zustand& z, int zeile);
// The eight characters of row r, as the text column shows them.
std::string AsciiText(const Zustand& z, int zeile);
// hex2 of the byte at `adresse` (masked to 0 to 255).
std::string ByteText(const Zustand& z, int adresse);
// hex3(8r) "H", the text of `Adresse`.
std::string ZeilenadressText(int zeile);

// A byte box's digit: "0" to "9" and "A" to "F" (lower case raised); every other character is "0".
char32_t HexZiffer(char32_t zeichen);
// The box's text after its change handling: every character through `HexZiffer`, then the first two
// of that followed by "00". So any text, typed, pasted or dropped, reads as a byte of 0 to 255.
std::string ByteboxText(const std::u32string& text);
// The byte that a normalised box text denotes.
int ByteboxWert(const std::string& text);

// Stores `wert` at 8 x zeile + k and marks the RAM as changed.
void ByteSchreiben(Zustand& z, int zeile, int k, int wert);

// What a drag in the RAM table does when the button is released: exactly Shift moves, exactly Ctrl
// copies; no key, both, or any other modifier held does nothing.
enum class Mausaktion { Keine, Verschieben, Kopieren };
Mausaktion MausaktionBeiLoslassen(bool shift, bool strg, bool alt, bool meta);

// Moves the eight bytes of row s to row d; the rows between shift by one row toward s (a rotation of
// rows s to d). Only the bytes move, the cells keep their addresses. Marks the RAM as changed, also
// for s = d. The rows from min(s, d) to max(s, d) have changed.
void ZeileVerschieben(Zustand& z, int s, int d);
// Copies the eight bytes of row s into row d; marks the RAM as changed.
void ZeileKopieren(Zustand& z, int s, int d);

// A question or message: title and text, in the window's language.
struct Meldungstext {
    std::string titel;
    std::string text;
};
// The move or copy question for rows s and d; false (nothing asked) for a language other than 0 or 1.
bool RAMMausaktionFrage(int sprache, Mausaktion aktion, int s, int d, Meldungstext& frage);
// The question of the row reset; false for a language other than 0 or 1.
bool RAMResetFrage(int sprache, Meldungstext& frage);
// The two explanation boxes: address (`Adresselabel`, `TabellenfussLabel1`) and contents
// (`InhaltLabel`, `TabellenfussLabel2`); false for a language other than 0 or 1.
bool AdressErklaerung(int sprache, Meldungstext& erklaerung);
bool InhaltErklaerung(int sprache, Meldungstext& erklaerung);

}  // namespace trevolin
