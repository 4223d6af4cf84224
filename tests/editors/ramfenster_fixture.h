// A RAM editor window on a machine of fakes whose display hands the phases' RAM hooks to the
// window, as the main window does, so a test can run real phases against it.
#pragma once

#include "fakes.h"
#include "rameditor/bytebox.h"
#include "rameditor/externesram.h"
#include "rameditor/rammodelle.h"

#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace trevolin::test {

class RAMHookAnzeige : public FakeAnzeige {
public:
    ExternesRAM* fenster = nullptr;
    void RAMZeileWaehlen(int zeile) override {
        FakeAnzeige::RAMZeileWaehlen(zeile);
        if (fenster) fenster->RAMZeileWaehlen(zeile);
    }
    void DisassemblerZeileWaehlen(int adresse) override {
        FakeAnzeige::DisassemblerZeileWaehlen(adresse);
        if (fenster) fenster->DisassemblerZeileWaehlen(adresse);
    }
    void RAMInhalterneuern(int adresse) override {
        FakeAnzeige::RAMInhalterneuern(adresse);
        if (fenster) fenster->RAMInhalterneuern(adresse);
    }
    void RAMZeileZeigen(int zeile) override {
        FakeAnzeige::RAMZeileZeigen(zeile);
        if (fenster) fenster->RAMZeileZeigen(zeile);
    }
    void DisassembleButtonAktivieren() override {
        FakeAnzeige::DisassembleButtonAktivieren();
        if (fenster) fenster->DisassembleButtonAktivieren();
    }
};

struct RAMFenster {
    // The state and fakes of a test bench; this machine's display reaches the window.
    Pruefstand pruefstand;
    FakeDialoge& dialoge = pruefstand.dialoge;
    FakeUhr& uhr = pruefstand.uhr;
    RAMHookAnzeige anzeige;
    Maschine maschine{pruefstand.z(), anzeige, dialoge, uhr, pruefstand.zufall};
    std::unique_ptr<ExternesRAM> fenster;

    explicit RAMFenster(int sprache = 1) : pruefstand(sprache) {}
    Zustand& z() { return pruefstand.z(); }
    void Laden() {
        fenster = std::make_unique<ExternesRAM>(maschine);
        anzeige.fenster = fenster.get();
    }
    void Bytes(int ab, std::initializer_list<int> werte) {
        for (int w : werte) z().RAMSpeicher[static_cast<std::size_t>(ab++)].Wert = w;
    }

    template <class T>
    T* Kind(const char* name) const {
        T* w = fenster->findChild<T*>(QLatin1String(name));
        if (!w) qFatal("no control %s", name);
        return w;
    }
    Bytebox* Inhalt(int k) const { return Kind<Bytebox>(qPrintable(QStringLiteral("Inhalt_%1").arg(k))); }
    QString Adresse() const { return Kind<QLineEdit>("Adresse")->text(); }
    QString Ascii() const { return Kind<QLineEdit>("AsciiDump")->text(); }
    QListView* RAMTabelle() const { return Kind<QListView>("RAMTabelle"); }
    QListView* Disassembler() const { return Kind<QListView>("DisassemblerTabelle"); }
    QPushButton* Knopf(const char* name) const { return Kind<QPushButton>(name); }
    QString Zeile(int r) const { return RAMTabelle()->model()->index(r, 0).data().toString(); }
    QString Disassemblerzeile(int a) const { return Disassembler()->model()->index(a, 0).data().toString(); }
    QString Boxen() const {
        QString t;
        for (int k = 0; k < 8; ++k) t += Inhalt(k)->text() + (k < 7 ? " " : "");
        return t;
    }
    // Shows the window and waits until it is exposed, so that clicks reach it.
    void Zeigen() {
        fenster->show();
        QVERIFY(QTest::qWaitForWindowExposed(fenster.get()));
    }
};

}  // namespace trevolin::test
