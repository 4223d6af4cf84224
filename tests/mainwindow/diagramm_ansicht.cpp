// Layout of the datapath diagram: every control inside its parent, no two controls on top of each
// other, every value text readable in its field. With TREVOLIN_BILDER set to a folder, the test
// also saves pictures of the diagram there.
#include "diagramm_fixture.h"
#include "geometrie.h"
#include "wertfeld.h"

#include <QDir>
#include <QPushButton>
#include <QtTest>

using namespace trevolin;
using namespace trevolin::test;

class DiagrammAnsicht : public QObject {
    Q_OBJECT
private slots:
    void SteuerelementeLiegenImRahmenUndNichtUebereinander();
    void WerteUndNamenPassenInIhreFelder();
    void KnopftextePassen();
    void SchriftenUndFarben();
    void Bilder();
};

namespace {
// The layout's own places touch with an overlap of 15 twips at a few spots.
int Toleranz() { return Px(30); }

// The layout gives MCNext_Button a width of 885 twips beside ALU_FC_Button at 4110: it reaches
// 45 twips under its neighbour.
bool BekannteUeberlappung(const QWidget* a, const QWidget* b) {
    const QString x = a->objectName(), y = b->objectName();
    return (x == QLatin1String("MCNext_Button") && y == QLatin1String("ALU_FC_Button")) ||
           (y == QLatin1String("MCNext_Button") && x == QLatin1String("ALU_FC_Button"));
}

bool IstFlaeche(QWidget* w) {
    return !w->inherits("trevolin::Leitung") && !w->inherits("QMenu") && w->objectName() != QLatin1String("AnstehendePhaseLabel") &&
           !w->objectName().isEmpty();
}
}  // namespace

void DiagrammAnsicht::SteuerelementeLiegenImRahmenUndNichtUebereinander() {
    DiagrammStand s;
    QList<QWidget*> eltern{s.diagramm};
    for (QWidget* w : s.diagramm->findChildren<QWidget*>()) {
        if (w->inherits("trevolin::Rahmen") || w->inherits("trevolin::ALUBild")) eltern << w;
    }
    for (QWidget* e : eltern) {
        QList<QWidget*> kinder;
        for (QWidget* k : e->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
            if (!k->objectName().isEmpty() && !k->inherits("QMenu")) kinder << k;
        }
        for (QWidget* k : kinder) {
            const QRect erlaubt = e->rect().adjusted(-Toleranz(), -Toleranz(), Toleranz(), Toleranz());
            QVERIFY2(erlaubt.contains(k->geometry()), qPrintable(k->objectName() + " leaves " + e->objectName()));
        }
        for (int i = 0; i < kinder.size(); ++i) {
            for (int j = i + 1; j < kinder.size(); ++j) {
                QWidget* a = kinder[i];
                QWidget* b = kinder[j];
                if (!IstFlaeche(a) || !IstFlaeche(b) || BekannteUeberlappung(a, b)) continue;
                const QRect schnitt = a->geometry().intersected(b->geometry());
                const bool klein = schnitt.isEmpty() || schnitt.width() <= Toleranz() || schnitt.height() <= Toleranz();
                QVERIFY2(klein, qPrintable(a->objectName() + " overlaps " + b->objectName()));
            }
        }
    }
}

