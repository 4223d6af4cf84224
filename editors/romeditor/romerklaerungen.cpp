/*
 * Holds the German and English explanation texts and finds them by control name. A lookup takes
 * two steps: ROMErklaerungenFuer turns a clicked control into one or two caption labels, and
 * ROMErklaerungSuchen fetches title and text for each label in the wanted language. Both walk
 * constant tables from the top, so the first match counts, and names are compared exactly. An
 * unknown name or language is reported by an empty list or false, never by a substitute text.
 */
#include "romerklaerungen.h"


namespace trevolin {

namespace {

// A macro and not a constant, because the compiler joins only neighbouring string literals: "a"
// CRLF "b" becomes one text. It is undefined again after the table.
#define CRLF "\r\n"

// One explanation in both languages. The members are plain pointers to string literals, which live
// as long as the program, so nothing is copied or freed. The order label, German title, German
// text, English title, English text matters: the rows are filled by position, and as the types are
// all alike, a swapped pair would still compile.
struct Eintrag {
    // The object name of the caption label, and the key of the row; it must be unique, since a
    // second row with the same name would not be reached.
    const char* label;
    const char* titelDe;
    const char* textDe;
    const char* titelEn;
    const char* textEn;
};

// The rows follow the labels of the editor window. The texts contain umlauts and are later read
// with QString::fromStdString, which expects UTF-8, so this file must stay in that encoding. The
// widths in the titles can be checked against the 49 bits of a microinstruction: Mode 2, MCN 2 +
// 4, ALU 7, three bus switches of 8, I/O switch 6, I/O mode 2, byte count 2, together 49. Changing
// a field's width means changing its title and this sum.
const Eintrag kErklaerungen[] = {
    {"MikrocodeTabelleLabel", "Mikrocode-ROM-Tabelle",
     "In dieser Tabelle stehen alle 1024 Mikrocodebefehle des Mikrocode-ROMs mit je 49 Bit. Mit der "
     "Bildlaufleiste blättern Sie durch die Tabelle; ein Klick auf eine Zeile lädt ihren Mikrocodebefehl "
     "in die Eingabefelder darunter. Ziehen Sie eine Zeile mit der Maus auf eine andere und lassen Sie "
     "die Maustaste bei gedrückter Umschalttaste los, so wird der Mikrocodebefehl dorthin verschoben; bei "
     "gedrückter Strg-Taste wird er dorthin kopiert.",
     "Microcode ROM Table",
     "This table holds all 1024 microcode instructions of the microcode ROM, 49 bits each. Scroll "
     "through the table with the scroll bar; clicking a line loads its microcode instruction into the "
     "fields below. Drag a line onto another one and release the mouse button while holding Shift to "
     "move the microcode instruction there, or while holding Ctrl to copy it there."},
    {"AdresseLabel", "Mikrocodeadresse",
     "Hier steht die Adresse des Mikrocodebefehls, hexadezimal. Je vier Adressen bilden ein Segment, "
     "denn das ROM hat 10 Adressbits, ein Maschinensprache-Opcode aber nur ein Byte. Jedes Segment "
     "enthält daher den Mikrocode eines Maschinensprachebefehls, und es gibt höchstens 256 "
     "Maschinensprachebefehle.",
     "Address of the Microcode",
     "This is the address of the microcode instruction, in hexadecimal. Four addresses form one "
     "segment, because the ROM has 10 address bits while a machine opcode has only one byte. So each "
     "segment holds the microcode of one machine instruction, and there are at most 256 machine "
     "instructions."},
    {"ModeLabel", "Mode (2 Bit)",
     "Hier wird der Sprungmodus eingegeben!" CRLF
     "Dabei bedeutet:" CRLF
     "   00:  MCAR := 4 x MCN" CRLF
     "   01:  MCAR := MCAR + 1 + 4 x MCN" CRLF
     "   10:  MCAR := MCAR + 1 - 4 x MCN" CRLF
     "   11:  MCAR := 4xMCOP(absolut)" CRLF
     "      oder" CRLF
     "   11:  MAR:=4xMCOP(CC AND Maske<>0)" CRLF
     "        Welcher der 11 Befehle in Frage kommt," CRLF
     "        wird mit dem MCNext-Code entschieden" CRLF,
     "Mode (2 bit)",
     "At this dropdown listbox you must select the way of calculating the next MC!" CRLF
     "The possible meanings of the Mode are:" CRLF
     "   00:  MCAR := 4 x MCN" CRLF
     "   01:  MCAR := MCAR + 1 + 4 x MCN" CRLF
     "   10:  MCAR := MCAR + 1 - 4 x MCN" CRLF
     "   11:  MCAR := 4xMCOP(absolute)" CRLF
     "      or" CRLF
     "   11:  MAR:=4xMCOP(CC AND mask<>0)" CRLF
     "        The first two bits of the MCNext code" CRLF
     "        decide, which of the 11 commands" CRLF
     "        listed above is performed." CRLF},
    {"MCNLabel", "Sprung-Mode(2 Bit) und Maske(4 Bit)",
     "Hier wird eingegeben, wie der nächste MCAR gebildet wird!" CRLF
     "Es ist MCNext=Mode+MCN. Ist Mode=11, so wird" CRLF
     "MCN aufgespalten zu MCN=S_Mode+Maske." CRLF
     "Dabei bedeutet bei Mode 11:" CRLF
     "   S-Mode =00:  MCAR := 4 x MCOPcode" CRLF
     "   S-Mode<>00:  MCAR := 4 x MCOPcode," CRLF
     "                        falls (CC And Maske)<>0" CRLF
     "                MCAR := MCAR + 1" CRLF
     "                        falls (CC And Maske)=0" CRLF,
     "Jump Mode(2 bit) and Mask(4 bit)",
     "MCN has 6 bits. They must be interpreted as a binary number if Mode is 00, 01 or 10. "
     "If the Mode is 11, these six MCN bits are splitted into the Jump Mode and the Mask. Together they "
     "are responsible for jumping to the next address of the ROM! " CRLF
     "It is MCN:=Jump-Mode+Maske. " CRLF
     "If mode=11, then the following possibilities of the Jump-Mode are:" CRLF
     "   Jump-Mode = 00:  MCAR := 4 x MCOPcode" CRLF
     "   Jump-Mode <>00:  MCAR := 4 x MCOPcode," CRLF
     "                        if (CC AND Mask)<>0" CRLF
     "                MCAR := MCAR + 1" CRLF
     "                        if (CC AND Mask)=0" CRLF},
    {"ALULabel", "ALU-Funktions-Code (7 Bit)",
     "Der 7Bit-Code wählt die Operation, die die ALU in der Rechenphase (Phase 2) ausführt. Die "
     "möglichen Operationen zeigt die Auswahlliste." CRLF,
     "ALU Function Code (7 bit)",
     "The 7 bit code selects the operation that the ALU performs in the calculate phase (phase 2). "
     "The drop-down list shows the possible operations."},
    {"XBusLabel", "X-Datenbus-Schalter(8 Bit)",
     "Jedes Bit ist der Schalter eines Allzweckregisters, links das Bit 0, rechts das Bit 7. In der "
     "Holphase (Phase 1) wird das X-Register aus dem Allzweckregister geladen, dessen Schalter 1 ist; "
     "sind mehrere Schalter 1, so gilt das Register mit der höchsten Nummer.",
     "X Databus Switch (8 bit)",
     "Each bit is the switch of one general register, bit 0 on the left, bit 7 on the right. In the "
     "get phase (phase 1) the X register is loaded from the general register whose switch is 1."},
    {"yBusLabel", "Y-Datenbus-Schalter(8 Bit)",
     "Jedes Bit ist der Schalter eines Allzweckregisters, links das Bit 0, rechts das Bit 7. In der "
     "Holphase Phase2 wird das Allzweckregister, dessen Schalter 1 ist, in das Y-Register geladen; "
     "sind mehrere Schalter 1, so gilt das Register mit der höchsten Nummer.",
     "Y Databus Switch (8 bit)",
     "Each bit is the switch of one general register, bit 0 on the left, bit 7 on the right. In the "
     "get phase (phase 1) the Y register is loaded from the general register whose switch is 1."},
    {"zBusLabel", "Z-Datenbus-Schalter(8 Bit)",
     "Jedes Bit ist der Schalter eines Allzweckregisters, links das Bit 0, rechts das Bit 7." CRLF
     "In der Bringphase (Phase 3) erhält jedes Allzweckregister, dessen Schalter 1 ist, den Wert des "
     "Z-Registers.",
     "Z Databus Switch (8 bit)",
     "Each bit is the switch of one general register, bit 0 on the left, bit 7 on the right. In the "
     "put phase (phase 3) every general register whose switch is 1 receives the value of Z."},
    {"IOSchalterLabel", "Input/Output-Schalter (6 Bit)",
     "Diese 6 Schalter bewirken, daß Rechenergebnisse "
     "in speziellen Registern gesichert oder geladen werden. Das  "
     "kann zu verschieden Phasen und mit unterschiedlicher "
     "Priorität geschehen. Deshalb hier nach Phasen und Abarbeitungsweise "
     "die Schalterfunktionen geordnet:" CRLF
     "Phase 1:" CRLF "         R(0-7)->X, R(0-7)->Y" CRLF "         MDR->Y" CRLF "         MDR->MCOP" CRLF
     "Phase 3:" CRLF "         Z->MAR" CRLF "         Z->MDR" CRLF "         MDR->Z" CRLF "         MAR->Z" CRLF
     "         Z->R(0-7)" CRLF,
     "Input/Output Switch (6 bit)",
     "These 6 switches effect that calculation results "
     "are moved into special registers of the CPU. This "
     "can be done in different phases and with different "
     "priority. For this reason, here the function of these switches are listed "
     "in the order of phase and priority level:" CRLF
     "Phase 1:" CRLF "         R(0-7)->X, R(0-7)->Y" CRLF "         MDR->Y" CRLF "         MDR->MCOP" CRLF
     "Phase 3:" CRLF "         Z->MAR" CRLF "         Z->MDR" CRLF "         MDR->Z" CRLF "         MAR->Z" CRLF
     "         Z->R(0-7)" CRLF},
    {"IOStatusLabel", "Input/Output-Modusschalter (2 Bit)",
     "00 und 11: Wartend; das MDR wird nur auf n = 1 bis 4 Byte formatiert. 01: Lesend; nach der "
     "Holphase enthält das MDR die Bytes ab der Adresse MAR, das erste Byte als höchstwertiges. 10: "
     "Schreibend; die Bytes des MDR werden ab der Adresse MAR geschrieben, das höchstwertige zuerst. "
     "Die Einstellung gilt für den ganzen Dreiphasentakt.",
     "Input/Output Mode Switch (2 bit)",
     "00 and 11: waiting; the MDR is only formatted to n = 1 to 4 bytes. 01: reading; after the get "
     "phase the MDR holds the bytes from address MAR on, the first byte as the most significant one. "
     "10: writing; the bytes of the MDR are written from address MAR on, the most significant one "
     "first. The setting holds for the whole three-phase step."},
    {"ByteAnzahlLabel", "Byte-Anzahl-Modus (2 Bit)",
     "Diese 2Bit-Zahl gibt an, wieviel Byte das "
     "MDR verarbeiten kann." CRLF "Die Byteanzahl ist 00B+1",
     "Byteformat (2 bit)",
     "This switch decides, how many bytes the MDR can hold." CRLF "The number of bytes is equal to 00B+1."},
    {"SegmentLabel", "Segmentinhalt - Mnemonik",
     "Dieses Feld enthält die Beschreibung (Mnemonik) des gewählten Segments; sie wird im "
     "Adressrechner angezeigt, während der Mikrocode läuft. Die Mnemonik LOAD-INC-EXECUTE kennzeichnet "
     "das Ende des Load-Increment-Execute-Zyklus, der nur laufen kann, wenn eine der 256 Mnemoniks sie "
     "trägt.",
     "Segment Description - Mnemonic",
     "This box holds the description (mnemonic) of the chosen segment, which the address calculator "
     "shows while the microcode runs. The mnemonic LOAD-INC-EXECUTE marks the stop of the "
     "load-increment-execute cycle, which cannot run unless one of the 256 mnemonics bears it."},
    {"BeschreibungLabel", "Beschreibung - Bemerkungen",
     "In diesem Fenster steht Ihre Bemerkung zum Mikrocodebefehl; sie ist zu sehen, während der "
     "Simulator diesen Befehl ausführt. Es können 512 Zeichen gespeichert werden.",
     "Description Window - Remark Window",
     "This window holds your remark on the microcode instruction; it is visible while the simulator "
     "executes this instruction. 512 characters can be stored."},
};

#undef CRLF

// Colour strip -> caption label(s).
struct Streifen {
    // The strip's object name, in exactly the spelling the window uses: "xbusTeil" has a small b,
    // "yBusTeil" a capital one.
    const char* streifen;
    // One or two labels in the order their boxes appear. The first must be set; nullptr in the
    // second place means there is only one.
    const char* labels[2];
};

// Each label here must have a row in `kErklaerungen`, or the click finds no text. Two captions
// have no strip, MikrocodeTabelleLabel and BeschreibungLabel, as they explain the whole table and
// the remark box and not a column.
const Streifen kStreifen[] = {
    {"AdressenTeil", {"AdresseLabel", nullptr}},   {"ModeTeil", {"ModeLabel", nullptr}},
    {"MCNTeil", {"MCNLabel", nullptr}},            {"ALUFCTeil", {"ALULabel", nullptr}},
    {"xbusTeil", {"XBusLabel", nullptr}},          {"yBusTeil", {"yBusLabel", nullptr}},
    {"zBusTeil", {"zBusLabel", nullptr}},          {"IOSchalterTeil", {"IOSchalterLabel", "IOStatusLabel"}},
    {"ByteAnzahlTeil", {"ByteAnzahlLabel", nullptr}}, {"ReglerTeil", {"SegmentLabel", nullptr}},
};

}  // namespace

// Takes a label, not a strip: for "ModeTeil" it returns false, since strips are resolved by
// ROMErklaerungenFuer first. On false `box` is left untouched, so a caller must not show it. On
// true only its title and text are set.
bool ROMErklaerungSuchen(int sprache, const std::string& label, Frage& box) {
    // 0 is German and 1 English. Without this check the choices below would treat every other
    // number as English.
    if (sprache != 0 && sprache != 1) return false;
    for (const Eintrag& e : kErklaerungen) {
        // One side is a std::string, so this compares the characters, not the pointers.
        if (label == e.label) {
            box.titel = sprache == 0 ? e.titelDe : e.titelEn;
            box.text = sprache == 0 ? e.textDe : e.textEn;
            return true;
        }
    }
    return false;
}

// Captions are tried before strips. "ALULabel" gives itself, "ALUFCTeil" gives "ALULabel", and
// "IOSchalterTeil" gives "IOSchalterLabel" followed by "IOStatusLabel". The caller shows one box
// for each name, in this order.
std::vector<std::string> ROMErklaerungenFuer(const std::string& steuerelement) {
    for (const Eintrag& e : kErklaerungen) {
        // A caption explains itself, so the answer is its own name; the caller can treat captions
        // and strips alike.
        if (steuerelement == e.label) return {e.label};
    }
    for (const Streifen& s : kStreifen) {
        if (steuerelement == s.streifen) {
            std::vector<std::string> labels{s.labels[0]};
            // The check is needed because building a std::string from a null pointer is undefined
            // behaviour.
            if (s.labels[1] != nullptr) labels.emplace_back(s.labels[1]);
            return labels;
        }
    }
    // Not an error: the caller's loop simply does not run.
    return {};
}

// Names each control that has an explanation, captions first and then strips: 13 + 10 = 23 names.
// Since the list is drawn from the two tables, a new row appears here by itself, while the
// window's own table of labels has to be extended by hand.
const std::vector<std::string>& ROMErklaerungsElemente() {
    // Built once, at the first call, by a lambda that is run on the spot; C++ guarantees that this
    // happens only once even with several threads. The vector then stays unchanged until the
    // program ends, so callers may keep the returned reference.
    static const std::vector<std::string> elemente = [] {
        std::vector<std::string> namen;
        for (const Eintrag& e : kErklaerungen) namen.emplace_back(e.label);
        for (const Streifen& s : kStreifen) namen.emplace_back(s.streifen);
        return namen;
    }();
    return elemente;
}

}  // namespace trevolin
