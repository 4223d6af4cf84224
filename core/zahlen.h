// Conversions between values and digit texts, and two numeric helpers of the ALU.
//
// Digit values 0 to 9 are written "0" to "9", 10 to 35 "A" to "Z". A digit text holds the most
// significant digit first and carries no sign, prefix or suffix. Every helper is total: a base
// outside 2 to 36 is treated as 2 or 36, a width below 1 gives an empty text, and a value that is not
// finite counts as zero.
#pragma once

#include <string>

namespace trevolin {

// A non-negative value as exactly `breite` digits of `basis`, zero-padded; high-order digits that do
// not fit are dropped (4095, 16, 2 gives "FF"). A negative value comes out in radix complement.
std::string ZahlInSystemzahl(int wert, int basis, int breite);

// Any value reduced modulo basis^breite into 0 .. basis^breite - 1 (a negative value in radix
// complement), written as exactly `breite` digits. Takes the same short time for any magnitude.
// A fractional part is dropped first; a value that is not finite gives `breite` zeros.
std::string ZahlInSystemzahlMitVorzeichen(double wert, int basis, int breite);

// Digits (blanks at both ends ignored; empty gives 0) to an unsigned number. A result beyond the
// range of int is held at the nearest end of that range.
int SystemzahlInZahl(const std::string& text, int basis);

// Digits to a signed value: a first digit of at least basis \ 2 makes the text negative in radix
// complement of its own length ("FF" gives -1, "0FF" 255). Computed exactly and rounded once to the
// nearest double, so that every result below 2^53 in size is exact (the 64-bit MDR needs this).
// Blanks at both ends are ignored; an empty text, and a result beyond the range of double, gives 0.
double SystemzahlInZahlMitVorzeichen(const std::string& text, int basis);

// basis raised to exponent; exact whenever the power is representable.
double Potenz(double basis, int exponent);

// 0 to 9 give '0' to '9', 10 to 35 give 'A' to 'Z'; any other value gives '0'.
char ZifferInZeichen(int ziffer);

// The digit value of the first character: '0'..'9' give 0..9, 'A'..'Z' give 10..35, every other
// character (and an empty text) gives 0.
int ZeichenInZiffer(const std::string& text);
int ZeichenInZiffer(char zeichen);

// Truncation toward zero; a value that is not finite is returned as it is.
double Abschneiden(double x);

// The integer part of x modulo m, in 0 .. m - 1. m below 1, or x not finite, gives 0.
int ModuloPositiv(double x, int m);

// The value as `breite` hexadecimal digits followed by "H" (registers: 8, addresses: 3, bytes: 2).
std::string HexText(double wert, int breite);
// The value as `breite` binary digits followed by "B".
std::string BinText(double wert, int breite);

}  // namespace trevolin
