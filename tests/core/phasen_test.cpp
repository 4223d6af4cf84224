// Get and put phase: bus moves, their priorities, the MDR byte text, the RAM and the exact texts
// a phase shows.
#include "fakes.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

namespace trevolin {
namespace {

using test::Pruefstand;

// A machine in microcode simulation, after a reset, the phase set so that the next single phase is
// the given one.
struct Phasenstand : Pruefstand {
    // The reset draws a random next address, so it is set to 0 to make a put phase load ROM cell
    // 0. Simulation clears the recorded calls, but Text() still returns what the reset last wrote
    // to a field.
    Phasenstand() {
        Simulation();
        z().NextMCARWert = 0;
    }
    // Addresses wrap at the RAM size, so a list started at 2046 continues at 0.
    void RAM(int adresse, std::initializer_list<int> bytes) {
        for (int b : bytes) z().RAMSpeicher[static_cast<std::size_t>(adresse++ % kRAMGroesse)].Wert = b;
    }
    // Changes the loaded instruction, not the ROM, so the next put phase replaces it with the ROM
    // cell at the next address. The io text needs eight characters, since positions 6 and 7 are
    // read here.
    void Register(const std::string& io, int bytes = 1, const char* xbus = "00000000",
                  const char* ybus = "00000000", const char* zbus = "00000000") {
        Mikrocodebefehl& m = z().AktuellerMikrocodebefehl;
        m.IOSchalter.SetzeText(io);
        m.XBus = xbus;
        m.YBus = ybus;
        m.ZBus = zbus;
        // The phases use the decoded status beside the switches, so both are kept in step: 1
        // reads, 2 writes, 3 has both switches set.
        z().IOStatusWert = (io[6] == '1' ? 2 : 0) + (io[7] == '1' ? 1 : 0);
        z().ByteAnzahlWert = bytes;
    }
    // Keeps digits, value and byte count consistent, two digits per byte. It overrides the byte
    // count given to Register and therefore has to be called after it.
    void MDR(const std::string& ziffern) {
        z().MDRZiffern = ziffern;
        z().MDRWert = Maschine::MDRWertAus(ziffern);
        z().ByteAnzahlWert = static_cast<int>(ziffern.size() / 2);
    }
    bool Aufgerufen(const std::string& aufruf) const {
        for (const auto& a : anzeige.aufrufe) {
            if (a == aufruf) return true;
        }
        return false;
    }
};

// ------------------------------------------------------------------------------------ get phase

TEST(Holphase, RAMLesenUeberDasEndeDesRAM) {
    Phasenstand p;
    p.RAM(2046, {0x11, 0x22, 0x33, 0x44});
    p.Register("00000001", 4);
    p.z().MARWert = 2046;
    p.maschine.Holphase();
    EXPECT_EQ(p.z().MDRZiffern, "11223344");
    EXPECT_EQ(p.z().MDRWert, 0x11223344);
    EXPECT_EQ(p.anzeige.Text(Feld::MDR), "11223344H");
    // A RAM row shows eight cells, so address 2046 lies in row 2046 / 8 = 255.
    EXPECT_TRUE(p.Aufgerufen("RAMZeileWaehlen 255"));
}

TEST(Holphase, BusseLetzterSchalterGewinnt) {
    Phasenstand p;
    for (int i = 0; i < 8; ++i) p.z().AllzweckregisterWert[static_cast<std::size_t>(i)] = 100 + i;
    p.z().XWert = -5;
    p.z().YWert = -6;
    // Switches 0 and 7 are both on and later ones overwrite earlier ones, so X ends with register
    // 7, which holds 107. Below, switches 1 and 2 leave 102 in Y.
    p.Register("00000000", 1, "10000001", "00000000");
    p.maschine.Holphase();
    EXPECT_EQ(p.z().XWert, 107);
    EXPECT_EQ(p.z().YWert, -6);  // no Y switch: Y keeps its value
    p.Register("00000000", 1, "00000000", "01100000");
    p.maschine.Holphase();
    EXPECT_EQ(p.z().YWert, 102);
}

TEST(Holphase, MDRNachY) {
    struct Fall { const char* ziffern; double y; };
    // Only a four-byte value has a sign: FFFFFF stays 16777215, while FFFFFFFF becomes -1.
    const Fall faelle[] = {{"FF", 255}, {"FFFF", 65535}, {"FFFFFF", 16777215}, {"FFFFFFFF", -1}, {"80000000", -2147483648.0}};
    for (const Fall& f : faelle) {
        Phasenstand p;
        // Register 1 is also switched onto the Y bus. Its 9 must be overwritten, because the MDR
        // transfer comes after the bus transfer.
        p.z().AllzweckregisterWert[1] = 9;
        p.Register("00010000", 1, "00000000", "01000000");
        p.MDR(f.ziffern);
        p.maschine.Holphase();
        EXPECT_EQ(p.z().YWert, f.y) << f.ziffern;
        // The final value would not show that the bus transfer happened at all; the two writes do.
        EXPECT_EQ(p.anzeige.Anzahl(Feld::Y_Register), 2);  // bus, then MDR
    }
}

TEST(Holphase, MCOPNimmtDasLetzteByte) {
    // Four bytes read, MCOP takes the byte at MAR + 3 while the disassembly follows MAR; a negative
    // MDR value does not matter.
    Phasenstand p;
    p.RAM(100, {0x81, 0x82, 0x83, 0xF4});
    // The fifth IO switch loads MCOP and the eighth reads RAM. Both act in one get phase, and MCOP
    // must see the bytes just read: F4H from address 103.
    p.Register("00001001", 4);
    p.z().MARWert = 100;
    p.maschine.Holphase();
    EXPECT_EQ(p.z().MCOPWert, 0xF4);
    EXPECT_EQ(p.anzeige.Text(Feld::MCOP), "F4H");
    EXPECT_TRUE(p.Aufgerufen("DisassemblerZeileWaehlen 100"));

    // Without a read, MCOP takes the byte already in the MDR, unsigned, so FF gives 255.
    Phasenstand q;
    q.Register("00001000", 1);
    q.MDR("FF");
    q.maschine.Holphase();
    EXPECT_EQ(q.z().MCOPWert, 255);
}

TEST(Holphase, OhneLesenBleibtDasMDR) {
    for (int status : {0, 2, 3}) {
        for (bool io5 : {false, true}) {
            Phasenstand p;
            p.RAM(8, {0xAA});
            p.z().MARWert = 8;
            p.Register(io5 ? "00001000" : "00000000", 1);
            // Replaces the status that Register derived from the switches, so that 0, 2 and 3 are
            // tried independently of them. None of these may read.
            p.z().IOStatusWert = status;
            p.MDR("5A");
            p.maschine.Holphase();
            EXPECT_EQ(p.z().MDRZiffern, "5A") << status;
            // Address 8 lies in RAM row 1. No read means no row selection, whereas the
            // disassembler line follows the fifth switch alone.
            EXPECT_FALSE(p.Aufgerufen("RAMZeileWaehlen 1"));
            EXPECT_EQ(p.Aufgerufen("DisassemblerZeileWaehlen 8"), io5);
        }
    }
}

TEST(Holphase, ExakteFeldtexte) {
    Phasenstand p;
    Zustand& z = p.z();
    Mikrocodebefehl& m = z.AktuellerMikrocodebefehl;
    m.MCN = {"00", "0001"};
    m.ALUFC = "0001011";
    m.XBus = "00000001";
    m.YBus = "01000000";
    m.IOSchalter.SetzeText("00001001");
    m.Byteformat = "01";
    // Loading an instruction in the put phase would normally set status and byte count. As the
    // instruction is edited in place here, they are set by hand.
    z.IOStatusWert = 1;
    z.ByteAnzahlWert = 2;
    z.MARWert = 0x10;
    p.RAM(0x10, {0x12, 0x34});
    z.AllzweckregisterWert[7] = 5;
    z.AllzweckregisterWert[1] = 7;
    p.anzeige.Leeren();
    // The phase stands at 3 after the reset, so this runs the get phase and leaves 1.
    p.maschine.Einzelphase();
    const std::vector<std::string> erwartet = {
        "Einzelphasetaste=Calculate Phase &2",
        "Bezeichnung_AktuellerMC=Microcode Instruction 000H in Phase 2:",
        "MDR=1234H",
        "X_Register=00000005H",
        "Y_Register=00000007H",
        "MCOP=34H",
        "MCN=000001B",
        "MCAR_Maske=0001B",
        "ALU_Operation=Z:=X+Y",
        // the text that the reset wrote into the ROM-side box
        "MCDR_Adressrechner=00 00 0000 0000000 00000000 00000000 00000000 00000000 00",
        "MCAR_Adressrechner=000H",
    };
    EXPECT_EQ(p.anzeige.Protokoll(), erwartet);
    const std::vector<std::string> aufrufe = {"RAMZeileWaehlen 2", "DisassemblerZeileWaehlen 16", "Leitungen 2"};
    EXPECT_EQ(p.anzeige.aufrufe, aufrufe);
    EXPECT_EQ(z.Phase, 1);
}

TEST(Holphase, KopiertWasDasMCDRFeldZeigt) {
    Phasenstand p;
    // Makes the display answer with a text that does not match the loaded instruction. The phase
    // has to copy what the box shows and not format the instruction again.
    p.anzeige.zeigtAnderenMCDRText = true;
    p.anzeige.mcdrAnzeige = "MCDR Value";
    p.maschine.Holphase();
    EXPECT_EQ(p.anzeige.Text(Feld::MCDR_Adressrechner), "MCDR Value");
}

TEST(Phasenvorspann, WartetVorJederAenderung) {
    Phasenstand p;
    p.z().Sprache = 0;
    p.z().Verzoegerung = 51;
    p.z().AllzweckregisterWert[0] = 77;
    p.Register("00000000", 1, "10000000");
    double xBeimWarten = 0;
    std::string tasteBeimWarten;
    // Runs inside the delay and captures by reference, so it sees the state in the middle of the
    // phase: the button already names the following phase, yet X still holds its old 1.
    p.uhr.beimWarten = [&] {
        xBeimWarten = p.z().XWert;
        tasteBeimWarten = p.anzeige.Text(Feld::Einzelphasetaste);
    };
    p.z().XWert = 1;
    p.maschine.Einzelphase();
    EXPECT_EQ(p.uhr.wartezeiten, std::vector<int>{51});
    EXPECT_EQ(xBeimWarten, 1);
    EXPECT_EQ(tasteBeimWarten, "Rechenphase Phase &2");
    EXPECT_EQ(p.anzeige.Text(Feld::Bezeichnung_AktuellerMC), "Mikrocode-Anweisung 000H für die Phase 2:");
    EXPECT_EQ(p.z().XWert, 77);
}

// ------------------------------------------------------------------------------------ put phase

TEST(Bringphase, ZNachMARUndMDRUndSchreiben) {
    Phasenstand p;
    p.Register("11000010", 2);  // Z->MAR, Z->MDR, writing
    p.MDR("0000");
    // MAR takes the low 11 bits, 7FFH, and the two-byte MDR the low 16 bits, 5FFFH. Both transfers
    // must precede the RAM write, which then puts 5FH at 2047 and, after wrapping, FFH at 0.
    p.z().ZWert = 0x12345FFF;  // MAR := 7FFH (2047), MDR := 5FFF
    p.z().ROMGeaendert = 0;
    p.z().RAMGeaendert = 0;
    p.maschine.Bringphase();
    EXPECT_EQ(p.z().MARWert, 2047);
    EXPECT_EQ(p.z().RAMSpeicher[2047].Wert, 0x5F);
    EXPECT_EQ(p.z().RAMSpeicher[0].Wert, 0xFF);
    EXPECT_EQ(p.z().RAMGeaendert, 1);  // the RAM group only
    EXPECT_EQ(p.z().ROMGeaendert, 0);
    // The second refresh address is MAR plus the byte count, 2047 + 2 wrapped to 1. It covers the
    // other table row when a write crosses a row boundary.
    const std::vector<std::string> aufrufe = {
        "RAMInhalterneuern 2047", "RAMInhalterneuern 1", "RAMZeileWaehlen 255", "RAMZeileZeigen 255",
        "DisassembleButtonAktivieren", "ROMZeileFolgen 0"};
    EXPECT_EQ(p.anzeige.aufrufe, aufrufe);
}

TEST(Bringphase, VierBytesSchreibenUeberEineZeilengrenze) {
    Phasenstand p;
    p.Register("00000010", 4);
    p.MDR("8899AABB");
    // Cells 6 to 9 span rows 0 and 1, so both are refreshed, at 6 and at 6 + 4 = 10.
    p.z().MARWert = 6;
    p.maschine.Bringphase();
    for (int i = 0; i < 4; ++i) EXPECT_EQ(p.z().RAMSpeicher[static_cast<std::size_t>(6 + i)].Wert, 0x88 + 0x11 * i);
    EXPECT_TRUE(p.Aufgerufen("RAMInhalterneuern 6"));
    EXPECT_TRUE(p.Aufgerufen("RAMInhalterneuern 10"));
}

TEST(Bringphase, ReihenfolgeIstPrioritaet) {
    struct Fall { const char* was; const char* io; const char* mdr; double z; int mar; double zNeu; };
    // Transfers run in switch order and each sees the result of the one before. In the last case Z
    // goes to the two-byte MDR, which keeps ABCD, and comes back, so the upper half 1234 is lost.
    const Fall faelle[] = {
        {"MDR->Z two bytes", "00100000", "FFFF", 0, 0, 65535},
        {"MDR->Z four bytes keep their sign", "00100000", "80000000", 0, 0, -2147483648.0},
        {"MDR->Z three bytes", "00100000", "FFFFFF", 0, 0, 16777215},
        {"MDR->Z and MAR->Z: Z holds MAR", "00100100", "FFFF", 0, 300, 300},
        {"Z->MDR before MDR->Z", "01100000", "0000", 0x1234ABCD, 0, 0xABCD},
    };
    for (const Fall& f : faelle) {
        Phasenstand p;
        // Registers 2 and 5 are switched onto the Z bus to show that they are filled after all
        // transfers into Z.
        p.Register(f.io, 1, "00000000", "00000000", "00100100");
        p.MDR(f.mdr);
        p.z().ZWert = f.z;
        p.z().MARWert = f.mar;
        p.maschine.Bringphase();
        SCOPED_TRACE(f.was);
        EXPECT_EQ(p.z().ZWert, f.zNeu);
        EXPECT_EQ(p.z().AllzweckregisterWert[2], f.zNeu);  // registers receive the final Z
        EXPECT_EQ(p.z().AllzweckregisterWert[5], f.zNeu);
        EXPECT_EQ(p.anzeige.Text(Feld::Allzweckregister5), HexText(f.zNeu, 8));
    }
}

TEST(Bringphase, ByteformatWechselBehaeltNiedrigeBytes) {
    struct Fall { const char* vorher; const char* format; const char* nachher; };
    // Formats 00, 01, 10 and 11 mean one to four bytes. Shrinking drops the leading bytes, and
    // growing adds zeros in front, so the value changes only when bytes are lost.
    const Fall faelle[] = {
        {"11223344", "00", "44"}, {"44", "01", "0044"}, {"1234", "11", "00001234"}, {"ABCDEF", "10", "ABCDEF"},
    };
    for (const Fall& f : faelle) {
        Phasenstand p;
        p.Register("00000000");
        p.MDR(f.vorher);
        // The format is set in the ROM, as the put phase loads it with the next instruction, here
        // cell 0.
        p.z().Mikrocode[0].Byteformat = f.format;
        p.maschine.Bringphase();
        EXPECT_EQ(p.z().MDRZiffern, f.nachher) << f.vorher << " -> " << f.format;
        EXPECT_EQ(p.z().MDRWert, Maschine::MDRWertAus(f.nachher));
        EXPECT_EQ(p.anzeige.Text(Feld::MDR), std::string(f.nachher) + "H");
    }
}

TEST(Bringphase, ErkundungsmodusBehaeltDasMikrocoderegister) {
    Pruefstand p;  // exploration mode
    p.maschine.GrundzustandHerstellen();
    Zustand& z = p.z();
    z.AktuellerMikrocodebefehl.ALUFC = "0001011";
    // A different code in cell 5 would reveal a load. In exploration mode the MCAR moves to 5, but
    // the instruction, the remark and its heading stay with cell 0.
    z.Mikrocode[5].ALUFC = "1111111";
    z.MikrocodeBemerkungen[0].Text = FesteBreite("remark zero", 512);
    z.NextMCARWert = 5;
    p.anzeige.Leeren();
    p.maschine.Bringphase();
    EXPECT_EQ(z.MCARWert, 5);
    EXPECT_EQ(z.AktuellerMikrocodebefehl.ALUFC, "0001011");
    EXPECT_EQ(p.anzeige.Text(Feld::Beschreibung), z.MikrocodeBemerkungen[0].Text);
    EXPECT_EQ(p.anzeige.Text(Feld::MCAR_Speicher), "005H");
    EXPECT_EQ(p.anzeige.Text(Feld::Beschreibungsfeldueberschrift), "Microcode 000H");
}

TEST(Bringphase, ExakteFeldtexte) {
    Phasenstand p;
    Zustand& z = p.z();
    // The running instruction sends Z to register 2, while cell 4 is the one loaded during the
    // same phase. The register transfer must still use the old instruction.
    z.Mikrocode[0].ZBus = "00100000";
    test::Mikrobefehl(z, 4, "11", "010011", "1000010", "", "", "", "00000010", "00");
    // The label comes from index 1 although the test never sets MCOP: it follows the microcode
    // address, four cells per opcode, 4 / 4 = 1.
    z.Mnemoniks[1] = FesteBreite("INC A", 20);
    z.MikrocodeBemerkungen[4].Text = FesteBreite("Phase 1: fetch", 512);
    z.AktuellerMikrocodebefehl = z.Mikrocode[0];
    z.IOStatusWert = 1;  // reading: nothing is written
    // The old instruction works with two bytes. Loading format 00 from cell 4 then cuts the MDR
    // from 1234 to 34.
    z.ByteAnzahlWert = 2;
    p.MDR("1234");
    z.ZWert = 12;
    z.NextMCARWert = 4;
    // With phase 2 completed, the single step is the put phase.
    z.Phase = 2;
    p.maschine.Einzelphase();
    const std::vector<std::string> erwartet = {
        "Einzelphasetaste=Get Phase &1",
        "Bezeichnung_AktuellerMC=Microcode Instruction 000H in Phase 1:",
        "MnemonikLabel=INC A               ",
        "Allzweckregister2=0000000CH",
        "MC=11",
        "MCNext=010011",
        "ALU_FC=1000010",
        "X_Bus=00000000",
        "Y_Bus=00000000",
        "Z_Bus=00000000",
        "IOSchalter=00000010",
        "IOModus=00",
        "MCDR_Speicher=11 01 0011  1000010 00000000 00000000 00000000  00000010 00",
        "IOStatus=Writing",
        "ByteAnzahl= 1 Byte",
        "MDR=34H",
        "MCAR_Speicher=004H",
        "Beschreibung=" + z.MikrocodeBemerkungen[4].Text,
        "Beschreibungsfeldueberschrift=Microcode 004H",
        "Bezeichnung_AktuellerMC=Microcode Instruction 004H in Phase 1:",
        "MnemonikLabel=INC A               ",
        "ALU_Operation=Z:=X, CC",
        "MC_Operation=MCAR:=4xMCOP(cond.)",
    };
    // The heading appears twice in the list: first with the old address 000H, then with 004H once
    // the MCAR has moved.
    EXPECT_EQ(p.anzeige.Protokoll(), erwartet);
    const std::vector<std::string> aufrufe = {"ROMZeileFolgen 4", "Leitungen 1"};
    EXPECT_EQ(p.anzeige.aufrufe, aufrufe);
    EXPECT_EQ(z.AktuellerMikrocodebefehl, z.Mikrocode[4]);
    // The write decision was made with the old status 1. The new status 2 is stored for the phases
    // of the instruction just loaded, so no RAM refresh is recorded above.
    EXPECT_EQ(z.IOStatusWert, 2);
    EXPECT_EQ(z.ALUFCWert, 66);
    EXPECT_EQ(z.Phase, 3);
}

// Every small register within its range, the MDR text as long as its byte count, Z finite.
testing::AssertionResult WerteImBereich(const Zustand& z) {
    struct Bereich { const char* name; int wert, von, bis; };
    const Bereich bereiche[] = {
        {"MCAR", z.MCARWert, 0, kROMGroesse - 1},       {"next MCAR", z.NextMCARWert, 0, kROMGroesse - 1},
        {"ALU code", z.ALUFCWert, 0, kALUBefehle - 1},  {"byte count", z.ByteAnzahlWert, 1, 4},
    };
    // Both bounds are inclusive. The byte count has to pass here before it is doubled for the
    // digit check below.
    for (const Bereich& b : bereiche) {
        if (b.wert < b.von || b.wert > b.bis) return testing::AssertionFailure() << b.name << " = " << b.wert;
    }
    if (z.MDRZiffern.size() != static_cast<std::size_t>(2 * z.ByteAnzahlWert))
        return testing::AssertionFailure() << "MDR digits \"" << z.MDRZiffern << "\"";
    // Z must be finite even where the test fed infinities or NaN into X and Y.
    if (!std::isfinite(z.ZWert)) return testing::AssertionFailure() << "Z = " << z.ZWert;
    return testing::AssertionSuccess();
}

TEST(Bringphase, UnsinnigeROMInhalteSindHarmlos) {
    // Table indices come from ROM text and edited registers; none may leave its table.
    Phasenstand p;
    Zustand& z = p.z();
    // Non-binary digits, an X bus text of two characters and a Z bus text of one; the empty Y bus
    // argument leaves that field cleared.
    test::Mikrobefehl(z, 7, "1Z", "ZZZZZZ", "9999999", "11", "", "1", "11111111", "99");
    // The address wraps instead of being limited to the last cell: 1031 - 1024 = 7, which is the
    // cell prepared above.
    z.NextMCARWert = 1024 + 7;
    z.MARWert = 5000;
    z.MCOPWert = 999;
    // A byte count above four together with an empty digit text, a pair that normal operation does
    // not produce, met while all IO switches are on.
    z.ByteAnzahlWert = 9;
    z.MDRZiffern = "";
    z.AktuellerMikrocodebefehl.IOSchalter.SetzeText("11111111");
    z.IOStatusWert = 2;
    p.maschine.Bringphase();
    EXPECT_EQ(z.MCARWert, 7);
    // The first put phase has loaded the odd instruction; three full rounds then execute it in
    // every phase, including on values it produced itself.
    for (int i = 0; i < 3; ++i) {
        p.maschine.Holphase();
        p.maschine.Rechenphase();
        p.maschine.Bringphase();
    }
    EXPECT_TRUE(WerteImBereich(z));
}

TEST(Maschine, BeliebigeROMInhalteUndWerteLaufenOhneFehler) {
    // Random ROM texts (any characters, any lengths), registers beyond every range, not finite
    // values: the machine keeps every value in its range and never leaves a table.
    std::mt19937 gen(7);
    const std::string zeichen = "0110 1Z9x";
    // Lengths run from 0 to the given maximum inclusive. The callers allow one or two characters
    // more than a regular field has, except for the IO switches, which stop at eight.
    auto text = [&](std::size_t hoechstens) {
        std::string t(gen() % (hoechstens + 1), '0');
        for (char& c : t) c = zeichen[gen() % zeichen.size()];
        return t;
    };
    // The draws below use modulo 8, the number of entries here; adding or removing one means
    // changing those too.
    const double werte[] = {0, -1, 1e300, -1e300, std::numeric_limits<double>::infinity(),
                            std::numeric_limits<double>::quiet_NaN(), 4294967296.0 * 4294967296.0, 0.5};
    Pruefstand p;
    Zustand& z = p.z();
    for (Mikrocodebefehl& m : z.Mikrocode) {
        m.MC = text(3);
        m.MCN = {text(3), text(5)};
        m.ALUFC = text(9);
        m.XBus = text(9);
        m.YBus = text(9);
        m.ZBus = text(9);
        m.IOSchalter.SetzeText(text(8));
        m.Byteformat = text(3);
    }
    // Yields -1000 to 68999, so cells fall below 0 as well as above 255.
    for (RAMZelle& c : z.RAMSpeicher) c.Wert = static_cast<int>(gen() % 70000) - 1000;
    // The reset comes after the filling, so it already has to cope with the random ROM and RAM.
    p.Simulation();
    for (int schritt = 0; schritt < 3000; ++schritt) {
        // Bad values go in at step 0 and then at every 50th, leaving the machine 49 steps in
        // between to run on its own results.
        if (schritt % 50 == 0) {
            for (double& r : z.AllzweckregisterWert) r = werte[gen() % 8];
            z.XWert = werte[gen() % 8];
            z.YWert = werte[gen() % 8];
            // Ranges from -50000 to 49999, covering negative addresses as well as ones far past
            // the RAM.
            z.MARWert = static_cast<int>(gen() % 100000) - 50000;
            z.MCARWert = static_cast<int>(gen() % 4096);
            z.MCOPWert = static_cast<int>(gen() % 100000);
        }
        p.maschine.DreiphasentaktAusfuehren();
        // Drops the recorded calls, which would otherwise pile up over 3000 steps.
        p.anzeige.Leeren();
        // Stops at the first bad step, because later ones would only repeat the damage.
        ASSERT_TRUE(WerteImBereich(z)) << "step " << schritt;
    }
}

}  // namespace
}  // namespace trevolin
