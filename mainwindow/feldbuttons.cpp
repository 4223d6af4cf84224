/*
 * Handles a click on a field button by table lookup: the button's name selects a row of
 * kFeldButtons, which gives the target, width, number base and dialog titles. FeldButtonClick
 * reads the stored value, lets WertEditieren edit it and, once confirmed, writes it to the Zustand
 * before refreshing the field from there. Registers are held as numbers (the MDR also as digits),
 * while switch rows are "0"/"1" text inside AktuellerMikrocodebefehl. A confirmed row then updates
 * the values derived from it, and finally the lines of the pending phase are recoloured where the
 * row affects them.
 */
#include "feldbuttons.h"

#include "maschine.h"
#include "werteditieren.h"
#include "zahlen.h"

#include <QRegularExpression>

#include <algorithm>
#include <cmath>

namespace trevolin {

namespace {

// The order matters: IstSchalterzeile treats ALUFC and everything after it as a switch row, so a
// new register belongs before ALUFC and a new row after it. Two pairs share storage: MCARSpeicher
// and MCARAdressrechner both edit MCARWert, CC and CCRegister both edit CCRegisterWert.
enum class Ziel {
    Allzweckregister, XRegister, YRegister, ZRegister, MDR, MAR, MCARSpeicher, MCARAdressrechner, NextMCAR,
    MCOP, MCN, Maske, CC, CCRegister, CCRegisterALU,
    // Switch rows of the current microinstruction.
    ALUFC, MC, MCNext, XBus, YBus, ZBus, IOSchalter, IOModus,
};

// One editable target. For a switch row the width is also the exact number of characters stored,
// so it must match what ZeileSetzen expects.
struct FeldButton {
    const char* name;
    Ziel ziel;
    int breite;  // bits; 0 for the MDR, whose width follows its byte count
    // 16 or 2; handed to the editor through Uebergabeformat.
    int basis;
    // Both titles are UTF-8 and are decoded with fromUtf8 before use. Those of the all-purpose
    // register end in "R" because the index is appended at the click.
    const char* titelDeutsch;
    const char* titelEnglisch;
};

// Names are compared in full, so the order of the entries is free even where one name begins
// another, as with "Button_CC" and "Button_CC_Register".
const FeldButton kFeldButtons[] = {
    {"Button_Register", Ziel::Allzweckregister, 32, 16, "Allzweckregister R", "All-purpose Register R"},
    {"Button_X_Register", Ziel::XRegister, 32, 16, "X-Register der ALU", "X Register of the ALU"},
    {"Button_Y_Register", Ziel::YRegister, 32, 16, "Y-Register der ALU", "Y Register of the ALU"},
    {"Button_Z_Register", Ziel::ZRegister, 32, 16, "Z-Register der ALU", "Z Register of the ALU"},
    {"Button_MDR", Ziel::MDR, 0, 16, "MDR des externen RAM's", "MDR of the External RAM"},
    {"Button_MAR", Ziel::MAR, 11, 16, "MAR des externen RAM's", "MAR of the External RAM"},
    {"Button_MCROM_MCAR", Ziel::MCARSpeicher, 12, 16, "MCAR des MC-ROMs", "MCAR of the MC-ROM"},
    {"Button_MCAR_MCAR", Ziel::MCARAdressrechner, 10, 16, "MCAR-Register im MC-Adressrechner",
     "MCAR Register of the Microcode Address Calculator"},
    {"Button_MCAR_Next", Ziel::NextMCAR, 10, 16, "MC-Next-Register im Adressrechner",
     "MCNext Register in the MC Address Calculator"},
    {"Button_MCOP", Ziel::MCOP, 8, 16, "MCOP-Register im Adressrechner", "MCOP Register in the MC Address Calculator"},
    {"Button_MCN", Ziel::MCN, 6, 2, "MCN-Adresse", "MCN Address"},
    {"Button_Maske", Ziel::Maske, 4, 2, "Maske für bedingte Sprünge", "Mask for Conditional Jumps"},
    {"Button_CC", Ziel::CC, 4, 2, "CC-Register des Mikrocode-Adressrechners",
     "CC Register of the Microcode Address Calculator"},
    {"Button_CC_Register", Ziel::CCRegister, 4, 2, "Condition-Code-Register", "Condition Code Register"},
    {"Button_CC_Register_ALU", Ziel::CCRegisterALU, 4, 2, "Condition-Code-Register der ALU",
     "ALU's Condition Code Register"},
    {"ALU_FC_Button", Ziel::ALUFC, 7, 2, "ALU-Funktions-Code des aktuellen Mikrocodes",
     "ALU Function Code switches of the current microcode"},
    {"MC_Button", Ziel::MC, 2, 2, "MC-Schalter des aktuellen Mikrocodes", "MC switches of the current microcode"},
    {"MCNext_Button", Ziel::MCNext, 6, 2, "MCNext-Schalter des aktuellen Mikrocodes",
     "MCNext switches of the current microcode"},
    {"X_Bus_Button", Ziel::XBus, 8, 2, "X-Bus-Schalter des aktuellen Mikrocodes", "X Bus switches of the current microcode"},
    {"Y_Bus_Button", Ziel::YBus, 8, 2, "Y-Bus-Schalter des aktuellen Mikrocodes", "Y Bus switches of the current microcode"},
    {"Z_Bus_Button", Ziel::ZBus, 8, 2, "Z-Bus-Schalter des aktuellen Mikrocodes", "Z Bus switches of the current microcode"},
    {"IOSchalter_Button", Ziel::IOSchalter, 8, 2, "IO-Schalter und RAM-Modus des aktuellen Mikrocodes",
     "IO switches of the current microcode"},
    {"IOModus_Button", Ziel::IOModus, 2, 2, "IO-RAM-Format des aktuellen Mikrocodes",
     "Byteformat switches of the current microcode"},
};

bool IstSchalterzeile(Ziel z) { return z >= Ziel::ALUFC; }

// "0"/"1" text of exactly `breite` characters: cut at the left, padded with "0" at the left.
std::string Zeilenbreite(const std::string& text, int breite) {
    // Putting `breite` zeros in front makes the text long enough for any cut. With width 4, "101"
    // becomes "0000101" and then "0101", while "110101" loses its two leading digits and also
    // gives "0101". Hex digits work the same way, which the MDR relies on.
    const std::string t = std::string(static_cast<std::size_t>(breite), '0') + text;
    return t.substr(t.size() - static_cast<std::size_t>(breite));
}

// Reads and writes one switch row of the current microinstruction.
std::string Zeile(const Mikrocodebefehl& m, Ziel z) {
    switch (z) {
        case Ziel::ALUFC: return m.ALUFC;
        case Ziel::MC: return m.MC;
        // The row is stored in two parts, jump mode first and mask second; ZeileSetzen splits it
        // in the same order.
        case Ziel::MCNext: return m.MCN.Sprungmode + m.MCN.Maske;
        case Ziel::XBus: return m.XBus;
        case Ziel::YBus: return m.YBus;
        case Ziel::ZBus: return m.ZBus;
        case Ziel::IOSchalter: return m.IOSchalter.Text();
        case Ziel::IOModus: return m.Byteformat;
        default: return std::string();
    }
}

// Expects text already brought to the row's width by Zeilenbreite. The MCNext case depends on it,
// since its second substr would throw on text shorter than two characters.
void ZeileSetzen(Mikrocodebefehl& m, Ziel z, const std::string& text) {
    switch (z) {
        case Ziel::ALUFC: m.ALUFC = text; break;
        case Ziel::MC: m.MC = text; break;
        case Ziel::MCNext:
            // "100110" is split into Sprungmode "10" and Maske "0110".
            m.MCN.Sprungmode = text.substr(0, 2);
            m.MCN.Maske = text.substr(2, 4);
            break;
        case Ziel::XBus: m.XBus = text; break;
        case Ziel::YBus: m.YBus = text; break;
        case Ziel::ZBus: m.ZBus = text; break;
        case Ziel::IOSchalter: m.IOSchalter.SetzeText(text); break;
        case Ziel::IOModus: m.Byteformat = text; break;
        default: break;
    }
}

// Meant for switch rows only: the default answers IOModus for a register too, so callers check
// IstSchalterzeile first.
Feld ZeilenFeld(Ziel z) {
    switch (z) {
        case Ziel::ALUFC: return Feld::ALU_FC;
        case Ziel::MC: return Feld::MC;
        case Ziel::MCNext: return Feld::MCNext;
        case Ziel::XBus: return Feld::X_Bus;
        case Ziel::YBus: return Feld::Y_Bus;
        case Ziel::ZBus: return Feld::Z_Bus;
        case Ziel::IOSchalter: return Feld::IOSchalter;
        default: return Feld::IOModus;
    }
}

// Reads the row with the highest bit first: "1010" runs through 1, 2, 5 and 10. A character other
// than '1' counts as 0, and an empty row gives 0.
int ZeilenWert(const std::string& zeile) {
    int v = 0;
    for (char c : zeile) v = v * 2 + (c == '1' ? 1 : 0);
    return v;
}

// The MDR's width in bits: four for each of its digits.
int MDRBreite(const Zustand& z) {
    const int ziffern = static_cast<int>(z.MDRZiffern.size());
    // The stored digits take precedence over the byte count: "00FF" means 16 bits. Without digits
    // the byte count decides, limited to 1 to 4 and so to 8 to 32 bits.
    if (ziffern > 0) return 4 * ziffern;
    return 8 * std::clamp(z.ByteAnzahlWert, 1, 4);
}

// Returns a reference into the state, so assigning to the result changes the register. The default
// takes every other target for an all-purpose register, hence callers must pass only the targets
// handled here. A double holds each 32-bit value exactly.
double& Registerwert(Zustand& z, Ziel ziel, int index) {
    switch (ziel) {
        case Ziel::XRegister: return z.XWert;
        case Ziel::YRegister: return z.YWert;
        case Ziel::ZRegister: return z.ZWert;
        case Ziel::MDR: return z.MDRWert;
        default: return z.AllzweckregisterWert[static_cast<std::size_t>(index)];
    }
}

// Every field that shows the register, from the state.
void RegisterZeigen(Maschine& maschine, Ziel ziel, int index) {
    Zustand& z = maschine.zustand();
    Anzeige& a = maschine.anzeige();
    switch (ziel) {
        case Ziel::Allzweckregister:
            a.FeldText(AllzweckregisterFeld(index), HexText(z.AllzweckregisterWert[static_cast<std::size_t>(index)], 8));
            break;
        case Ziel::XRegister: a.FeldText(Feld::X_Register, HexText(z.XWert, 8)); break;
        case Ziel::YRegister: a.FeldText(Feld::Y_Register, HexText(z.YWert, 8)); break;
        case Ziel::ZRegister: a.FeldText(Feld::Z_Register, HexText(z.ZWert, 8)); break;
        // Shown from the digit text and not from MDRWert, so leading zeros keep the current byte
        // count visible.
        case Ziel::MDR: a.FeldText(Feld::MDR, z.MDRZiffern + "H"); break;
        case Ziel::MAR: a.FeldText(Feld::MAR, HexText(z.MARWert, 3)); break;
        case Ziel::MCARSpeicher:
        case Ziel::MCARAdressrechner:
            // Both fields show the one register MCAR; neither may go on showing a value it no
            // longer holds (the get phase reads the ROM at the edited address).
            a.FeldText(ziel == Ziel::MCARSpeicher ? Feld::MCAR_Speicher : Feld::MCAR_Adressrechner,
                       HexText(z.MCARWert, 3));
            a.FeldText(ziel == Ziel::MCARSpeicher ? Feld::MCAR_Adressrechner : Feld::MCAR_Speicher,
                       HexText(z.MCARWert, 3));
            break;
        case Ziel::NextMCAR: a.FeldText(Feld::NextMCAR_Adressrechner, HexText(z.NextMCARWert, 3)); break;
        case Ziel::MCOP: a.FeldText(Feld::MCOP, HexText(z.MCOPWert, 2)); break;
        case Ziel::MCN: a.FeldText(Feld::MCN, BinText(z.MCNWert, 6)); break;
        case Ziel::Maske: a.FeldText(Feld::MCAR_Maske, BinText(z.MaskeWert, 4)); break;
        // Both flag buttons edit the same CCRegisterWert, so each case refreshes both fields. The
        // ALU's flags are a separate value with a field of their own.
        case Ziel::CC:
            a.FeldText(Feld::MCAR_CC_Register, BinText(z.CCRegisterWert, 4));
            a.FeldText(Feld::CC_Register, BinText(z.CCRegisterWert, 4));
            break;
        case Ziel::CCRegister:
            a.FeldText(Feld::CC_Register, BinText(z.CCRegisterWert, 4));
            a.FeldText(Feld::MCAR_CC_Register, BinText(z.CCRegisterWert, 4));
            break;
        case Ziel::CCRegisterALU: a.FeldText(Feld::CC_Register_ALU, BinText(z.CCRegisterALUWert, 4)); break;
        default: break;
    }
}

// Takes the edited value in two forms: the MDR is stored from `text`, the other registers from
// `wert`. The narrower registers use a modulus of two to the power of their table width, such as
// 2048 for the 11 bits of the MAR; the two must be changed together.
void RegisterSchreiben(Zustand& z, Ziel ziel, int index, double wert, const std::string& text) {
    switch (ziel) {
        case Ziel::Allzweckregister:
        case Ziel::XRegister:
        case Ziel::YRegister:
        case Ziel::ZRegister: Registerwert(z, ziel, index) = wert; break;
        // The width is taken from the old digits before they are replaced, so an edit keeps the
        // byte count: at 16 bits "1F" is stored as "001F".
        case Ziel::MDR: MDRZiffernSetzen(z, Zeilenbreite(text, MDRBreite(z) / 4)); break;
        case Ziel::MAR: z.MARWert = ModuloPositiv(wert, 2048); break;
        // Same register as in the next case but with a wider limit: 12 bits here, 10 bits when
        // edited in the address calculator.
        case Ziel::MCARSpeicher: z.MCARWert = ModuloPositiv(wert, 4096); break;
        case Ziel::MCARAdressrechner: z.MCARWert = ModuloPositiv(wert, 1024); break;
        case Ziel::NextMCAR: z.NextMCARWert = ModuloPositiv(wert, 1024); break;
        case Ziel::MCOP: z.MCOPWert = ModuloPositiv(wert, 256); break;
        case Ziel::MCN: z.MCNWert = ModuloPositiv(wert, 64); break;
        case Ziel::Maske: z.MaskeWert = ModuloPositiv(wert, 16); break;
        case Ziel::CC:
        case Ziel::CCRegister: z.CCRegisterWert = ModuloPositiv(wert, 16); break;
        case Ziel::CCRegisterALU: z.CCRegisterALUWert = ModuloPositiv(wert, 16); break;
        default: break;
    }
}

// Supplies the number the dialog starts from. It is a copy, so editing it leaves the state alone
// until the write back. A switch row reaches the default and is converted from its text, "0110"
// giving 6.
double Startwert(const Zustand& z, Ziel ziel, int index) {
    switch (ziel) {
        case Ziel::Allzweckregister: return z.AllzweckregisterWert[static_cast<std::size_t>(index)];
        case Ziel::XRegister: return z.XWert;
        case Ziel::YRegister: return z.YWert;
        case Ziel::ZRegister: return z.ZWert;
        case Ziel::MDR: return z.MDRWert;
        case Ziel::MAR: return z.MARWert;
        case Ziel::MCARSpeicher:
        case Ziel::MCARAdressrechner: return z.MCARWert;
        case Ziel::NextMCAR: return z.NextMCARWert;
        case Ziel::MCOP: return z.MCOPWert;
        case Ziel::MCN: return z.MCNWert;
        case Ziel::Maske: return z.MaskeWert;
        case Ziel::CC:
        case Ziel::CCRegister: return z.CCRegisterWert;
        case Ziel::CCRegisterALU: return z.CCRegisterALUWert;
        default: return ZeilenWert(Zeile(z.AktuellerMikrocodebefehl, ziel));
    }
}

// What follows from a written switch row.
void ZeileFolgen(Maschine& maschine, Ziel ziel) {
    Zustand& z = maschine.zustand();
    Anzeige& a = maschine.anzeige();
    Mikrocodebefehl& m = z.AktuellerMikrocodebefehl;
    switch (ziel) {
        case Ziel::ALUFC:
            // The mask keeps the index within 0 to 127, the range of a seven-bit row, before it
            // selects an entry of ALUBefehle.
            z.ALUFCWert = ZeilenWert(m.ALUFC) & 127;
            a.FeldText(Feld::ALU_Operation,
                       OhneEndLeerzeichen(z.ALUBefehle[static_cast<std::size_t>(z.ALUFCWert)].Name));
            break;
        case Ziel::MC:
        // One operation text is refreshed for either row, after the new row has been stored.
        case Ziel::MCNext: a.FeldText(Feld::MC_Operation, maschine.MCOperationText()); break;
        case Ziel::IOSchalter:
            // IO7 counts 2 and IO8 counts 1, so '1' and '0' give status 2.
            z.IOStatusWert = (m.IOSchalter.IO7 == '1' ? 2 : 0) + (m.IOSchalter.IO8 == '1' ? 1 : 0);
            a.FeldText(Feld::IOStatus, maschine.IOStatusText());
            break;
        case Ziel::IOModus: {
            // The two-bit row holds the byte count less one: "00" means 1 byte, "10" means 3 and
            // "11" means 4.
            z.ByteAnzahlWert = ZeilenWert(m.Byteformat) + 1;
            a.FeldText(Feld::ByteAnzahl, " " + std::to_string(z.ByteAnzahlWert) + " Byte");
            // The low-order bytes stay; new high-order bytes are "00", surplus ones are dropped.
            MDRByteanzahlAendern(z, z.ByteAnzahlWert);
            // Must follow the change of the byte count, which alters the digits shown here.
            a.FeldText(Feld::MDR, z.MDRZiffern + "H");
            break;
        }
        default: break;
    }
}

// Recolours the pending phase's lines where the row takes part in that phase.
void LeitungenFolgen(Maschine& maschine, Ziel ziel) {
    // Phase runs on cyclically: 0 and 3 lead to phase 1, 1 to phase 2 and 2 to phase 3.
    const int kommend = maschine.zustand().Phase % 3 + 1;
    bool betroffen = false;
    switch (ziel) {
        case Ziel::XBus:
        case Ziel::YBus: betroffen = kommend == 1; break;
        case Ziel::ALUFC: betroffen = kommend == 2; break;
        case Ziel::ZBus: betroffen = kommend == 3; break;
        case Ziel::MC:
        case Ziel::MCNext:
        // These rows cause a redraw whichever phase is pending.
        case Ziel::IOSchalter: betroffen = true; break;
        default: break;
    }
    if (betroffen) maschine.anzeige().Leitungen(kommend);
}

// Splits "Button_Register(3)" into the base name and index 3; a name without parentheses is looked
// up as it stands with index 0. The result points into the constant table and stays valid, or is
// null for an unknown name.
const FeldButton* ButtonSuchen(const QString& name, int& index) {
    static const QRegularExpression mitIndex(QStringLiteral("^(\\w+)\\((\\d+)\\)$"));
    QString grundname = name;
    index = 0;
    const auto treffer = mitIndex.match(name);
    if (treffer.hasMatch()) {
        grundname = treffer.captured(1);
        index = treffer.captured(2).toInt();
    }
    for (const auto& b : kFeldButtons) {
        if (grundname != QLatin1String(b.name)) continue;
        const bool feld = b.ziel == Ziel::Allzweckregister;
        // An index is required for the all-purpose registers and refused elsewhere:
        // "Button_Register" and "Button_MAR(0)" both find nothing.
        if (feld != treffer.hasMatch()) return nullptr;
        // Limits the index to 0 to 7; the functions that access the register array do not check it
        // again.
        if (feld && (index < 0 || index > 7)) return nullptr;
        return &b;
    }
    return nullptr;
}

}  // namespace

void FeldButtonClick(QWidget* /*fenster*/, Maschine& maschine, const QString& button) {
    int index = 0;
    const FeldButton* b = ButtonSuchen(button, index);
    if (!b) return;
    Zustand& z = maschine.zustand();
    const bool schalter = IstSchalterzeile(b->ziel);
    const bool spracheGueltig = z.Sprache == 0 || z.Sprache == 1;

    if (spracheGueltig) {
        // Width and base reach the editor through the state, so both must be set before
        // WertEditieren is called.
        z.Bitbreite = b->ziel == Ziel::MDR ? MDRBreite(z) : b->breite;
        z.Uebergabeformat = b->basis;
        QString titel = QString::fromUtf8(z.Sprache == 0 ? b->titelDeutsch : b->titelEnglisch);
        if (b->ziel == Ziel::Allzweckregister) titel += QString::number(index);

        double wert = Startwert(z, b->ziel, index);
        if (schalter) maschine.anzeige().FeldText(ZeilenFeld(b->ziel), Zeile(z.AktuellerMikrocodebefehl, b->ziel));
        bool ok = false;
        const std::string text = WertEditieren(z, wert, titel, EditorAufrufer::Hauptfenster, &ok).toStdString();

        // Abbrechen writes nothing back: a timed run may have changed the register or the row
        // meanwhile. Either way the field shows what is stored.
        if (schalter) {
            if (ok) {
                ZeileSetzen(z.AktuellerMikrocodebefehl, b->ziel, Zeilenbreite(text, b->breite));
            }
            maschine.anzeige().FeldText(ZeilenFeld(b->ziel), Zeile(z.AktuellerMikrocodebefehl, b->ziel));
            // Runs only after the row is stored, because the derived values are read back from the
            // stored row.
            if (ok) ZeileFolgen(maschine, b->ziel);
        } else {
            if (ok) RegisterSchreiben(z, b->ziel, index, wert, text);
            RegisterZeigen(maschine, b->ziel, index);
        }
    }
    // Stands outside the language check and does not depend on `ok`: a click on a switch row
    // brings the lines up to date even after Abbrechen or when no dialog was shown.
    if (schalter) LeitungenFolgen(maschine, b->ziel);
}

}  // namespace trevolin
