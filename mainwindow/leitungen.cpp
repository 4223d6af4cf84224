/*
 * Describes the lines of the datapath diagram in one table and works out which of them light up in
 * a clock phase. `AktiveLinien` returns flags indexed by `Linie`, the order the table also keeps,
 * so flag and entry of a line share one position. The widget `Leitung` shows a single line and
 * gathers colour changes made in quick succession into one queued check, which compares the wanted
 * colour with the painted one.
 */
#include "leitungen.h"
#include "farben.h"

#include "zustand.h"

#include <QPainter>

namespace trevolin {

namespace {

using namespace farbe;


// The entries must stand in the order of `Linie`: 20 single lines, then the arrays with their
// buses and the remaining lines, 52 in all. A new line needs its enum value and its table entry at
// the same position.
std::vector<LinienDaten> TabelleBauen() {
    using L = Linie;
    using O = LinienOrt;
    // Positions count from the container named in the entry. A bus ends flush with its outermost
    // branch: `MCDR_Busleitung` runs from 1320 over 4515 to 5835, and the branch at 5760 with
    // height 75 ends there too.
    std::vector<LinienDaten> t = {
        {L::MCDR_Busleitung, "MCDR_Busleitung", -1, O::Fenster, 60, 1320, 75, 4515, kOliv, true},
        {L::MCDR_SpeicherTOMCBus, "MCDR_SpeicherTOMCBus", -1, O::Fenster, 120, 1320, 135, 75, kOliv, false},
        {L::MCDR_AdressrechnerToMCBus, "MCDR_AdressrechnerToMCBus", -1, O::Fenster, 120, 5100, 135, 75, kOliv, false},
        {L::MCDR_BusToAktuellerMC, "MCDR_BusToAktuellerMC", -1, O::Fenster, 120, 5760, 135, 75, kOliv, false},
        {L::MCDR_AdressrechnerToMCN, "MCDR_AdressrechnerToMCN", -1, O::MC_Rechner, 60, 480, 75, 2835, kRot, false},
        {L::MCNtoMaske, "MCNtoMaske", -1, O::MC_Rechner, 120, 3120, 315, 75, kRot, false},
        {L::MCAR_SpeicherToBus, "MCAR_SpeicherToBus", -1, O::Fenster, 3600, 840, 195, 75, kRot, false},
        {L::MCAdressdatenbus, "MCAdressdatenbus", -1, O::Fenster, 3720, 840, 75, 2235, kRot, true},
        {L::MCAR_AdressrechnerToBus, "MCAR_AdressrechnerToBus", -1, O::Fenster, 3600, 2040, 135, 75, kRot, false},
        {L::NextMCAR_AdressrechnerToBus, "NextMCAR_AdressrechnerToBus", -1, O::Fenster, 3600, 3000, 135, 75, kRot, false},
        {L::MCARToNextMCAR, "MCARToNextMCAR", -1, O::MC_Rechner, 2220, 510, 975, 75, kRot, false},
        {L::MCNToNextMCAR, "MCNToNextMCAR", -1, O::MC_Rechner, 780, 510, 975, 75, kRot, false},
        {L::MCOPtoMCALU, "MCOPtoMCALU", -1, O::MC_Rechner, 2100, 2070, 915, 75, kRot, false},
        {L::FaktorToMCALU, "FaktorToMCALU", -1, O::MC_Rechner, 780, 2070, 1035, 75, kRot, false},
        {L::MaskeToMCALU, "MaskeToMCALU", -1, O::MC_Rechner, 720, 2910, 555, 75, kRot, false},
        {L::MCAR_CC_RegistertoMCALU, "MCAR_CC_RegistertoMCALU", -1, O::MC_Rechner, 1440, 2910, 555, 75, kRot, false},
        {L::CC_RegisterToMCAR, "CC_RegisterToMCAR", -1, O::Fenster, 3600, 4800, 375, 75, kRot, false},
        {L::CC_RegisterToALU, "CC_RegisterToALU", -1, O::Fenster, 5220, 4800, 135, 75, kBlau, false},
        {L::X_BusToALU, "X_BusToALU", -1, O::ALU_Chip, 180, 480, 975, 75, kPetrol, false},
        {L::Y_BusToALU, "Y_BusToALU", -1, O::ALU_Chip, 1620, 480, 975, 75, kCyan, false},
    };
    // Registers lie 240 apart, so register 7 is at 1980 + 1680 = 3660. The branches end at 6180 +
    // 225 = 6405, the right edge of the X bus (6330 + 75).
    for (int i = 0; i < 8; ++i)
        t.push_back({LinieIndex(L::RegisterToX_Bus0, i), "RegisterToX_Bus", i, O::Fenster, 6180, 1980 + 240 * i, 225, 75, kPetrol, false});
    t.push_back({L::X_Busleitung, "X_Busleitung", -1, O::Fenster, 6330, 1980, 75, 1995, kPetrol, true});
    // These branches lie 120 above those of the X bus, so the two sets alternate. They are longer
    // because they reach past the X bus to 6585, the right edge of the Y bus.
    for (int i = 0; i < 8; ++i)
        t.push_back({LinieIndex(L::RegisterToY_Bus0, i), "RegisterToY_Bus", i, O::Fenster, 6180, 1860 + 240 * i, 405, 75, kCyan, false});
    t.push_back({L::Y_Busleitung, "Y_Busleitung", -1, O::Fenster, 6510, 1860, 75, 2115, kCyan, true});
    // Ends at 1440 + 435 = 1875, 15 below the top of the Y bus, so the two overlap and leave no
    // gap.
    t.push_back({L::Y_BusToMDR, "Y_BusToMDR", -1, O::Fenster, 6510, 1440, 75, 435, kCyan, false});
    t.push_back({L::MDRToZ_Bus, "MDRToZ_Bus", -1, O::Fenster, 3900, 1260, 135, 75, kBlau, false});
    t.push_back({L::MCOP_AdressrechnerToZ_Bus, "MCOP_AdressrechnerToZ_Bus", -1, O::Fenster, 3600, 3960, 255, 75, kBlau, false});
    t.push_back({L::MARToZ_Bus, "MARToZ_Bus", -1, O::Fenster, 3900, 840, 135, 75, kBlau, false});
    for (int i = 0; i < 8; ++i)
        t.push_back({LinieIndex(L::Z_BusTORegister0, i), "Z_BusTORegister", i, O::Fenster, 3900, 1860 + 240 * i, 135, 75, kBlau, false});
    // Spans from the `MARToZ_Bus` branch at 840 down to 5415, the lower edge of
    // `Z_BusToZ_Register`.
    t.push_back({L::Z_Busleitung, "Z_Busleitung", -1, O::Fenster, 3840, 840, 75, 4575, kBlau, true});
    t.push_back({L::Z_BusToZ_Register, "Z_BusToZ_Register", -1, O::Fenster, 3900, 5340, 1455, 75, kBlau, false});
    return t;
}

bool An(char c) { return c == '1'; }
// A field that is too short or empty counts as not set instead of being read past its end. `k`
// must not be negative.
bool An(const std::string& zeile, int k) { return k < static_cast<int>(zeile.size()) && zeile[static_cast<std::size_t>(k)] == '1'; }

}  // namespace

// Built on the first call and kept until the program ends, so references to its entries stay
// valid.
const std::vector<LinienDaten>& LinienTabelle() {
    static const std::vector<LinienDaten> tabelle = TabelleBauen();
    return tabelle;
}

QString LinienName(const LinienDaten& d) {
    QString n = QString::fromLatin1(d.name);
    if (d.index >= 0) n += QStringLiteral("(%1)").arg(d.index);
    return n;
}

// Both frames share one grey. An inactive line blends into its background except for the black
// border that `paintEvent` draws.
QColor InaktiveFarbe(const LinienDaten& d) { return d.ort == LinienOrt::Fenster ? kFenstergruen : kGrau; }

std::array<bool, kLinienAnzahl> AktiveLinien(int kommendePhase, const Zustand& z) {
    // The braces set all flags to false. The phases below only switch lines on, so naming a line
    // twice does no harm.
    std::array<bool, kLinienAnzahl> a{};
    auto an = [&a](Linie l) { a[static_cast<std::size_t>(l)] = true; };
    const Mikrocodebefehl& m = z.AktuellerMikrocodebefehl;
    const IOSchalterFeld& io = m.IOSchalter;
    using L = Linie;
    switch (kommendePhase) {
    case 1:
        an(L::MCDR_Busleitung);
        an(L::MCDR_SpeicherTOMCBus);
        an(L::MCDR_AdressrechnerToMCBus);
        an(L::MCDR_AdressrechnerToMCN);
        an(L::MCNtoMaske);
        an(L::MCAR_SpeicherToBus);
        an(L::MCAdressdatenbus);
        an(L::MCAR_AdressrechnerToBus);
        if (An(io.IO4)) {
            an(L::Y_BusToMDR);
            an(L::Y_Busleitung);
        }
        if (An(io.IO5)) {
            an(L::MDRToZ_Bus);
            an(L::MCOP_AdressrechnerToZ_Bus);
            an(L::Z_Busleitung);
        }
        // Character i of the field stands for register i, counted from the left: `XBus` "10000001"
        // lights branches 0 and 7 and the X bus itself. With no "1" the bus stays dark.
        for (int i = 0; i < 8; ++i) {
            if (An(m.XBus, i)) {
                an(LinieIndex(L::RegisterToX_Bus0, i));
                an(L::X_Busleitung);
            }
            if (An(m.YBus, i)) {
                an(LinieIndex(L::RegisterToY_Bus0, i));
                an(L::Y_Busleitung);
            }
        }
        break;
    case 2:
        an(L::MCARToNextMCAR);
        an(L::CC_RegisterToMCAR);
        // The limit is inclusive: a function code of 63 leaves this line dark, 64 lights it.
        if (z.ALUFCWert >= 64) an(L::CC_RegisterToALU);
        // With "11" the jump mode decides: "00" lights two inputs of the address calculation, "01"
        // all four, any other mode none of them. Without "11" the mode is ignored and
        // `MCNToNextMCAR` lights instead.
        if (m.MC == "11") {
            const std::string& modus = m.MCN.Sprungmode;
            if (modus == "00" || modus == "01") {
                an(L::MCOPtoMCALU);
                an(L::FaktorToMCALU);
            }
            if (modus == "01") {
                an(L::MaskeToMCALU);
                an(L::MCAR_CC_RegistertoMCALU);
            }
        } else {
            an(L::MCNToNextMCAR);
        }
        an(L::X_BusToALU);
        an(L::Y_BusToALU);
        break;
    // The braces give the lambda `zBus` its own scope; without them the jump to `default` would
    // cross its initialisation and not compile.
    case 3: {
        an(L::MCDR_SpeicherTOMCBus);
        an(L::MCDR_BusToAktuellerMC);
        an(L::MCDR_Busleitung);
        an(L::NextMCAR_AdressrechnerToBus);
        an(L::MCAdressdatenbus);
        an(L::MCAR_SpeicherToBus);
        // The Z bus and its line to the Z register light together, and only when one of the
        // conditions below uses the bus.
        auto zBus = [&an] {
            an(L::Z_BusToZ_Register);
            an(L::Z_Busleitung);
        };
        if (An(io.IO1) || An(io.IO6)) {
            an(L::MARToZ_Bus);
            zBus();
        }
        if (An(io.IO2) || An(io.IO3)) {
            an(L::MDRToZ_Bus);
            zBus();
        }
        for (int i = 0; i < 8; ++i) {
            if (An(m.ZBus, i)) {
                an(LinieIndex(L::Z_BusTORegister0, i));
                zBus();
            }
        }
        break;
    }
    default:
        break;
    }
    return a;
}

Leitung::Leitung(QWidget* parent) : QWidget(parent) {
    // Tells Qt not to clear the background first, so `paintEvent` has to cover the whole
    // rectangle.
    setAttribute(Qt::WA_OpaquePaintEvent, true);
}

void Leitung::setFarbe(const QColor& farbe) {
    if (farbe == farbe_) return;
    farbe_ = farbe;
    // A check already queued will read the newest `farbe_`, so a second one is not needed. Going
    // from green to red and back before it runs ends without a repaint.
    if (vorgemerkt_) return;
    vorgemerkt_ = true;
    // With `this` as context, Qt drops the queued call if the widget is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared first, so that a later colour change can queue a new check.
            vorgemerkt_ = false;
            if (farbe_ != gemalt_) update();
        },
        Qt::QueuedConnection);
}

void Leitung::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
    // The inset of one pixel on all sides leaves the black fill visible as the border.
    p.fillRect(rect().adjusted(1, 1, -1, -1), farbe_);
    // Recorded on any paint, also one caused by uncovering the window; a check still waiting then
    // finds nothing left to do.
    gemalt_ = farbe_;
}

}  // namespace trevolin
