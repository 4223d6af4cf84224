// Recording fakes of the machine's ports, and a test bench that wires a machine to them.
#pragma once

#include "maschine.h"
#include "ports.h"
#include "zustand.h"

#include <array>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace trevolin {
namespace test {

inline const char* FeldName(Feld f) {
    static const char* const kNamen[] = {
        "Allzweckregister0", "Allzweckregister1", "Allzweckregister2", "Allzweckregister3",
        "Allzweckregister4", "Allzweckregister5", "Allzweckregister6", "Allzweckregister7",
        "X_Register", "Y_Register", "Z_Register",
        "MDR", "MAR", "ByteAnzahl", "IOStatus",
        "MCAR_Speicher", "MCAR_Adressrechner", "NextMCAR_Adressrechner",
        "MCOP", "MCN", "MCAR_Maske", "MCAR_Faktor",
        "CC_Register", "MCAR_CC_Register", "CC_Register_ALU",
        "ALU_Operation", "MC_Operation",
        "MC", "MCNext", "ALU_FC", "X_Bus", "Y_Bus", "Z_Bus", "IOSchalter", "IOModus",
        "MCDR_Speicher", "MCDR_Adressrechner",
        "MnemonikLabel", "Beschreibung", "Beschreibungsfeldueberschrift",
        "Einzelphasetaste", "Bezeichnung_AktuellerMC",
        "LoadIncExecZyklus", "Break_Point",
        "Speeddisplay",
    };
    static_assert(sizeof(kNamen) / sizeof(kNamen[0]) == static_cast<std::size_t>(Feld::Anzahl),
                  "one name per field");
    const int i = static_cast<int>(f);
    return i >= 0 && i < static_cast<int>(Feld::Anzahl) ? kNamen[i] : "?";
}

// Records every call. `felder` holds the field writes in order; `aufrufe` every other call as text,
// e.g. "RAMZeileWaehlen 12" or "Aktivieren Speedbar 1".
class FakeAnzeige : public Anzeige {
public:
    std::vector<std::pair<Feld, std::string>> felder;
    std::vector<std::string> aufrufe;
    std::array<std::string, static_cast<std::size_t>(Feld::Anzahl)> zuletzt{};
    bool zeigtAnderenMCDRText = false;  // answers AngezeigterText for MCDR_Speicher with `mcdrAnzeige`
    std::string mcdrAnzeige;

    void FeldText(Feld feld, const std::string& text) override {
        felder.emplace_back(feld, text);
        zuletzt[static_cast<std::size_t>(feld)] = text;
    }
    void RegisterZentrieren(int i) override { Aufruf("RegisterZentrieren", i); }
    void Leitungen(int kommendePhase) override { Aufruf("Leitungen", kommendePhase); }
    void Aktivieren(const std::string& s, bool an) override { aufrufe.push_back("Aktivieren " + s + (an ? " 1" : " 0")); }
    void Sichtbar(const std::string& s, bool an) override { aufrufe.push_back("Sichtbar " + s + (an ? " 1" : " 0")); }
    void Fenstertitel(const std::string& titel) override { aufrufe.push_back("Fenstertitel " + titel); }
    void AllesEinblenden() override { aufrufe.push_back("AllesEinblenden"); }
    void RAMZeileWaehlen(int zeile) override { Aufruf("RAMZeileWaehlen", zeile); }
    void DisassemblerZeileWaehlen(int adresse) override { Aufruf("DisassemblerZeileWaehlen", adresse); }
    void RAMInhalterneuern(int adresse) override { Aufruf("RAMInhalterneuern", adresse); }
    void RAMZeileZeigen(int zeile) override { Aufruf("RAMZeileZeigen", zeile); }
    void DisassembleButtonAktivieren() override { aufrufe.push_back("DisassembleButtonAktivieren"); }
    void ROMZeileFolgen(int mcar) override { Aufruf("ROMZeileFolgen", mcar); }
    void EditorenVerwerfen() override { aufrufe.push_back("EditorenVerwerfen"); }
    // Counted apart from `aufrufe` (it changes nothing on screen); runs `beimUebernehmen`, an
    // editor storing the edit it holds.
    void EditorenAenderungenUebernehmen() override {
        ++uebernommen;
        if (beimUebernehmen) beimUebernehmen();
    }
    int uebernommen = 0;
    std::function<void()> beimUebernehmen;
    bool AngezeigterText(Feld feld, std::string& text) const override {
        if (feld != Feld::MCDR_Speicher || !zeigtAnderenMCDRText) return false;
        text = mcdrAnzeige;
        return true;
    }

    const std::string& Text(Feld f) const { return zuletzt[static_cast<std::size_t>(f)]; }
    // The field writes as "Name=text" lines, in order.
    std::vector<std::string> Protokoll() const {
        std::vector<std::string> p;
        for (const auto& [f, t] : felder) p.push_back(std::string(FeldName(f)) + "=" + t);
        return p;
    }
    int Anzahl(Feld f) const {
        int n = 0;
        for (const auto& e : felder) n += e.first == f ? 1 : 0;
        return n;
    }
    void Leeren() {
        felder.clear();
        aufrufe.clear();
        uebernommen = 0;
    }

private:
    void Aufruf(const char* name, int wert) { aufrufe.push_back(std::string(name) + " " + std::to_string(wert)); }
};

// Records messages; questions and file dialogs answer from queues (default: Nein / cancel).
class FakeDialoge : public Dialoge {
public:
    struct Nachricht {
        Symbol symbol;
        std::string titel, text;
    };
    std::vector<Nachricht> meldungen;
    std::vector<Nachricht> fragen;  // symbol Frage
    std::deque<Antwort> antworten;
    std::deque<std::string> dateien;
    std::vector<DateiDialogEinstellungen> dateiDialoge;
    int sanduhrOffen = 0, sanduhrGezeigt = 0;
    std::function<void()> beiMeldung;  // runs while a message box is open (a nested event loop)