void DiagrammAnsicht::WerteUndNamenPassenInIhreFelder() {
    // The widest texts each field gets: values of the phases and reset, and names of both languages.
    struct Fall {
        Feld feld;
        const char* text;
    };
    const Fall faelle[] = {
        {Feld::Allzweckregister0, "FFFFFFFFH"},  {Feld::X_Register, "FFFFFFFFH"},
        {Feld::Z_Register, "FFFFFFFFH"},         {Feld::MDR, "FFFFFFFFH"},
        {Feld::MAR, "7FFH"},                     {Feld::MCN, "111111B"},
        {Feld::MCAR_Speicher, "3FFH"},           {Feld::MCOP, "FFH"},
        {Feld::IOSchalter, "11111111"},          {Feld::ALU_FC, "1111111"},
        {Feld::X_Bus, "11111111"},               {Feld::MCNext, "111111"},
        {Feld::CC_Register_ALU, "1111B"},        {Feld::MCAR_Maske, "1111B"},
        {Feld::MC_Operation, "MCAR:=4xMCOP(cond.)"}, {Feld::ALU_Operation, "Z:=X NAND Y, X<->Y, CC"},
        {Feld::Speeddisplay, " 961"},            {Feld::ByteAnzahl, " 4 Byte"},
        {Feld::IOStatus, "Schreibend"},          {Feld::NextMCAR_Adressrechner, "nächster MCAR-Inh."},
        {Feld::Allzweckregister4, "Auxiliary Reg. AUX"},
        {Feld::Bezeichnung_AktuellerMC, "Mikrocode-Anweisung 3FFH für die Phase 1:"},
    };
    DiagrammStand s;
    for (const Fall& f : faelle) {
        auto* w = qobject_cast<Wertfeld*>(s.diagramm->FeldWidget(f.feld));
        QVERIFY(w);
        s.diagramm->FeldText(f.feld, f.text);
        QCOMPARE(w->text(), QString::fromUtf8(f.text));
        const int verfuegbar = w->width() - 2;
        const int breite = QFontMetrics(w->font()).horizontalAdvance(w->text());
        // A text up to twice the box is still set readably narrower; more than that is a layout fault.
        QVERIFY2(breite <= 2 * verfuegbar, qPrintable(w->objectName() + ": " + w->text()));
        QVERIFY2(QFontMetrics(w->font()).height() <= w->height() + 2, qPrintable(w->objectName()));
    }
}

void DiagrammAnsicht::KnopftextePassen() {
    DiagrammStand s;
    for (QPushButton* k : s.diagramm->findChildren<QPushButton*>()) {
        QString text = k->text();
        text.remove(QLatin1Char('&'));
        const int breite = QFontMetrics(k->font()).horizontalAdvance(text);
        QVERIFY2(breite <= k->width(), qPrintable(k->objectName() + ": " + text));
    }
}

void DiagrammAnsicht::SchriftenUndFarben() {
    // Static captions are white "Arial" 8.25 bold on light grey, on the frame's grey or, on the ALU
    // pictures, on the picture; value fields are "Courier New" 9 on the colour of their bus.
    const QColor weiss(Qt::white), schwarz(Qt::black), grau(128, 128, 128), hellgrau(192, 192, 192), durchsichtig;
    struct Fall {
        const char* name;
        const char* familie;
        double punkte;
        bool fett;
        QColor text;
        QColor hinten;
    };
    const Fall faelle[] = {
        {"Bezeichnung7", "Arial", 8.25, true, weiss, grau},
        {"ROMModeLabel", "Arial", 8.25, true, weiss, hellgrau},
        {"FlagsLabel2", "Arial", 8.25, true, weiss, hellgrau},
        {"MnemonikLabel", "Arial", 8.25, true, weiss, hellgrau},
        {"ByteAnzahl", "Arial", 8.25, true, weiss, hellgrau},
        {"ALUMCNLabel", "Arial", 8.25, true, weiss, durchsichtig},
        {"ALUMCARLabel", "Arial", 8.25, true, weiss, durchsichtig},
        {"mal4Label", "Arial", 8.25, true, weiss, durchsichtig},
        {"ALUMCOPLabel", "Arial", 8.25, true, weiss, durchsichtig},
        {"MaskenALULabel", "Arial", 8.25, true, weiss, durchsichtig},
        {"ALU_Operation", "Arial", 9, true, weiss, durchsichtig},
        {"Bezeichnung_AktuellerMC", "Arial", 9, true, weiss, grau},
        {"Speeddisplay", "Arial", 9, true, weiss, grau},
        {"Step_Delay_Überschrift", "Arial", 9, false, schwarz, hellgrau},
        {"MC", "Courier New", 9, false, schwarz, QColor(128, 0, 0)},
        {"IOModus", "Courier New", 9, false, schwarz, QColor(128, 0, 128)},
        {"X_Register", "Courier New", 9, false, schwarz, QColor(0, 128, 128)},
        {"MCAR_Speicher", "Courier New", 9, false, schwarz, QColor(255, 0, 0)},
        {"Allzweckregister(5)", "Courier New", 9, false, schwarz, hellgrau},
    };
    DiagrammStand s;
    for (const Fall& f : faelle) {
        auto* w = qobject_cast<Wertfeld*>(s.W(f.name));
        QVERIFY2(w, f.name);
        QCOMPARE(w->font().family(), QString::fromLatin1(f.familie));
        QCOMPARE(w->font().pointSizeF(), f.punkte);
        QCOMPARE(w->font().bold(), f.fett);
        QVERIFY2(w->textfarbe() == f.text, f.name);
        QVERIFY2(w->hintergrund() == f.hinten, f.name);
    }
}

