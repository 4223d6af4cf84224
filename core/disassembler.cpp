#include "disassembler.h"

#include "zahlen.h"

namespace trevolin {

namespace {

struct Platzhalter {
    const char* text;
    int anzahl;
    int hoechsteAdresse;  // the opcode's address bound: its last operand byte at 2046 at most
};

// Longest first: each placeholder holds every shorter one.
constexpr Platzhalter kPlatzhalter[] = {
    {" nmlkj", 5, kRAMGroesse - 7},
    {" nmlk", 4, kRAMGroesse - 6},
    {" nml", 3, kRAMGroesse - 5},
    {" nm", 2, kRAMGroesse - 4},
    {" n", 1, kRAMGroesse - 3},
};

const RAMZelle& Zelle(const Zustand& z, int adresse) {
    return z.RAMSpeicher[static_cast<std::size_t>(adresse)];
}

// The mnemonic of a byte's segment as it is shown: exactly 20 characters, even from a damaged file,
// so that what declares operands is what the line shows.
std::string Mnemonik(const Zustand& z, int byte) {
    return FesteBreite(z.Mnemoniks[static_cast<std::size_t>(byte)], kMnemonikBreite);
}

// "[" hex3(Adresse) "H]=" hex2(Wert) "H: ", the 10 characters both kinds of line begin with.
void ZeilenAnfang(const Zustand& z, int adresse, std::string& zeile) {
    const RAMZelle& zelle = Zelle(z, adresse);
    zeile.assign("[");
    zeile += ZahlInSystemzahl(zelle.Adresse, 16, 3);
    zeile += "H]=";
    zeile += ZahlInSystemzahl(RAMByte(zelle), 16, 2);
    zeile += "H: ";
}

}  // namespace

int RAMByte(const RAMZelle& zelle) { return zelle.Wert & 0xFF; }

int OperandenAnzahl(const std::string& mnemonik, int adresse) {
    for (const Platzhalter& p : kPlatzhalter) {
        if (adresse <= p.hoechsteAdresse && mnemonik.find(p.text) != std::string::npos) return p.anzahl;
    }
    return 0;
}

char OperandenBuchstabe(int j) {
    static const char kBuchstaben[] = "nmlkj";
    return j >= 1 && j <= 5 ? kBuchstaben[j - 1] : '?';
}

std::string OpcodeZeile(const Zustand& z, int adresse) {
    std::string zeile;
    ZeilenAnfang(z, adresse, zeile);
    zeile += Mnemonik(z, RAMByte(Zelle(z, adresse)));
    return zeile;
}

std::string OperandenZeile(const Zustand& z, int adresse, char buchstabe) {
    std::string zeile;
    ZeilenAnfang(z, adresse, zeile);
    zeile += buchstabe;
    return zeile;
}

void Disassemblieren(const Zustand& z, std::vector<std::string>& zeilen) {
    zeilen.resize(static_cast<std::size_t>(kDisassemblerZeilen));
    int c = 0;
    while (c < kDisassemblerZeilen) {
        const std::string mnemonik = Mnemonik(z, RAMByte(Zelle(z, c)));
        std::string& opcode = zeilen[static_cast<std::size_t>(c)];
        ZeilenAnfang(z, c, opcode);
        opcode += mnemonik;
        const int k = OperandenAnzahl(mnemonik, c);
        for (int j = 1; j <= k; ++j) {
            ++c;
            std::string& operand = zeilen[static_cast<std::size_t>(c)];
            ZeilenAnfang(z, c, operand);
            operand += OperandenBuchstabe(j);
        }
        ++c;
    }
}

}  // namespace trevolin