    void Meldung(Symbol symbol, const std::string& titel, const std::string& text) override {
        meldungen.push_back({symbol, titel, text});
        if (beiMeldung) beiMeldung();
    }
    Antwort FrageJaNein(const std::string& titel, const std::string& text) override {
        fragen.push_back({Symbol::Frage, titel, text});
        return Naechste(Antwort::Nein);
    }
    Antwort FrageJaNeinAbbrechen(const std::string& titel, const std::string& text) override {
        fragen.push_back({Symbol::Frage, titel, text});
        return Naechste(Antwort::Abbrechen);
    }
    Antwort FrageJaNeinStandardNein(const std::string& titel, const std::string& text) override {
        fragen.push_back({Symbol::Frage, titel, text});
        return Naechste(Antwort::Nein);
    }
    Antwort WiederholenAbbrechen(Symbol symbol, const std::string& titel, const std::string& text) override {
        fragen.push_back({symbol, titel, text});
        return Naechste(Antwort::Abbrechen);
    }
    std::string DateiDialog(const DateiDialogEinstellungen& e) override {
        dateiDialoge.push_back(e);
        if (dateien.empty()) return std::string();
        std::string d = dateien.front();
        dateien.pop_front();
        return d;
    }
    std::unique_ptr<Sanduhr> SanduhrZeigen() override {
        ++sanduhrGezeigt;
        return std::make_unique<Guard>(sanduhrOffen);
    }

private:
    class Guard : public Sanduhr {
    public:
        explicit Guard(int& offen) : offen_(offen) { ++offen_; }
        ~Guard() override { --offen_; }

    private:
        int& offen_;
    };
    Antwort Naechste(Antwort standard) {
        if (antworten.empty()) return standard;
        Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

// The run timer as a flag; the test calls the machine's tick by hand. `beimWarten` runs inside each
// step-delay wait (to deliver a tick while a phase runs).
class FakeUhr : public Uhr {
public:
    bool aktiv = false;
    std::vector<bool> schaltungen;
    std::vector<int> wartezeiten;
    std::function<void()> beimWarten;

    void TaktgeberAktivieren(bool an) override {
        aktiv = an;
        schaltungen.push_back(an);
    }
    bool TaktgeberAktiv() const override { return aktiv; }
    void Warten(int hundertstel) override {
        wartezeiten.push_back(hundertstel);
        if (beimWarten) beimWarten();
    }
};

// Hands out the given values in order, then zeros; counts the seeds.
class FolgeZufall : public Zufall {
public:
    std::vector<double> werte;
    std::size_t naechster = 0;
    std::vector<std::uint32_t> saaten;

    void Saat(std::uint32_t saat) override {
        saaten.push_back(saat);
        naechster = 0;
    }
    double Naechste() override { return naechster < werte.size() ? werte[naechster++] : 0.0; }
};

// A machine on fakes with a state as the main window's load leaves it (English, exploration mode).
// Zufall is the platform's generator unless the test fills `folge` and sets `folgeBenutzen`.
struct Pruefstand {
    std::unique_ptr<Zustand> zustand = std::make_unique<Zustand>();
    FakeAnzeige anzeige;
    FakeDialoge dialoge;
    FakeUhr uhr;
    StandardZufall standard;
    FolgeZufall folge;
    bool folgeBenutzen = false;
    struct Weiche : Zufall {
        Pruefstand& p;
        explicit Weiche(Pruefstand& pr) : p(pr) {}
        void Saat(std::uint32_t s) override { p.folgeBenutzen ? p.folge.Saat(s) : p.standard.Saat(s); }
        double Naechste() override { return p.folgeBenutzen ? p.folge.Naechste() : p.standard.Naechste(); }
    } zufall{*this};
    Maschine maschine{*zustand, anzeige, dialoge, uhr, zufall};

    explicit Pruefstand(int sprache = 1) {
        Zustand& z = *zustand;
        z.Sprache = sprache;
        ALUBefehleInitialisieren(z);
        MCARModiInitialisieren(z);
        BemerkungenInitialisieren(z);
        SpeicherInitialisieren(z);
        for (int a = 0; a < kRAMGroesse; ++a) z.RAMSpeicher[static_cast<std::size_t>(a)].Wert = 0;
    }
    Zustand& z() { return *zustand; }

    // Microcode simulation after a reset.
    void Simulation() {
        zustand->ErkundungsmodusAktiv = 0;
        maschine.GrundzustandHerstellen();
        anzeige.Leeren();
    }
};

// Writes microinstruction `adresse` from its fields ("" leaves a field cleared). `io` is IO1..IO8.
inline void Mikrobefehl(Zustand& z, int adresse, const std::string& mc, const std::string& mcn6,
                        const std::string& alufc, const std::string& xbus, const std::string& ybus,
                        const std::string& zbus, const std::string& io, const std::string& byteformat) {
    Mikrocodebefehl& m = z.Mikrocode[static_cast<std::size_t>(adresse)];
    if (!mc.empty()) m.MC = mc;
    if (!mcn6.empty()) {
        m.MCN.Sprungmode = mcn6.substr(0, 2);
        m.MCN.Maske = mcn6.substr(2, 4);
    }
    if (!alufc.empty()) m.ALUFC = alufc;
    if (!xbus.empty()) m.XBus = xbus;
    if (!ybus.empty()) m.YBus = ybus;
    if (!zbus.empty()) m.ZBus = zbus;
    if (!io.empty()) m.IOSchalter.SetzeText(io);
    if (!byteformat.empty()) m.Byteformat = byteformat;
}

}  // namespace test
}  // namespace trevolin
