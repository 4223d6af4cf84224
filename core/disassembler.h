// The disassembler: reads the external RAM from address 0 upward as a sequence of machine
// instructions and gives one text line per address. The byte at an instruction's address is its
// opcode; the mnemonic of that opcode's segment names it and declares, by an operand placeholder in
// its text, how many operand bytes follow. Reads only `RAMSpeicher` and `Mnemoniks`, so the RAM
// editor and the listings build the same lines.
#pragma once

#include "zustand.h"

#include <string>
#include <vector>

namespace trevolin {

constexpr int kDisassemblerZeilen = kRAMGroesse;
constexpr int kOpcodeZeilenBreite = 32;
constexpr int kOperandenZeilenBreite = 13;

// The byte of a cell, 0 to 255 whatever a damaged file left in it.
int RAMByte(const RAMZelle& zelle);

// The number of operand bytes (0 to 5) that `mnemonik` declares for an opcode at `adresse`. The
// placeholders " nmlkj", " nmlk", " nml", " nm" and " n" (case-sensitive, leading blank included)
// are tried longest first; each counts only as long as its last operand byte lands at 2046 or below.
int OperandenAnzahl(const std::string& mnemonik, int adresse);

// The letter of the j-th operand byte (j from 1 to 5): n, m, l, k, j.
char OperandenBuchstabe(int j);

// "[" hex3(Adresse) "H]=" hex2(Wert) "H: " and the mnemonic of the byte's segment, 20 characters.
std::string OpcodeZeile(const Zustand& z, int adresse);
// "[" hex3(Adresse) "H]=" hex2(Wert) "H: " and the operand's letter.
std::string OperandenZeile(const Zustand& z, int adresse, char buchstabe);

// Writes the 2048 lines into `zeilen` (line a for address a), reusing the strings it holds.
void Disassemblieren(const Zustand& z, std::vector<std::string>& zeilen);

}  // namespace trevolin
