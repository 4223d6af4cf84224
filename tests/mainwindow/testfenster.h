// The real main window with its message boxes and file dialogs answered by the test: questions are
// recorded and answered from a script, the file dialog returns a name the test chose, and the end of
// the program is only counted.
#pragma once

#include "mikrocodesimulator.h"

#include <deque>
#include <string>
#include <vector>

namespace trevolin {
namespace test {

class Testfenster : public Mikrocodesimulator {
public:
    using Mikrocodesimulator::Mikrocodesimulator;

    std::vector<std::string> fragen;     // titles of the questions, in order
    std::vector<std::string> fragetexte;
    std::vector<std::string> meldungen;  // titles of the message boxes, in order
    std::vector<std::string> meldungstexte;
    std::deque<Antwort> antworten;       // answers to give, in order; then No / Cancel
    std::string dateiname;               // what the file dialog returns
    std::vector<DateiDialogEinstellungen> dateiDialoge;  // every file dialog asked for, in order
    int beendet = 0;

    Antwort FrageJaNein(const std::string& titel, const std::string& text) override {
        Notieren(titel, text);
        return Naechste(Antwort::Nein);
    }
    Antwort FrageJaNeinAbbrechen(const std::string& titel, const std::string& text) override {
        Notieren(titel, text);
        return Naechste(Antwort::Abbrechen);
    }
    Antwort FrageJaNeinStandardNein(const std::string& titel, const std::string& text) override {
        Notieren(titel, text);
        return Naechste(Antwort::Nein);
    }
    Antwort WiederholenAbbrechen(Symbol, const std::string& titel, const std::string& text) override {
        Notieren(titel, text);
        return Naechste(Antwort::Abbrechen);
    }
    void Meldung(Symbol, const std::string& titel, const std::string& text) override {
        meldungen.push_back(titel);
        meldungstexte.push_back(text);
    }
    std::string DateiDialog(const DateiDialogEinstellungen& e) override {
        dateiDialoge.push_back(e);
        return dateiname;
    }

protected:
    void ProgrammBeenden() override { ++beendet; }

private:
    void Notieren(const std::string& titel, const std::string& text) {
        fragen.push_back(titel);
        fragetexte.push_back(text);
    }
    Antwort Naechste(Antwort sonst) {
        if (antworten.empty()) return sonst;
        const Antwort a = antworten.front();
        antworten.pop_front();
        return a;
    }
};

}  // namespace test
}  // namespace trevolin
