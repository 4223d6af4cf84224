/*
 * Formats rows of RAM bytes as text, turns box text back into bytes and changes rows in place.
 * Each function that writes to the RAM also sets the changed flag. The question and explanation
 * functions fill in title and text for languages 0 and 1; otherwise they return false and leave
 * the message as it was. Row and address arguments must lie within the RAM, since they serve
 * directly as indexes.
 */
#include "ramzeilen.h"

#include "disassembler.h"
#include "zahlen.h"

#include <array>

namespace trevolin {

namespace {

RAMZelle& Zelle(Zustand& z, int adresse) { return z.RAMSpeicher[static_cast<std::size_t>(adresse)]; }

int Byte(const Zustand& z, int adresse) { return RAMByte(z.RAMSpeicher[static_cast<std::size_t>(adresse)]); }

std::string Hex3(int wert) { return ZahlInSystemzahl(wert, 16, 3); }

}  // namespace

void RAMAenderungMerken(Zustand& z) { z.RAMGeaendert = 1; }

char AnzeigeZeichen(int byte) {
    // One byte gives exactly one character, which keeps the text column eight wide.
    return byte >= 32 && byte <= 126 ? static_cast<char>(byte) : '.';
}

std::string RAMZeilentext(const Zustand& z, int zeile) {
    // Row 1 starts at address 8 and so begins with "008H:  ". The width adds up from 7 characters
    // for the address, 8 x 4 for the bytes, 2 blanks and 8 for the text column.
    const int a = 8 * zeile;
    std::string text;
    text.reserve(kRAMZeilenBreite);
    text += Hex3(a);
    text += "H:  ";
    for (int k = 0; k < 8; ++k) {
        text += ZahlInSystemzahl(Byte(z, a + k), 16, 2);
        text += "H ";
    }
    text += "  ";
    text += AsciiText(z, zeile);
    return text;
}

std::string AsciiText(const Zustand& z, int zeile) {
    std::string text(8, '.');
    for (int k = 0; k < 8; ++k) text[static_cast<std::size_t>(k)] = AnzeigeZeichen(Byte(z, 8 * zeile + k));
    return text;
}

std::string ByteText(const Zustand& z, int adresse) { return ZahlInSystemzahl(Byte(z, adresse), 16, 2); }

std::string ZeilenadressText(int zeile) { return Hex3(8 * zeile) + "H"; }

char32_t HexZiffer(char32_t zeichen) {
    // A small letter is raised by its distance from "a": "c" is 2 further on and gives "C".
    if (zeichen >= U'a' && zeichen <= U'f') return zeichen - U'a' + U'A';
    if ((zeichen >= U'0' && zeichen <= U'9') || (zeichen >= U'A' && zeichen <= U'F')) return zeichen;
    return U'0';
}

std::string ByteboxText(const std::u32string& text) {
    // Starts from "00" and overwrites at most two places: "7" gives "70", "1F3" gives "1F" and an
    // empty text stays "00".
    std::string zwei = "00";
    for (std::size_t i = 0; i < 2 && i < text.size(); ++i) zwei[i] = static_cast<char>(HexZiffer(text[i]));
    return zwei;
}

// Expects the two digits that `ByteboxText` returns; "1F" gives 31.
int ByteboxWert(const std::string& text) { return SystemzahlInZahl(text, 16) & 0xFF; }

void ByteSchreiben(Zustand& z, int zeile, int k, int wert) {
    // The mask keeps the cell within 0 to 255; 256 would be stored as 0.
    Zelle(z, 8 * zeile + k).Wert = wert & 0xFF;
    RAMAenderungMerken(z);
}

Mausaktion MausaktionBeiLoslassen(bool shift, bool strg, bool alt, bool meta) {
    // Comparing the two flags rules out both cases at once: neither key held and both held. After
    // that `shift` alone decides.
    if (alt || meta || shift == strg) return Mausaktion::Keine;
    return shift ? Mausaktion::Verschieben : Mausaktion::Kopieren;
}

void ZeileVerschieben(Zustand& z, int s, int d) {
    std::array<int, 8> puffer{};
    for (int i = 0; i < 8; ++i) puffer[static_cast<std::size_t>(i)] = Zelle(z, 8 * s + i).Wert;
    // With s = 5 and d = 2 the step is -1: row 5 takes row 4, row 4 takes row 3 and row 3 takes
    // row 2. Each row is read before it is overwritten, so only row s needs the buffer.
    const int schritt = s > d ? -1 : 1;
    for (int r = s; r != d; r += schritt) {
        for (int i = 0; i < 8; ++i) Zelle(z, 8 * r + i).Wert = Zelle(z, 8 * (r + schritt) + i).Wert;
    }
    // The loop ends with row d still holding its old bytes, already passed on to its neighbour.
    // For s = d the loop does not run and the row gets its own bytes back.
    for (int i = 0; i < 8; ++i) Zelle(z, 8 * d + i).Wert = puffer[static_cast<std::size_t>(i)];
    RAMAenderungMerken(z);
}

void ZeileKopieren(Zustand& z, int s, int d) {
    // Two rows are either the same or do not overlap, so no buffer is needed. The old bytes of row
    // d are lost.
    for (int i = 0; i < 8; ++i) Zelle(z, 8 * d + i).Wert = Zelle(z, 8 * s + i).Wert;
    RAMAenderungMerken(z);
}

bool RAMMausaktionFrage(int sprache, Mausaktion aktion, int s, int d, Meldungstext& frage) {
    // Returns before `frage` is touched, so the caller must not show it after false.
    if (aktion == Mausaktion::Keine || (sprache != 0 && sprache != 1)) return false;
    // The addresses are those of the first bytes: row 5 starts at 40 and is named "028H".
    const std::string von = Hex3(8 * s) + "H";
    const std::string nach = Hex3(8 * d) + "H";
    const bool kopieren = aktion == Mausaktion::Kopieren;
    if (sprache == 0) {
        frage.titel = kopieren ? "Mausaktion Kopieren" : "Mausaktion Verschieben";
        frage.text = "Sollen die folgenden 8 Bytes von " + von + " nach " + nach +
                     (kopieren ? " kopiert werden?" : " verschoben werden?");
    } else {
        frage.titel = kopieren ? "Mouse Action Copying" : "Mouse Action Moving";
        frage.text = std::string(kopieren ? "Do you want to copy" : "Do you want to move") +
                     " 8 bytes beginning at " + von + " to " + nach + " ?";
    }
    return true;
}

bool RAMResetFrage(int sprache, Meldungstext& frage) {
    if (sprache == 0) {
        frage = {"Externes-RAM-Reset", "Wollen Sie die in den Textfeldern angezeigten acht Bytes wirklich löschen?"};
    } else if (sprache == 1) {
        frage = {"Reset External RAM", "Do you want to delete these selected eight bytes of the external RAM?"};
    } else {
        return false;
    }
    return true;
}

bool AdressErklaerung(int sprache, Meldungstext& erklaerung) {
    if (sprache == 0) {
        erklaerung = {"Adresse des Externen-RAMs",
                      "Dies ist die Adresse, dessen Inhalt und die Inhalte der folgenden 7Byte in den Textfeldern "
                      "veränderbar sind. "
                      "Mit dem Schieber in der RAM-Tabelle und dem Klicken der Maus auf eine Zeile können die "
                      "ausgewählten Bytes in die Textfelder geladen werden. "};
    } else if (sprache == 1) {
        erklaerung = {"Address of the External RAM",
                      "This is the address of the 8 byte hexdump which is marked in the table above. "};
    } else {
        return false;
    }
    return true;
}

bool InhaltErklaerung(int sprache, Meldungstext& erklaerung) {
    if (sprache == 0) {
        erklaerung = {"Inhalt des Externen-RAMs",
                      "Dies sind die Inhalte der Adresse, die vor den Textfeldern angezeigt wird. "
                      "Die Eingabe der Inhalt erfolgt in der Hexadezimalschreibweise!"};
    } else if (sprache == 1) {
        erklaerung = {"Values of the External RAM",
                      "These eight textboxes contain the bytes of the marked "
                      "row of the RAM Table."
                      "The input format is the hexadecimal numerative "
                      "system!"};
    } else {
        return false;
    }
    return true;
}

}  // namespace trevolin
