// The datapath diagram: the main window's whole client area with its blocks, value fields,
// buttons, lines and the two menus of simulation levels and visibility.
#pragma once

#include "ports.h"

#include <QHash>
#include <QString>
#include <QVector>
#include <QWidget>

#include <array>
#include <string>

class QAction;
class QLabel;
class QMenu;
class QPushButton;
class QSlider;

namespace trevolin {

class Maschine;
class Leitungsnetz;
class Wertfeld;

class Diagramm : public QWidget {  // the main window's whole client area, 9330 x 6150 twips
    Q_OBJECT
public:
    explicit Diagramm(Maschine& maschine, QWidget* parent = nullptr);
    ~Diagramm() override;

    // Display port parts (the window forwards Anzeige calls here).
    void FeldText(Feld feld, const std::string& text);
    void RegisterZentrieren(int i);
    void Leitungen(int kommendePhase);
    void AlleLeitungenAnzeigen();
    // The text a value field shows now.
    bool AngezeigterText(Feld feld, std::string& text) const;

    // A control by its control name ("Einzelphasetaste", "Button_Register(3)", ...); nullptr if none.
    QWidget* Steuerelement(const QString& name) const;
    void AllesEinblenden();
    void AllesAusblenden();
    void BedienelementeSperren();
    void BauteilnamenAnzeigen();
    void Beschriftungaendern();
    // Captions of the diagram's own menu items (levels, visibility, line animation) for zustand.Sprache;
    // part of the window's menu relabelling.
    void MenueBeschriftungaendern();

    QMenu* SimulationsstufeMenue();
    QMenu* SichtbarkeitMenue();
    QAction* LinienanimationAktion();

    // True when the level item `stufe` (1 to 6, menu order) has its check mark.
    bool StufeAktiv(int stufe) const;
    // Sets or clears the check mark of one level item (1 to 6), showing or hiding nothing.
    void StufeSetzen(int stufe, bool an);
    // The Click event of `Registerbezeichnung`: asks, then writes the element names.
    void RegisterbezeichnungClick();
    // The value field of a machine field (nullptr for fields that are not value fields).
    QWidget* FeldWidget(Feld feld) const;

signals:
    // A click on a button the window handles: "Offschalter", "Mikrocodespeicher",
    // "ExternerSpeicher", "Button_Maschinenbefehle".
    void FensterbuttonGeklickt(const QString& steuerelement);

protected:
    void paintEvent(QPaintEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    struct Impl;
    Impl* d_;
};

}  // namespace trevolin
