// Every element of the datapath diagram that explains itself: it exists under its control name,
// shows the explanation pointer (the four caption labels on the calculator pictures show the normal
// pointer), and a click on it opens the box of its element.
#include "../core/fakes.h"
#include "diagramm.h"
#include "erklaerungen.h"

#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

using namespace trevolin;

namespace {

struct Element {
    const char* steuerelement;
    const char* box;  // the element whose box a click shows
};

const Element kElemente[] = {
    {"Allzweckregister(0)", "Allzweckregister(0)"}, {"Allzweckregister(3)", "Allzweckregister(3)"},
    {"Allzweckregister(7)", "Allzweckregister(7)"}, {"ALU_Operation", "ALU_Operation"},
    {"RechnerALU", "ALU_Operation"},                {"X_Register", "X_Register"},
    {"Y_Register", "Y_Register"},                   {"Z_Register", "Z_Register"},
    {"CC_Register_ALU", "CC_Register_ALU"},         {"CC_Register", "CC_Register"},
    {"MAR", "MAR"},                                 {"MDR", "MDR"},
    {"ByteAnzahl", "ByteAnzahl"},                   {"IOStatus", "IOStatus"},
    {"MCAR_Speicher", "MCAR_Speicher"},             {"MCDR_Busleitung", "MCDR_Busleitung"},
    {"MCAdressdatenbus", "MCAdressdatenbus"},       {"X_Busleitung", "X_Busleitung"},
    {"Y_Busleitung", "Y_Busleitung"},               {"Z_Busleitung", "Z_Busleitung"},
    {"MCN", "MCN"},                                 {"MCAR_Adressrechner", "MCAR_Adressrechner"},
    {"NextMCAR_Adressrechner", "NextMCAR_Adressrechner"},
    {"MC_Operation", "MC_Operation"},               {"ObereMCARALU", "MC_Operation"},
    {"ALUMCARLabel", "MC_Operation"},               {"ALUMCNLabel", "MC_Operation"},
    {"UnterMCARALU", "UnterMCARALU"},               {"ALUMCOPLabel", "UnterMCARALU"},
    {"mal4Label", "UnterMCARALU"},                  {"CompareMCARALU", "CompareMCARALU"},
    {"MaskenALULabel", "CompareMCARALU"},           {"MCAR_Faktor", "MCAR_Faktor"},
    {"MCOP", "MCOP"},                               {"MCAR_Maske", "MCAR_Maske"},
    {"MCAR_CC_Register", "MCAR_CC_Register"},       {"MC", "MC"},
    {"MCNext", "MCNext"},                           {"ALU_FC", "ALU_FC"},
    {"X_Bus", "X_Bus"},                             {"Y_Bus", "Y_Bus"},
    {"Z_Bus", "Z_Bus"},                             {"IOSchalter", "IOSchalter"},
    {"IOModus", "IOModus"},                         {"Step_Delay_Überschrift", "Step_Delay_Überschrift"},
};

}  // namespace

class ErklaerungDiagramm : public QObject {
    Q_OBJECT

private slots:
    void jedesElementErklaertSich() {
        test::Pruefstand p(0);
        Diagramm d(p.maschine);
        d.AllesEinblenden();
        d.show();
        QVERIFY(QTest::qWaitForWindowExposed(&d));
        for (const Element& e : kElemente) {
            const QString name = QString::fromUtf8(e.steuerelement);
            QWidget* w = d.findChild<QWidget*>(name);
            QVERIFY2(w, qPrintable("no control " + name));
            const bool beschriftung = name.endsWith(QLatin1String("Label")) && name != "MaskenALULabel";
            // The control's own pointer: the explanation pointer, or the normal arrow on the four
            // caption labels, which must not take over the pointer of the picture beneath them.
            QVERIFY2(w->testAttribute(Qt::WA_SetCursor), qPrintable(name));
            QCOMPARE(w->cursor().shape(), beschriftung ? Qt::ArrowCursor : Qt::BitmapCursor);

            Erklaerung erwartet;
            QVERIFY(ErklaerungSuchen(0, QString::fromUtf8(e.box), erwartet));
            QString titel;
            QTimer::singleShot(0, [&] {
                if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                    titel = box->windowTitle();
                    box->accept();
                }
            });
            QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, QPoint(2, 2));
            QCOMPARE(titel, erwartet.titel);
        }
    }
};

QTEST_MAIN(ErklaerungDiagramm)
#include "erklaerung_diagramm.moc"
