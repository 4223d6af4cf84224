// The state of the simulated machine, of the project and of the mode.
//
// Every switch, bit field and address text is held as text ("0" and "1" characters); the 49 bits of a
// microinstruction are never packed into a number. Texts are UTF-8; a fixed width counts characters
// (code points), not bytes, and the project files store each character as one Windows-1252 byte.
#pragma once

#include <array>
#include <string>

namespace trevolin {

// Switch row of the IO block: IO1 Z->MAR, IO2 Z->MDR, IO3 MDR->Z, IO4 MDR->Y, IO5 MDR->MCOP,
// IO6 MAR->Z, IO7 and IO8 the RAM access bits.
struct IOSchalterFeld {
    char IO1 = '0', IO2 = '0', IO3 = '0', IO4 = '0', IO5 = '0', IO6 = '0', IO7 = '0', IO8 = '0';
    // k from 1 to 8.
    char& operator[](int k);
    char operator[](int k) const;
    std::string Text() const;          // the eight characters IO1 to IO8
    void SetzeText(const std::string& acht);  // padded with "0" / cut to eight characters
};

struct MCNFeld {
    std::string Sprungmode = "00";  // 2 characters
    std::string Maske = "0000";     // 4 characters
};

// One microinstruction, 53 characters: also the record of the ".ROM" file.
struct Mikrocodebefehl {
    std::string Adresse = "000H";     // 4: three hex digits and "H"
    std::string MC = "00";            // 2
    MCNFeld MCN;                      // 2 + 4
    std::string ALUFC = "0000000";    // 7
    std::string XBus = "00000000";    // 8: character k puts R(k-1) on the X bus
    std::string YBus = "00000000";    // 8
    std::string ZBus = "00000000";    // 8: character k loads Z into R(k-1)
    IOSchalterFeld IOSchalter;        // 8
    std::string Byteformat = "00";    // 2: byte count - 1

    bool operator==(const Mikrocodebefehl& o) const;
    bool operator!=(const Mikrocodebefehl& o) const { return !(*this == o); }
};

struct Bemerkung {
    int Adresse = 0;          // 16-bit in the files
    char Markierung = ' ';    // '*' = stored in the ".BES" file
    std::string Text;         // 512 characters, lines separated by CR LF, blank padded
};

struct RAMZelle {
    int Adresse = 0;  // the cell's own address
    int Wert = 0;     // the byte, 0 to 255
};

struct ALUBefehl {
    int Code = 0;
    std::string Name;  // 30 characters, blank padded
};

constexpr int kROMGroesse = 1024;
constexpr int kSegmente = 256;
constexpr int kRAMGroesse = 2048;
constexpr int kALUBefehle = 128;
constexpr int kMCARModi = 5;
constexpr int kMnemonikBreite = 20;
constexpr int kBemerkungBreite = 512;
constexpr int kALUNameBreite = 30;
constexpr int kMCARModusBreite = 27;

// The whole state. One object lives for the whole run of the program and is passed by reference.
struct Zustand {
    // Tables.
    std::array<Mikrocodebefehl, kROMGroesse> Mikrocode{};
    std::array<std::string, kSegmente> Mnemoniks{};          // 20 characters each
    std::array<Bemerkung, kROMGroesse> MikrocodeBemerkungen{};
    std::array<RAMZelle, kRAMGroesse> RAMSpeicher{};
    std::array<ALUBefehl, kALUBefehle> ALUBefehle{};
    std::array<std::string, kMCARModi> MCARModi{};          // 27 characters each

    // Current microinstruction register and the mnemonic of its segment.
    Mikrocodebefehl AktuellerMikrocodebefehl{};
    std::string AktuelleMnemonik = std::string(kMnemonikBreite, ' ');

    // Integral machine values, kept as 64-bit floating point; shown modulo 2^32.
    std::array<double, 8> AllzweckregisterWert{};
    double XWert = 0, YWert = 0, ZWert = 0;
    double MDRWert = 0;
    std::string MDRZiffern = "";  // 2n hex digits, the byte at MAR first

    // Small registers and scalars.
    int MARWert = 0;            // 0 to 2047
    int ByteAnzahlWert = 0;     // 1 to 4 (0 until the first reset)
    int IOStatusWert = 0;       // 1 reading, 2 writing, 0 and 3 waiting
    int MCARWert = 0;           // 0 to 1023 (an edit from the diagram can set up to 4095)
    int NextMCARWert = 0;       // 0 to 1023
    int MCOPWert = 0;           // 0 to 255
    int MCNWert = 0;            // 0 to 63
    int MaskeWert = 0;          // 0 to 15
    int ALUFCWert = 0;          // 0 to 127
    int CCRegisterALUWert = 0;  // 0 to 15: 8 zero/equal, 4 positive/greater, 2 negative/less, 1 overflow
    int CCRegisterWert = 0;     // 0 to 15
    int Phase = 0;              // phase executed last: 0 none yet, 1 get, 2 calculate, 3 put
    int Verzoegerung = 0;       // step delay in hundredths of a second, 0 to 2880
    int Haltadresse = 0;        // stop address of the timed runs
    int ZyklusLaeuft = 0;       // run state of the cycle button
    int ProgrammLaeuft = 0;     // run state of the break-point button

    // Mode and project.
    int Sprache = 1;                 // 0 German, 1 English
    int ErkundungsmodusAktiv = 1;    // 1 exploration mode, 0 microcode simulation
    std::string Projektpfad = "Trevolyn";
    std::string Dateiendung = "";    // extension of the last Open ("ROM" or "IDX")
    // Changed flags per file group: the ROM group (microcode, mnemonics, remarks) and the RAM.
    // Each is cleared only by a save that wrote its group's files.
    int ROMGeaendert = 0;
    int RAMGeaendert = 0;
    int ProjektGeaendert() const { return ROMGeaendert | RAMGeaendert; }

    // Protocol of the number entry dialog.
    int Bitbreite = 0;
    int Uebergabeformat = 0;
};

// Text helpers shared by every module.
// Number of characters (code points) of a UTF-8 text.
int Zeichenanzahl(const std::string& utf8);
// The text padded with blanks on the right or cut on the right to exactly `breite` characters.
std::string FesteBreite(const std::string& utf8, int breite);
// The text without blanks at its end.
std::string OhneEndLeerzeichen(const std::string& text);
// The default text of a remark: "Phase 1:" ... padded to 512 characters.
std::string StandardBemerkungstext();

// The five initialisers; none takes an argument besides the state, none fails.
void MikrocodeRegisterLoeschen(Zustand& z);
void BemerkungenInitialisieren(Zustand& z);
void SpeicherInitialisieren(Zustand& z);
void ALUBefehleInitialisieren(Zustand& z);
void MCARModiInitialisieren(Zustand& z);

// The MDR's byte text. Setting the text recomputes `MDRWert` (its signed value over its own
// length). A change of the byte count to n (1 to 4; other values are held to that range) keeps the
// low-order bytes, pads with "00" bytes in front or drops high-order bytes.
void MDRZiffernSetzen(Zustand& z, const std::string& ziffern);
void MDRByteanzahlAendern(Zustand& z, int n);

// Markers in the mnemonics. Each returns the first matching segment, or -1.
int FetchSegment(const Zustand& z);  // upper case holds "LOAD", "INC" and "EXE"
int BreakSegment(const Zustand& z);  // upper case holds "BREAK", "HALT" or "STOP"

}  // namespace trevolin
