// The main window: owns the machine, shows its datapath diagram, and carries the menus, the
// language switch, the two modes, the run timer, the message boxes and the road to the end of the
// program.
#pragma once

#include "editorfenster.h"
#include "maschine.h"
#include "ports.h"
#include "zustand.h"

#include <QMainWindow>
#include <QPointer>

#include <memory>
#include <string>

class QAction;
class QMenu;
class QPrinter;

namespace trevolin {

class Diagramm;
class Taktgeber;

class Mikrocodesimulator : public QMainWindow, public Anzeige, public Dialoge, public Uhr {
    Q_OBJECT
public:
    explicit Mikrocodesimulator(int sprache, QWidget* parent = nullptr);
    ~Mikrocodesimulator() override;

    // The Load event: the machine in its starting state, captions of the start language, exploration
    // mode. Called once, before the window is first shown.
    void Laden();

    Zustand& zustand() { return zustand_; }
    Maschine& maschine() { return *maschine_; }
    Diagramm* diagramm() const { return diagramm_; }
    Editorfenster& editoren() { return *editoren_; }
    // The program's printer: chosen in the printer set-up, used by the printed listings.
    QPrinter& drucker();
    // Replaces the editor seam (the window installs `Editoren`; tests put their own in its place).
    void EditorenSetzen(std::unique_ptr<Editorfenster> editoren);

    // The menu item named `name` ("Datei_Sichern", "R0_7", ...), or nullptr.
    QAction* Aktion(const QString& name) const;
    // The control or menu item named `name`: a widget of the diagram or an action of the menus.
    QObject* Element(const QString& name) const;

    // Menu commands.
    void SpracheDeutschClick();
    void SpracheEnglischClick();
    void MenueBeschriftungaendern();
    void MikrocodesimulatorBeschriftungaendern();
    void ErkundungsmodusClick();
    void MikrocodesimulationClick();
    void DateiNeuClick();
    void DateiOeffnenClick();
    void DateiSichernClick();
    void DateiSichernAlsClick();
    void DruckenClick(bool ram);
    void DruckereinstellungClick();

    // Anzeige
    void FeldText(Feld feld, const std::string& text) override;
    void RegisterZentrieren(int i) override;
    void Leitungen(int kommendePhase) override;
    void Aktivieren(const std::string& steuerelement, bool an) override;
    void Sichtbar(const std::string& steuerelement, bool an) override;
    void Fenstertitel(const std::string& titel) override;
    void AllesEinblenden() override;
    void RAMZeileWaehlen(int zeile) override;
    void DisassemblerZeileWaehlen(int adresse) override;
    void RAMInhalterneuern(int adresse) override;
    void RAMZeileZeigen(int zeile) override;
    void DisassembleButtonAktivieren() override;
    void ROMZeileFolgen(int mcar) override;
    void EditorenVerwerfen() override;
    void EditorenAenderungenUebernehmen() override;
    bool AngezeigterText(Feld feld, std::string& text) const override;

    // Dialoge: message boxes with plain text; tests override them.
    void Meldung(Symbol symbol, const std::string& titel, const std::string& text) override;
    Antwort FrageJaNein(const std::string& titel, const std::string& text) override;
    Antwort FrageJaNeinAbbrechen(const std::string& titel, const std::string& text) override;
    Antwort FrageJaNeinStandardNein(const std::string& titel, const std::string& text) override;
    Antwort WiederholenAbbrechen(Symbol symbol, const std::string& titel, const std::string& text) override;
    std::string DateiDialog(const DateiDialogEinstellungen& einstellungen) override;
    std::unique_ptr<Sanduhr> SanduhrZeigen() override;

    // Uhr
    void TaktgeberAktivieren(bool an) override;
    bool TaktgeberAktiv() const override;
    void Warten(int hundertstel) override;

    // "Desc (*.ROM)|*.ROM|..." as a file dialog's name filters.
    static QStringList DateifilterUmwandeln(const std::string& filter);

protected:
    void closeEvent(QCloseEvent* ereignis) override;
    void changeEvent(QEvent* ereignis) override;
    // Ends the program once the quit question was answered with Yes.
    virtual void ProgrammBeenden();

private:
    void MenuesAufbauen();
    QAction* NeueAktion(QMenu* menue, const char* name);
    QMenu* NeuesMenue(QMenu* ueber, const char* name);
    void SpracheAnwenden(int sprache);
    void FensterbuttonGeklickt(const QString& name);
    void EditorZeigen(Editorfenster::Fenster fenster, bool sanduhr);
    void OffschalterEscape();
    // Stops a timed run: timer off, run states idle, idle captions.
    void LaufBeenden();
    void TaktgeberTick();
    // The Unload event: true when the program may end.
    bool Entladen();

    Zustand zustand_;
    StandardZufall zufall_;
    std::unique_ptr<Maschine> maschine_;
    std::unique_ptr<Editorfenster> editoren_;
    std::unique_ptr<QPrinter> drucker_;
    Diagramm* diagramm_ = nullptr;
    Taktgeber* taktgeber_ = nullptr;
    int warteTiefe_ = 0;          // > 0 while a phase waits its step delay
    bool imTick_ = false;         // a tick of the run timer is being served
    bool schliessenAusstehend_ = false;  // a close request arrived during a phase
    bool beendet_ = false;
};

}  // namespace trevolin