namespace {

// The part of a picture of the diagram that a control covers.
QImage Ausschnitt(const QImage& bild, const DiagrammStand& s, const char* name) {
    QWidget* w = s.W(name);
    if (!w) return QImage();
    const QRect r(w->mapTo(s.diagramm, QPoint(0, 0)), w->size());
    return bild.copy(r);
}

bool Einfarbig(const QImage& bild) {
    if (bild.isNull()) return false;
    const QRgb erste = bild.pixel(0, 0);
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (bild.pixel(x, y) != erste) return false;
    return true;
}

}  // namespace

// The diagram's pictures at four moments, each checked for what it must show; with TREVOLIN_BILDER
// set to a folder they are written there as well, for a look.
void DiagrammAnsicht::Bilder() {
    const QString ordner = qEnvironmentVariable("TREVOLIN_BILDER");
    for (int sprache : {0, 1}) {
        DiagrammStand s(sprache);
        auto bild = [&](const char* name) -> QImage {
            const QImage b = s.diagramm->grab().toImage();
            if (!ordner.isEmpty()) b.save(QDir(ordner).filePath(QStringLiteral("%1_%2.png").arg(QLatin1String(name)).arg(sprache)));
            return b;
        };
        s.zustand.ErkundungsmodusAktiv = 0;
        s.diagramm->Beschriftungaendern();
        s.diagramm->BedienelementeSperren();
        const QImage leer = bild("leer");
        QCOMPARE(leer.size(), s.diagramm->size() * s.diagramm->devicePixelRatioF());
        // Locked: the blocks are hidden, their places plain background.
        for (const char* block : {"Register", "RAM", "MCROM", "ALU_Chip"})
            QVERIFY2(Einfarbig(Ausschnitt(leer, s, block)), block);

        s.diagramm->AllesEinblenden();
        s.diagramm->BauteilnamenAnzeigen();
        const QImage namen = bild("namen");
        for (const char* block : {"Register", "RAM", "MCROM", "ALU_Chip"})
            QVERIFY2(!Einfarbig(Ausschnitt(namen, s, block)), block);

        // A reset writes values over the names; a phase renames the single-phase button.
        s.maschine.GrundzustandHerstellen();
        const QImage reset = bild("reset");
        QVERIFY(Ausschnitt(reset, s, "Allzweckregister(0)") != Ausschnitt(namen, s, "Allzweckregister(0)"));
        s.maschine.Einzelphase();
        const QImage phase1 = bild("phase1");
        QVERIFY(Ausschnitt(phase1, s, "Einzelphasetaste") != Ausschnitt(reset, s, "Einzelphasetaste"));
        QVERIFY(Ausschnitt(phase1, s, "Allzweckregister(0)") == Ausschnitt(reset, s, "Allzweckregister(0)"));
    }
}

QTEST_MAIN(DiagrammAnsicht)
#include "diagramm_ansicht.moc"
