#include "romeditor/romverschieben.h"
#include "romzustand.h"
#include "zahlen.h"

#include <gtest/gtest.h>

namespace trevolin {
namespace {

using test::NeuerROMZustand;

// Gives every line a distinct microinstruction and remark: line a holds a's ten bits in its X and
// Y rows and the remark "r<a>", stored on even lines.
std::unique_ptr<Zustand> MarkierterZustand() {
    auto z = NeuerROMZustand();
    for (int a = 0; a < kROMGroesse; ++a) {
        Mikrocodebefehl& m = z->Mikrocode[static_cast<std::size_t>(a)];
        const std::string bits = ZahlInSystemzahl(a, 2, 10);
        m.XBus = bits.substr(0, 8);
        m.YBus = "000000" + bits.substr(8);
        Bemerkung& b = z->MikrocodeBemerkungen[static_cast<std::size_t>(a)];
        b.Text = FesteBreite("r" + std::to_string(a), kBemerkungBreite);
        b.Markierung = a % 2 == 0 ? '*' : ' ';
    }
    return z;
}

// Which original line's microinstruction stands at a now.
int Herkunft(const Zustand& z, int a) {
    const Mikrocodebefehl& m = z.Mikrocode[static_cast<std::size_t>(a)];
    return SystemzahlInZahl(m.XBus + m.YBus.substr(6), 2);
}

std::string Bemerkungstext(const Zustand& z, int a) {
    return OhneEndLeerzeichen(z.MikrocodeBemerkungen[static_cast<std::size_t>(a)].Text);
}

// Everything that must stay with the position, for every line.
void OrtsfesteTeileUnveraendert(const Zustand& z) {
    auto neu = NeuerROMZustand();
    for (int a = 0; a < kROMGroesse; ++a) {
        ASSERT_EQ(z.Mikrocode[static_cast<std::size_t>(a)].Adresse, ZahlInSystemzahl(a, 16, 3) + "H");
        ASSERT_EQ(z.MikrocodeBemerkungen[static_cast<std::size_t>(a)].Adresse, a);
    }
    EXPECT_EQ(z.Mnemoniks, neu->Mnemoniks);
}

TEST(ROMVerschieben, DrehtDenBereich) {
    struct Fall { int s; int t; std::vector<int> herkunft; std::vector<int> zeilen; };
    const Fall faelle[] = {
        {5, 2, {5, 2, 3, 4}, {5, 4, 3, 2}},   // herkunft of lines 2..5; rebuilt lines, t last
        {2, 5, {3, 4, 5, 2}, {2, 3, 4, 5}},
        {7, 7, {7}, {7}},                     // onto itself: nothing moves, the line is rebuilt
    };
    for (const Fall& f : faelle) {
        auto z = MarkierterZustand();
        const std::vector<int> zeilen = MikrocodeVerschieben(*z, f.s, f.t);
        EXPECT_EQ(zeilen, f.zeilen);
        const int von = std::min(f.s, f.t);
        for (std::size_t i = 0; i < f.herkunft.size(); ++i) {
            const int a = von + static_cast<int>(i);
            EXPECT_EQ(Herkunft(*z, a), f.herkunft[i]) << "line " << a;
            EXPECT_EQ(Bemerkungstext(*z, a), "r" + std::to_string(f.herkunft[i]));  // the remark travels
            EXPECT_EQ(z->MikrocodeBemerkungen[static_cast<std::size_t>(a)].Markierung,
                      f.herkunft[i] % 2 == 0 ? '*' : ' ');
        }
        for (int a : {von - 1, std::max(f.s, f.t) + 1}) EXPECT_EQ(Herkunft(*z, a), a);  // outside untouched
        EXPECT_EQ(z->ROMGeaendert, 1);
        OrtsfesteTeileUnveraendert(*z);
    }
}

TEST(ROMVerschieben, LetzteZeileAnDenAnfangDrehtDasGanzeROM) {
    auto z = MarkierterZustand();
    const std::vector<int> zeilen = MikrocodeVerschieben(*z, 0x3FF, 0);
    EXPECT_EQ(zeilen.size(), 1024u);
    EXPECT_EQ(zeilen.back(), 0);
    EXPECT_EQ(Herkunft(*z, 0), 0x3FF);
    for (int a = 1; a < kROMGroesse; ++a) ASSERT_EQ(Herkunft(*z, a), a - 1);
    OrtsfesteTeileUnveraendert(*z);
}

TEST(ROMVerschieben, UngueltigeAdressenTunNichts) {
    auto z = MarkierterZustand();
    EXPECT_TRUE(MikrocodeVerschieben(*z, -1, 3).empty());
    EXPECT_TRUE(MikrocodeKopierenNach(*z, 3, 1024).empty());
    EXPECT_EQ(z->ROMGeaendert, 0);
    EXPECT_EQ(Herkunft(*z, 3), 3);
}

TEST(ROMKopieren, UeberschreibtDasZielMitBemerkungUndMarkierung) {
    auto z = MarkierterZustand();
    EXPECT_EQ(MikrocodeKopierenNach(*z, 0x11, 0x10), std::vector<int>{0x10});
    EXPECT_EQ(Herkunft(*z, 0x10), 0x11);
    EXPECT_EQ(Herkunft(*z, 0x11), 0x11);
    EXPECT_EQ(Bemerkungstext(*z, 0x10), "r17");
    EXPECT_EQ(z->MikrocodeBemerkungen[0x10].Markierung, ' ');  // an unstored remark stays unstored
    EXPECT_EQ(z->ROMGeaendert, 1);
    OrtsfesteTeileUnveraendert(*z);
}

}  // namespace
}  // namespace trevolin
