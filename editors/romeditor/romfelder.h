// Field editing of the microcode ROM editor without a window: which bits each control edits, the
// overtype rules of the bit boxes, the drop-down lists' values, the mnemonic and remark boxes, and
// the reset of a microinstruction.
//
// Every edit writes straight into the state and marks the ROM group changed; the window only shows.
#pragma once

#include "romtexte.h"
#include "zustand.h"

#include <string>

namespace trevolin {

// The one place where an edit of the ROM, the mnemonics or the remarks marks the project changed.
void ROMGeaendertSetzen(Zustand& z);

// ---------------------------------------------------------------- bit boxes

// The ten bit boxes, in their order on the window (the tab order).
enum class Bitbox { MCNextCC, X_Register, Y_Register, Z_Register, ZtoMAR, ZToMDR, MDRtoZ, MDRtoY,
                    MDRtoMCOP, MARtoZ };
constexpr int kBitboxen = 10;

int BitboxBreite(Bitbox box);          // 4, 8 or 1
const char* BitboxName(Bitbox box);    // the control's object name
std::string BitboxLesen(const Mikrocodebefehl& m, Bitbox box);
// Writes exactly the box's width of "0"/"1" characters (the text is normalised first).
void BitboxSchreiben(Mikrocodebefehl& m, Bitbox box, const std::string& text);

// Exactly n characters "0" and "1": "0"s in front of a text shorter than n, every character other
// than "1" as "0", the first n characters kept.
std::string BinaerstringNormieren(const std::string& text, int n);

// What the box shows and which one character is selected. The text is always exactly the box's width
// of "0" and "1": every edit is normalised on screen as it is in memory.
struct Bitboxinhalt {
    std::string text;
    int auswahl = 0;  // first character of the one-character selection, 0 to width - 1
};

// The keys a bit box handles itself.
enum class Bittaste {
    Links, Rechts, Pos1, Ende,  // move the selection
    Entfernen,                  // Delete: the rest shifts left, a "0" comes in on the right
    Tippen,                     // anything that types a character: Backspace, Enter, Ctrl+letter, ...
};

// One key on the box. `zeichen` is the typed character for Tippen: "1" types 1, every other character
// types "0" over the selected one; the selection stays on it, so the same bit can be typed again.
void BitboxTaste(Bitboxinhalt& box, Bittaste taste, char zeichen = '0');
// Text that reaches the box by another road (an input method's commit): it replaces the selected
// character, the box keeps its width, and every character that is not "1" becomes "0".
void BitboxEinfuegen(Bitboxinhalt& box, const std::string& text);
// The selection after the caret was placed at `caret` (focus, mouse): the character before it, or the
// first one at the start.
int BitboxAuswahlBeiCaret(int caret, int breite);

// ---------------------------------------------------------------- drop-down lists

// The item a list shows for the record: the value of its bits, or -1 when they are not all "0" and
// "1" (a damaged file), so that no list is indexed out of its range.
int ListenIndex(const Mikrocodebefehl& m, Auswahlliste liste);
// The bits the list edits, as they stand in the record.
std::string ListenBits(const Mikrocodebefehl& m, Auswahlliste liste);
// Writes the bits of item `index` into the record (IOStatus: the high bit into IO7, the low into IO8).
// An index outside the list writes nothing and answers false.
bool ListeSchreiben(Mikrocodebefehl& m, Auswahlliste liste, int index);
int ListenLaenge(Auswahlliste liste);

// ---------------------------------------------------------------- mnemonic and remark

// The text of the mnemonic box after an edit, kept a 20-character field: longer text is cut on the
// right (typing into the padding pushes blanks out), shorter text padded with blanks. The caret stays
// where it was, at most at the end. Characters that the project files cannot hold become "?".
struct Mnemonikeingabe {
    std::string text;
    int caret = 0;
};
Mnemonikeingabe MnemonikEingabe(const std::string& text, int caret);
// Stores the mnemonic of the segment of address a (padded or cut to 20 characters); marks the change.
void MnemonikSpeichern(Zustand& z, int a, const std::string& text);

// A remark as the remark box shows it: lines separated by "\n" (CR LF, a lone CR and a lone LF all
// become "\n"); the trailing blanks stay.
std::string BemerkungFuerBox(const std::string& text);
// The box's text as a remark: "\n" and U+2029 become CR LF, then the text is cut to 512 characters,
// counted with each CR LF as two, never between the CR and the LF of a pair, and padded with blanks.
// Characters that the project files cannot hold become "?".
std::string BemerkungAusBox(const std::string& boxtext);
// Stores the remark of address a: text, marker "*"; marks the change.
void BemerkungSpeichern(Zustand& z, int a, const std::string& boxtext);

// The text as the project files will hold it: every character that Windows-1252 lacks becomes "?".
std::string Codepagetext(const std::string& utf8);

// ---------------------------------------------------------------- reset

// All 49 bits of Mikrocode(a) become "0"; its address text, the mnemonic and the remark stay.
void MikrocodeResetten(Zustand& z, int a);

}  // namespace trevolin
