// Reset: the seeded random values, the MDR read, the fields it shows and the controls it enables.
#include "fakes.h"
#include "zahlen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace trevolin {
namespace {

using test::Pruefstand;

// Compares whole entries, so a call text must match including its argument.
bool Enthaelt(const std::vector<std::string>& v, const std::string& s) {
    return std::find(v.begin(), v.end(), s) != v.end();
}

TEST(Grundzustand, ZufallswerteAusMt19937MitSaat255) {
    // The values of mt19937 seeded with 255 (the standard fixes its sequence), written out once:
    // a register is trunc((2^32 - 1) * r * r), CC and flags trunc(15 * r), MAR trunc(2047 * r),
    // the next address 1023 * r rounded.
    const double R[8] = {924436280, 496622036, 213652220, 942570222, 445939220, 4118735220, 4342611, 4069451143};
    // The same register values as the display must show them, eight hex digits and an H; 924436280
    // is 3719C738H.
    const char* const RHex[8] = {"3719C738H", "1D99D9D4H", "0CBC12FCH", "382E7AEEH",
                                 "1A947E14H", "F57EE974H", "00424353H", "F28EE587H"};
    const double Z = 2601769073, Y = 893737483, X = 287204872;
    // The next address 184 is B8H. The address calculator's MCAR box shows one less, 0B7H, while
    // the real MCAR is 0.
    const int cc = 4, ccAlu = 5, mar = 778, next = 184;

    // Two resets in a row give the same state: each seeds anew.
    for (int durchlauf = 0; durchlauf < 2; ++durchlauf) {
        // A new bench for each pass, using the platform generator because folgeBenutzen stays
        // false.
        Pruefstand p;
        p.z().ErkundungsmodusAktiv = 0;
        p.maschine.GrundzustandHerstellen();
        // The second pass resets the same machine twice. If reset went on drawing from the running
        // generator, the values would differ from the first pass.
        if (durchlauf == 1) p.maschine.GrundzustandHerstellen();
        const Zustand& z = p.z();
        for (int i = 0; i < 8; ++i) {
            // Exact comparison of doubles works here because the values are whole numbers below
            // 2^32.
            EXPECT_EQ(z.AllzweckregisterWert[static_cast<std::size_t>(i)], R[i]) << i;
            EXPECT_EQ(p.anzeige.Text(AllzweckregisterFeld(i)), RHex[i]);
        }
        EXPECT_EQ(z.ZWert, Z);
        EXPECT_EQ(z.YWert, Y);
        EXPECT_EQ(z.XWert, X);
        EXPECT_EQ(z.CCRegisterWert, cc);
        EXPECT_EQ(z.CCRegisterALUWert, ccAlu);
        EXPECT_EQ(z.MARWert, mar);
        EXPECT_EQ(z.NextMCARWert, next);
        EXPECT_EQ(p.anzeige.Text(Feld::NextMCAR_Adressrechner), "0B8H");
        EXPECT_EQ(p.anzeige.Text(Feld::MCAR_Adressrechner), "0B7H");
        // Phase names the phase last completed, so 3 means that the next single phase is the get
        // phase.
        EXPECT_EQ(z.Phase, 3);
        EXPECT_EQ(z.MCARWert, 0);
    }
}

// The draws in order: R0..R7, Z, Y, X, CC, flags, MAR, next address.
Pruefstand& MitZiehungen(Pruefstand& p, double cc, double flags, double mar, double next) {
    // Prepares the draws but does not reset. The seeding inside the reset rewinds the list to its
    // start, so it can be filled beforehand.
    p.folgeBenutzen = true;
    // Eleven halves cover R0 to R7, Z, Y and X; the four arguments follow in draw order.
    p.folge.werte.assign(11, 0.5);
    p.folge.werte.insert(p.folge.werte.end(), {cc, flags, mar, next});
    return p;
}

TEST(Grundzustand, GrenzenDerZiehungen) {
    Pruefstand p;
    Zustand& z = p.z();
    z.ErkundungsmodusAktiv = 0;
    // Instruction 0 is what the reset loads: format 11 gives four bytes, and the last IO switch
    // gives status 1, reading, so the MDR is filled from RAM.
    z.Mikrocode[0].Byteformat = "11";
    z.Mikrocode[0].IOSchalter.SetzeText("00000001");
    z.Mikrocode[0].MCN = {"00", "0110"};
    // The largest fraction of 2^32 below one. 15 times it is just under 15 and truncates to 14;
    // 2047 times it truncates to 2046.
    const double fastEins = 1.0 - 1.0 / 4294967296.0;
    // Puts A1H to A4H into cells 2046, 2047, 0 and 1, so the four-byte read at MAR 2046 has to
    // wrap.
    for (int i = 0; i < 4; ++i) z.RAMSpeicher[static_cast<std::size_t>((2046 + i) % 2048)].Wert = 0xA1 + i;
    MitZiehungen(p, fastEins, fastEins, fastEins, 0.0);
    p.maschine.GrundzustandHerstellen();
    EXPECT_EQ(p.folge.saaten, std::vector<std::uint32_t>{255});
    EXPECT_EQ(z.AllzweckregisterWert[0], std::trunc(4294967295.0 * 0.25));
    EXPECT_EQ(z.CCRegisterWert, 14);  // never 15
    EXPECT_EQ(z.CCRegisterALUWert, 14);
    EXPECT_EQ(z.MARWert, 2046);       // never 2047
    EXPECT_EQ(z.MDRZiffern, "A1A2A3A4");
    EXPECT_EQ(z.ByteAnzahlWert, 4);
    EXPECT_EQ(z.IOStatusWert, 1);
    EXPECT_EQ(z.NextMCARWert, 0);
    // One less than the next address 0 wraps to 1023, 3FFH.
    EXPECT_EQ(p.anzeige.Text(Feld::MCAR_Adressrechner), "3FFH");
    EXPECT_EQ(p.anzeige.Text(Feld::NextMCAR_Adressrechner), "000H");
    EXPECT_EQ(p.anzeige.Text(Feld::MCAR_Faktor), " 1");  // mask 0110B and CC 1110B
    EXPECT_EQ(p.anzeige.Text(Feld::MDR), "A1A2A3A4H");
}

TEST(Grundzustand, FeldtexteUndFreigaben) {
    Pruefstand p(0);
    Zustand& z = p.z();
    z.ErkundungsmodusAktiv = 0;
    // Jump field 010011 splits into mode 01 and mask 0011. The two empty strings leave the Y and Z
    // bus cleared, and 00000010 with format 01 shows as writing, two bytes.
    test::Mikrobefehl(z, 0, "11", "010011", "1000010", "10000000", "", "", "00000010", "01");
    z.Mnemoniks[0] = FesteBreite("LOAD-INC-EXEC", 20);
    // 1023 * 0.5 = 511.5 rounds to 512, so the next address shows 200H and the box beside it 1FFH.
    // The registers get 0.25 * (2^32 - 1), truncated to 3FFFFFFFH.
    MitZiehungen(p, 0.0, 0.0, 0.0, 0.5);
    p.maschine.GrundzustandHerstellen();
    // The complete list in order: a missing, additional or moved field write fails the test.
    const std::vector<std::string> erwartet = {
        "MC=11", "MCNext=010011", "ALU_FC=1000010", "X_Bus=10000000", "Y_Bus=00000000", "Z_Bus=00000000",
        "IOSchalter=00000010", "IOModus=01",
        "Einzelphasetaste=Holphase Phase &1",
        "Bezeichnung_AktuellerMC=Mikrocode-Anweisung 000H für die Phase 1:",
        "Allzweckregister0=3FFFFFFFH", "Allzweckregister1=3FFFFFFFH", "Allzweckregister2=3FFFFFFFH",
        "Allzweckregister3=3FFFFFFFH", "Allzweckregister4=3FFFFFFFH", "Allzweckregister5=3FFFFFFFH",
        "Allzweckregister6=3FFFFFFFH", "Allzweckregister7=3FFFFFFFH",
        "ALU_Operation=Z:=X, CC",
        "Z_Register=3FFFFFFFH", "Y_Register=3FFFFFFFH", "X_Register=3FFFFFFFH",
        "IOStatus=Schreibend", "ByteAnzahl= 2 Byte",
        "CC_Register=0000B", "MCAR_CC_Register=0000B", "CC_Register_ALU=0000B",
        "MAR=000H", "MDR=0000H",
        "MCAR_Speicher=000H", "MCAR_Adressrechner=1FFH", "NextMCAR_Adressrechner=200H",
        "MCN=010011B", "MCAR_Maske=0011B", "MCAR_Faktor= 0",
        "MC_Operation=MCAR:=4xMCOP(bed.)",
        "MCDR_Speicher=11 01 0011 1000010 10000000 00000000 00000000 00000010 01",
        "MCDR_Adressrechner=11 01 0011 1000010 10000000 00000000 00000000 00000010 01",
        "MCOP=00H", "MnemonikLabel=LOAD-INC-EXEC       ",
        "Beschreibung=" + StandardBemerkungstext(), "Beschreibungsfeldueberschrift=Mikrocode 000H",
    };
    EXPECT_EQ(p.anzeige.Protokoll(), erwartet);
    const auto& a = p.anzeige.aufrufe;
    EXPECT_EQ(a.front(), "RegisterZentrieren 0");
    EXPECT_EQ(a.back(), "Leitungen 1");
    for (const char* s : {"Aktivieren Einzelphasetaste 1", "Aktivieren Button_Register(7) 1", "Aktivieren IOModus_Button 1",
                          "Sichtbar Dreiphasentakt 1", "Aktivieren Speedbar 1", "Aktivieren Druck_MikrocodeROM 1"}) {
        EXPECT_TRUE(Enthaelt(a, s)) << s;
    }
    EXPECT_EQ(p.uhr.wartezeiten.size(), 0u);  // reset does not wait
}

TEST(Grundzustand, ErkundungsmodusBehaeltDenBefehlUndZeigtKeineLaeufe) {
    Pruefstand p;
    Zustand& z = p.z();
    // The register and ROM cell 0 hold different ALU codes, so a reset that loaded the ROM here
    // would be noticed. 0001011 is 11.
    z.AktuellerMikrocodebefehl.ALUFC = "0001011";
    z.Mikrocode[0].ALUFC = "1111111";
    z.MikrocodeBemerkungen[0].Text = FesteBreite("zero", 512);
    p.maschine.GrundzustandHerstellen();
    EXPECT_EQ(z.AktuellerMikrocodebefehl.ALUFC, "0001011");
    EXPECT_EQ(z.ALUFCWert, 11);
    EXPECT_EQ(p.anzeige.Text(Feld::Beschreibung), z.MikrocodeBemerkungen[0].Text);
    for (const std::string& s : p.anzeige.aufrufe) {
        // rfind with position 0 matches only at the start of the text, so the check demands that
        // no Sichtbar call was made.
        EXPECT_EQ(s.rfind("Sichtbar", 0), std::string::npos) << s;
        EXPECT_NE(s, "Aktivieren Speedbar 1");
    }
}

TEST(Grundzustand, WaehrendEinesLaufsBleibtDerTaktgeberAn) {
    Pruefstand p;
    // Sets up a cycle in progress before the reset: timer on, a stop address and a delay, all of
    // which have to survive.
    p.uhr.aktiv = true;
    p.z().ZyklusLaeuft = 1;
    p.z().Haltadresse = 8;
    p.z().Verzoegerung = 13;
    p.maschine.GrundzustandHerstellen();
    EXPECT_TRUE(p.uhr.aktiv);
    // The flag alone would not reveal a timer switched off and on again; the empty list proves it
    // was not touched.
    EXPECT_TRUE(p.uhr.schaltungen.empty());
    EXPECT_EQ(p.z().ZyklusLaeuft, 1);
    EXPECT_EQ(p.z().Haltadresse, 8);
    EXPECT_EQ(p.z().Verzoegerung, 13);
}

}  // namespace
}  // namespace trevolin
