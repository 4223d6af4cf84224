// A machine whose display is a bare datapath diagram, for the diagram's widget tests.
#pragma once

#include "diagramm.h"
#include "maschine.h"
#include "zustand.h"

#include <QAction>
#include <QMenu>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace trevolin {
namespace test {

class DiagrammAnzeige : public Anzeige {
public:
    // Stays null until DiagrammStand assigns it. The forwarding methods use it unchecked, so the
    // machine must not write to the display before that.
    Diagramm* diagramm = nullptr;
    void FeldText(Feld feld, const std::string& text) override { diagramm->FeldText(feld, text); }
    void RegisterZentrieren(int i) override { diagramm->RegisterZentrieren(i); }
    void Leitungen(int phase) override { diagramm->Leitungen(phase); }
    void Aktivieren(const std::string& s, bool an) override {
        // A name the diagram does not know is skipped silently.
        if (QWidget* w = diagramm->Steuerelement(QString::fromStdString(s))) w->setEnabled(an);
    }
    void Sichtbar(const std::string& s, bool an) override {
        if (QWidget* w = diagramm->Steuerelement(QString::fromStdString(s))) w->setVisible(an);
    }
    void Fenstertitel(const std::string&) override {}
    void AllesEinblenden() override { diagramm->AllesEinblenden(); }
    void RAMZeileWaehlen(int) override {}
    void DisassemblerZeileWaehlen(int) override {}
    void RAMInhalterneuern(int) override {}
    void RAMZeileZeigen(int) override {}
    void DisassembleButtonAktivieren() override {}
    void ROMZeileFolgen(int) override {}
    void EditorenVerwerfen() override {}
    void EditorenAenderungenUebernehmen() override {}
    bool AngezeigterText(Feld feld, std::string& text) const override { return diagramm->AngezeigterText(feld, text); }
};

// Answers at once with fixed replies, so a test never hangs in a modal box. Only the plain yes/no
// question is recorded and has an adjustable answer.
class StilleDialoge : public Dialoge {
public:
    Antwort antwort = Antwort::Nein;
    std::vector<std::string> fragen;
    void Meldung(Symbol, const std::string&, const std::string&) override {}
    Antwort FrageJaNein(const std::string& titel, const std::string& text) override {
        // Title and text are joined with a bar, so one comparison checks both.
        fragen.push_back(titel + "|" + text);
        return antwort;
    }
    Antwort FrageJaNeinAbbrechen(const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    Antwort FrageJaNeinStandardNein(const std::string&, const std::string&) override { return Antwort::Nein; }
    Antwort WiederholenAbbrechen(Symbol, const std::string&, const std::string&) override { return Antwort::Abbrechen; }
    std::string DateiDialog(const DateiDialogEinstellungen&) override { return std::string(); }
    std::unique_ptr<Sanduhr> SanduhrZeigen() override { return std::make_unique<Sanduhr>(); }
};

// Never ticks by itself: it only remembers whether the timer was switched on, and waiting returns
// immediately.
class HandUhr : public Uhr {
public:
    bool aktiv = false;
    void TaktgeberAktivieren(bool an) override { aktiv = an; }
    bool TaktgeberAktiv() const override { return aktiv; }
    void Warten(int) override {}
};

// Machine, state and diagram in one; the state is initialised as the main window's load does.
struct DiagrammStand {
    // The order of the members matters. The machine takes references to the five before it, and
    // the window comes after it so that it is destroyed first, while the machine still exists.
    Zustand zustand;
    DiagrammAnzeige anzeige;
    StilleDialoge dialoge;
    HandUhr uhr;
    StandardZufall zufall;
    Maschine maschine{zustand, anzeige, dialoge, uhr, zufall};
    std::unique_ptr<QWidget> fenster = std::make_unique<QWidget>();
    Diagramm* diagramm = nullptr;

    explicit DiagrammStand(int sprache = 1) {
        // 0 is German and 1 English. The language is set before the diagram is built.
        zustand.Sprache = sprache;
        diagramm = new Diagramm(maschine, fenster.get());
        anzeige.diagramm = diagramm;
        ALUBefehleInitialisieren(zustand);
        MCARModiInitialisieren(zustand);
        BemerkungenInitialisieren(zustand);
        SpeicherInitialisieren(zustand);
        MikrocodeRegisterLoeschen(zustand);
        fenster->resize(diagramm->size());
    }

    QAction* Aktion(const char* name) const { return diagramm->findChild<QAction*>(QString::fromLatin1(name)); }
    QWidget* W(const QString& name) const { return diagramm->Steuerelement(name); }
    QWidget* W(const char* name) const { return W(QString::fromUtf8(name)); }
    // Shown as far as the diagram goes (the test window itself need not be on screen).
    bool Sichtbar(const char* name) const {
        // An unknown name counts as not visible.
        QWidget* w = W(name);
        return w && w->isVisibleTo(diagramm);
    }
    std::string Text(Feld f) const {
        std::string t;
        diagramm->AngezeigterText(f, t);
        return t;
    }
};

}  // namespace test
}  // namespace trevolin
