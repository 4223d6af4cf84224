// The lines of the datapath diagram and their colouring for the pending clock phase.
#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

#include <array>
#include <vector>

namespace trevolin {

struct Zustand;

// The lines, in table order. Arrays hold eight entries, one per register.
enum class Linie : int {
    MCDR_Busleitung, MCDR_SpeicherTOMCBus, MCDR_AdressrechnerToMCBus, MCDR_BusToAktuellerMC,
    MCDR_AdressrechnerToMCN, MCNtoMaske, MCAR_SpeicherToBus, MCAdressdatenbus, MCAR_AdressrechnerToBus,
    NextMCAR_AdressrechnerToBus, MCARToNextMCAR, MCNToNextMCAR, MCOPtoMCALU, FaktorToMCALU, MaskeToMCALU,
    MCAR_CC_RegistertoMCALU, CC_RegisterToMCAR, CC_RegisterToALU, X_BusToALU, Y_BusToALU,
    RegisterToX_Bus0, X_Busleitung = RegisterToX_Bus0 + 8,
    RegisterToY_Bus0, Y_Busleitung = RegisterToY_Bus0 + 8,
    Y_BusToMDR, MDRToZ_Bus, MCOP_AdressrechnerToZ_Bus, MARToZ_Bus,
    Z_BusTORegister0, Z_Busleitung = Z_BusTORegister0 + 8,
    Z_BusToZ_Register,
    Anzahl
};
constexpr int kLinienAnzahl = static_cast<int>(Linie::Anzahl);

inline Linie LinieIndex(Linie basis, int i) { return static_cast<Linie>(static_cast<int>(basis) + i); }

// Where a line lies: on the window, or inside one of the frames.
enum class LinienOrt { Fenster, MC_Rechner, ALU_Chip };

struct LinienDaten {
    Linie linie;
    const char* name;       // control name without index ("RegisterToX_Bus" for the array)
    int index;              // -1, or 0 to 7 for array lines
    LinienOrt ort;
    int links, oben, breite, hoehe;  // twips
    QColor aktiv;
    bool erklaert;          // the long bus lines explain themselves on a click
};

// The table of all lines (arrays expanded), in the order of `Linie`.
const std::vector<LinienDaten>& LinienTabelle();
// The control name: "MCDR_Busleitung", "RegisterToX_Bus(3)".
QString LinienName(const LinienDaten& d);
// The inactive colour of a line: the colour of the background it lies on.
QColor InaktiveFarbe(const LinienDaten& d);

// Which lines a pending phase (1 get, 2 calculate, 3 put) shows in their active colour, read from
// the current microinstruction and the ALU function code. Any other phase shows none.
std::array<bool, kLinienAnzahl> AktiveLinien(int kommendePhase, const Zustand& z);

// One line: a rectangle with a thin border whose fill colour is its only state.
class Leitung : public QWidget {
    Q_OBJECT
public:
    explicit Leitung(QWidget* parent = nullptr);
    // The new colour holds at once; the repaint is decided once control is back in the event loop,
    // and happens only if the colour then differs from the one on screen. A three-phase step colours
    // the lines three times in a row: only the lines whose colour differs after the step repaint.
    void setFarbe(const QColor& farbe);
    QColor farbe() const { return farbe_; }

protected:
    void paintEvent(QPaintEvent* ereignis) override;

private:
    QColor farbe_;
    QColor gemalt_;            // the colour of the last paint
    bool vorgemerkt_ = false;  // a repaint check is queued
};

}  // namespace trevolin
