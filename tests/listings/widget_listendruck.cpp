// Printing the listings on the main window's printer, checked as PDF pages: the text and order of
// the lines, the pages, the font and the margins; a missing printer is reported and the dialog
// stays open; the text file written from the dialog.
#include "druckausgabe.h"
#include "druckenram/druckenram.h"
#include "druckenrom/druckenrom.h"
#include "listenhilfen.h"
#include "listenrahmen.h"
#include "listenzeilen.h"
#include "projektdateien.h"

#include <QAction>
#include <QFile>
#include <QPointer>
#include <QPrintDialog>
#include <QPrinter>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>

using namespace trevolin;
using namespace trevolin::test;

namespace {

// Where the words of a PDF page stand (in points, from the paper's top left).
struct Wort {
    QString text;
    double links, oben, unten;
};
struct Seite {
    double hoehe = 0;
    QList<Wort> woerter;
};

QList<Seite> PdfWoerter(const QString& pdf) {
    const QString html = Poppler(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    static const QRegularExpression seite(QStringLiteral("<page width=\"([0-9.]+)\" height=\"([0-9.]+)\">"));
    static const QRegularExpression wort(QStringLiteral(
        "<word xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\" xMax=\"([0-9.]+)\" yMax=\"([0-9.]+)\">([^<]*)</word>"));
    QList<Seite> seiten;
    for (const QString& stueck : html.split(QStringLiteral("</page>"))) {
        const auto s = seite.match(stueck);
        if (!s.hasMatch()) continue;
        Seite neu;
        neu.hoehe = s.captured(2).toDouble();
        for (auto it = wort.globalMatch(stueck); it.hasNext();) {
            const auto w = it.next();
            neu.woerter << Wort{w.captured(5), w.captured(1).toDouble(), w.captured(2).toDouble(), w.captured(4).toDouble()};
        }
        seiten << neu;
    }
    return seiten;
}

// The main window's printer made to print into a PDF file.
void PdfDrucker(QPrinter& drucker, const QString& pdf) {
    drucker.setOutputFormat(QPrinter::PdfFormat);
    drucker.setOutputFileName(pdf);
}

// Remarks that the printer joins and cuts, with characters beyond ASCII.
void BemerkungenSetzen(Zustand& z) {
    z.MikrocodeBemerkungen[1].Text = FesteBreite("Erste Zeile\r\nzweite Zeile mit Umlauten: äöüß", kBemerkungBreite);
    std::string lang;
    for (int i = 0; i < 12; ++i) lang += "Wort" + std::to_string(i) + " lang ";
    z.MikrocodeBemerkungen[6].Text = FesteBreite(lang, kBemerkungBreite);
    z.Mnemoniks[1] = FesteBreite("LADE-ÄNDERUNG", kMnemonikBreite);
}

}  // namespace

class Listendruck : public QObject {
    Q_OBJECT

    QTemporaryDir ordner;

private slots:
    void initTestCase() {
        QVERIFY(ordner.isValid());
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty(),
                 "pdftotext (poppler-utils, scripts/setup.sh) is needed");
    }

    // One printed line per line, at the printer's margins; a new page exactly when the next line
    // would not fit; an empty line takes the room of one line.
    void seitenUndZeilen() {
        auto haupt = Hauptfenster(1);
        const QString pdf = ordner.filePath(QStringLiteral("zeilen.pdf"));
        QPrinter& drucker = haupt->drucker();
        PdfDrucker(drucker, pdf);
        std::vector<std::string> zeilen;
        for (int i = 1; i <= 200; ++i) zeilen.push_back("Zeile-" + std::to_string(1000 + i));
        zeilen.insert(zeilen.begin() + 1, 2, std::string());  // two empty lines after the first
        int aufrufe = 0;
        bool sanduhr = false;
        QVERIFY(ListeDrucken(haupt->maschine(), drucker, [&] {
            ++aufrufe;
            sanduhr = QApplication::overrideCursor() && QApplication::overrideCursor()->shape() == Qt::WaitCursor;
            return zeilen;
        }));
        QCOMPARE(aufrufe, 1);
        QVERIFY2(sanduhr, "the hourglass shows while the listing prints");
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(haupt->meldungen.empty());

        const QList<Seite> seiten = PdfWoerter(pdf);
        QVERIFY(seiten.size() >= 3);
        const QRectF rand = drucker.pageLayout().paintRect(QPageLayout::Point);
        QVERIFY(rand.top() > 1 && rand.left() > 1);  // the printer's own margins, not the paper's edge
        const double abstand = seiten[0].woerter[1].oben - seiten[0].woerter[0].oben;  // 3 lines: 2 empty
        const double zeilenhoehe = abstand / 3;
        QVERIFY(zeilenhoehe > 8 && zeilenhoehe < 16);  // a 10-point font
        int naechste = 1001;
        int proSeite = -1;
        for (int s = 0; s < seiten.size(); ++s) {
            const QList<Wort>& w = seiten[s].woerter;
            QVERIFY(!w.isEmpty());
            QVERIFY2(std::abs(w.first().oben - rand.top()) < zeilenhoehe, "the first line stands at the top margin");
            for (int i = 0; i < w.size(); ++i) {
                QCOMPARE(w[i].text, QStringLiteral("Zeile-%1").arg(naechste++));
                QVERIFY(std::abs(w[i].links - rand.left()) < 1.0);
                QVERIFY(w[i].unten <= rand.bottom() + 0.5);
                if (i > 0 && !(s == 0 && i == 1)) QVERIFY(std::abs(w[i].oben - w[i - 1].oben - zeilenhoehe) < 0.2);
            }
            if (s == seiten.size() - 1) break;
            // A full page: one more line would cross the bottom margin.
            const int zeilenDerSeite = int(w.size()) + (s == 0 ? 2 : 0);
            QVERIFY(zeilenDerSeite * zeilenhoehe <= rand.height() + 0.5);
            QVERIFY((zeilenDerSeite + 1) * zeilenhoehe > rand.height());
            if (s > 0 && proSeite > 0) QCOMPARE(zeilenDerSeite, proSeite);
            proSeite = zeilenDerSeite;
        }
        QCOMPARE(naechste, 1201);

        // The font of the listing.
        const QString schriften = Poppler(QStringLiteral("pdffonts"), {pdf});
        QVERIFY2(schriften.contains(QStringLiteral("LiberationMono")) || schriften.contains(QStringLiteral("CourierNew")),
                 qPrintable(schriften));
    }

    // Print from the menu: the dialog prints the whole listing, closes, and the next showing is
    // fresh. The listing is built at the click, from the state and boxes of that moment.
    void romListeVomMenue_data() {
        QTest::addColumn<int>("sprache");
        QTest::newRow("de") << 0;
        QTest::newRow("en") << 1;
    }
    void romListeVomMenue() {
        QFETCH(int, sprache);
        auto haupt = Hauptfenster(sprache);
        Zustand& z = haupt->zustand();
        BemerkungenSetzen(z);
        const QString pdf = ordner.filePath(QStringLiteral("rom%1.pdf").arg(sprache));
        PdfDrucker(haupt->drucker(), pdf);
        QPointer<QWidget> gesehen;
        QVERIFY(MitModalemFenster([&] { haupt->Aktion(QStringLiteral("Druck_MikrocodeROM"))->trigger(); },
                                  [&](QWidget* d) {
                                      gesehen = d;
                                      QVERIFY(qobject_cast<DruckenROM*>(d));
                                      static_cast<Listendialog*>(d)->Druckanfang = 1;
                                      z.Mikrocode[2].ALUFC = "1010101";  // changed while the dialog is open
                                      Klicken(d, "Drucken");
                                      QVERIFY(!d->isVisible());
                                  }));
        QVERIFY2(!gesehen, "the dialog is discarded after printing");
        QVERIFY(haupt->meldungen.empty());

        const QList<QStringList> seiten = PdfSeiten(pdf);
        QStringList gedruckt;
        for (const QStringList& s : seiten) gedruckt << s;
        ROMListenauswahl a;
        a.Druckanfang = 1;
        const QStringList erwartet = Sichtbar(ROMListe(z, a, Listenziel::Drucker));
        QCOMPARE(gedruckt.size(), erwartet.size());
        for (int i = 0; i < erwartet.size(); ++i) QCOMPARE(gedruckt[i], erwartet[i]);
        QVERIFY(gedruckt.contains(QStringLiteral("002H: 00 00 0000 1010101 00000000 00000000 00000000 000000 00 00")));
        QVERIFY(seiten.size() > 50);
        QVERIFY(!QFileInfo::exists(QString::fromStdString(TextdateiPfad(z))));

        // Shown again: a fresh dialog with the full range.
        QVERIFY(MitModalemFenster([&] { haupt->Aktion(QStringLiteral("Druck_MikrocodeROM"))->trigger(); },
                                  [&](QWidget* d) {
                                      QCOMPARE(static_cast<Listendialog*>(d)->Druckanfang, 0);
                                      QCOMPARE(static_cast<Listendialog*>(d)->Druckende, 1023);
                                      Klicken(d, "Abbrechen");
                                  }));
    }

    // The RAM listing in German with a range of its own and one box cleared.
    void ramListeMitBereich() {
        auto haupt = Hauptfenster(0);
        Zustand& z = haupt->zustand();
        for (int a = 0; a < kRAMGroesse; ++a) z.RAMSpeicher[static_cast<std::size_t>(a)].Wert = (a * 7) % 256;
        const QString pdf = ordner.filePath(QStringLiteral("ram.pdf"));
        PdfDrucker(haupt->drucker(), pdf);
        DruckenRAM d(haupt->maschine(), haupt->drucker(), haupt.get());
        d.show();
        d.Druckanfang = 0x7F5;
        Kind<QCheckBox>(&d, "Maschinencodetabelle")->setChecked(false);
        Klicken(&d, "Drucken");
        QVERIFY(!d.isVisible());
        QCOMPARE(d.result(), int(QDialog::Accepted));
        RAMListenauswahl a;
        a.Druckanfang = 0x7F5;
        a.Maschinencodetabelle = false;
        QStringList gedruckt;
        for (const QStringList& s : PdfSeiten(pdf)) gedruckt << s;
        const QStringList erwartet = Sichtbar(RAMListe(z, a, Listenziel::Drucker));
        QCOMPARE(gedruckt, erwartet);
        QCOMPARE(gedruckt.first(), QStringLiteral("RAM-Inhalt:"));
        QCOMPARE(gedruckt.at(1).left(6), QStringLiteral("7F5H: "));
        QVERIFY(gedruckt.contains(QStringLiteral("Disassembler-Tabelle:")));
        QVERIFY(!gedruckt.contains(QStringLiteral("Maschinencode Tabelle:")));
    }

    // In a language other than German or English the range is still checked, and Drucken ends an
    // empty document and closes the dialog.
    void andereSpracheDrucktEinLeeresDokument() {
        auto haupt = Hauptfenster(1);
        haupt->zustand().Sprache = 2;
        const QString pdf = ordner.filePath(QStringLiteral("leer.pdf"));
        PdfDrucker(haupt->drucker(), pdf);
        DruckenROM d(haupt->maschine(), haupt->drucker(), haupt.get());
        d.show();
        d.Druckende = 0x400;
        Klicken(&d, "Drucken");
        QVERIFY(d.isVisible());
        QCOMPARE(haupt->meldungen.size(), std::size_t{1});
        QVERIFY(!QFileInfo::exists(pdf));
        d.Druckende = 0x3FF;
        Klicken(&d, "Drucken");
        QVERIFY(!d.isVisible());
        QCOMPARE(haupt->meldungen.size(), std::size_t{1});
        const QList<QStringList> seiten = PdfSeiten(pdf);
        QCOMPARE(seiten.size(), 1);
        QVERIFY(seiten[0].isEmpty());
    }

    // Without a printer, or when the print cannot start, a message says what to do; the dialog
    // stays open with its range, and nothing is printed.
    void keinDrucker_data() {
        QTest::addColumn<int>("sprache");
        QTest::addColumn<int>("fall");
        QTest::addColumn<QString>("titel");
        QTest::newRow("PDF without a file, de") << 0 << 0 << QStringLiteral("Drucken nicht möglich");
        QTest::newRow("PDF without a file, en") << 1 << 0 << QStringLiteral("Printing not possible");
        QTest::newRow("system printer without a name") << 1 << 1 << QStringLiteral("Printing not possible");
        QTest::newRow("PDF in a missing folder") << 0 << 2 << QStringLiteral("Drucken nicht möglich");
    }
    void keinDrucker() {
        QFETCH(int, sprache);
        QFETCH(int, fall);
        QFETCH(QString, titel);
        auto haupt = Hauptfenster(sprache);
        QPrinter& drucker = haupt->drucker();
        const QString fehlt = ordner.filePath(QStringLiteral("fehlt/nichts.pdf"));
        if (fall == 0) {
            drucker.setOutputFileName(QString());
            drucker.setOutputFormat(QPrinter::PdfFormat);
        } else if (fall == 1) {
            drucker.setOutputFileName(QString());
            drucker.setOutputFormat(QPrinter::NativeFormat);
            drucker.setPrinterName(QString());
        } else {
            PdfDrucker(drucker, fehlt);
        }
        QVERIFY(fall == 2 || !DruckerGewaehlt(drucker));
        QVERIFY(MitModalemFenster([&] { haupt->Aktion(QStringLiteral("Druck_RAM"))->trigger(); }, [&](QWidget* d) {
            auto* dialog = qobject_cast<DruckenRAM*>(d);
            QVERIFY(dialog);
            dialog->Druckende = 0x10;
            Klicken(d, "Drucken");
            QVERIFY2(d->isVisible(), "the dialog stays open");
            QCOMPARE(dialog->Druckende, 0x10);
            QCOMPARE(haupt->meldungen.size(), std::size_t{1});
            QCOMPARE(QString::fromStdString(haupt->meldungen[0]), titel);
            const QString text = QString::fromStdString(haupt->meldungstexte[0]);
            QVERIFY2(text.contains(sprache == 0 ? QStringLiteral("Druckereinstellung") : QStringLiteral("Printer Settings")),
                     qPrintable(text));
            QVERIFY(text.contains(QStringLiteral("PDF")));
            if (fall == 2) QVERIFY2(text.contains(fehlt), qPrintable(text));
        }));
        QVERIFY(!QFileInfo::exists(fehlt));
    }

    // The printer set-up works on the very printer that the listings print on; cancelling it
    // leaves that printer as it was.
    void druckereinstellungAmDruckerDerListen() {
        auto haupt = Hauptfenster(0);
        const QString pdf = ordner.filePath(QStringLiteral("gewaehlt.pdf"));
        PdfDrucker(haupt->drucker(), pdf);
        QVERIFY(MitModalemFenster([&] { haupt->Aktion(QStringLiteral("Druckereinstellung"))->trigger(); },
                                  [&](QWidget* d) {
                                      auto* dialog = qobject_cast<QPrintDialog*>(d);
                                      QVERIFY(dialog);
                                      QCOMPARE(dialog->printer(), &haupt->drucker());
                                      QCOMPARE(dialog->windowTitle(), QStringLiteral("Druckereinstellung"));
                                      dialog->reject();
                                  }));
        QCOMPARE(haupt->drucker().outputFormat(), QPrinter::PdfFormat);
        QCOMPARE(haupt->drucker().outputFileName(), pdf);
    }

    // The Text-File button writes the listing of the moment into the project's text file; the
    // dialog stays open.
    void textFileAusDemDialog() {
        auto haupt = Hauptfenster(0);
        Zustand& z = haupt->zustand();
        BemerkungenSetzen(z);
        z.Projektpfad = ordner.filePath(QStringLiteral("projekt")).toStdString();
        haupt->antworten = {Antwort::Ja};
        DruckenROM d(haupt->maschine(), haupt->drucker(), haupt.get());
        d.show();
        d.Druckanfang = 4;
        d.Druckende = 7;
        Kind<QCheckBox>(&d, "Maschinencodetabelle")->setChecked(false);
        Klicken(&d, "File");
        QVERIFY(d.isVisible());
        QCOMPARE(haupt->fragen.size(), std::size_t{1});
        QCOMPARE(QString::fromStdString(haupt->fragen[0]), QStringLiteral("MS-DOS-Text-File überschreiben"));
        ROMListenauswahl a;
        a.Druckanfang = 4;
        a.Druckende = 7;
        a.Maschinencodetabelle = false;
        std::string erwartet;
        for (const std::string& zeile : ROMListe(z, a, Listenziel::Textdatei)) erwartet += Utf8NachWindows1252(zeile) + "\r\n";
        QFile datei(QString::fromStdString(TextdateiPfad(z)));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray::fromStdString(erwartet));
        QVERIFY(erwartet.find("Mnemonik: LADE-\xC4NDERUNG") != std::string::npos);
        QVERIFY(haupt->meldungen.empty());
    }

    // The RAM dialog in English: the first export overwrites, the second one, from the same open
    // dialog with another range, is appended.
    void textFileRAMZweimal() {
        auto haupt = Hauptfenster(1);
        Zustand& z = haupt->zustand();
        for (int a = 0; a < kRAMGroesse; ++a) z.RAMSpeicher[static_cast<std::size_t>(a)].Wert = (a * 13) % 256;
        z.Projektpfad = ordner.filePath(QStringLiteral("ramprojekt")).toStdString();
        DruckenRAM d(haupt->maschine(), haupt->drucker(), haupt.get());
        d.show();
        std::string erwartet;
        RAMListenauswahl a;
        for (const int anfang : {0x7F5, 0x010}) {
            d.Druckanfang = a.Druckanfang = anfang;
            d.Druckende = a.Druckende = anfang == 0x010 ? 0x010 : 0x7FF;
            haupt->antworten = anfang == 0x010 ? std::deque<Antwort>{Antwort::Nein, Antwort::Ja}
                                               : std::deque<Antwort>{Antwort::Ja};
            Klicken(&d, "File");
            QVERIFY(d.isVisible());
            for (const std::string& zeile : RAMListe(z, a, Listenziel::Textdatei)) erwartet += zeile + "\r\n";
        }
        QCOMPARE(haupt->fragen, (std::vector<std::string>{"Overwrite text file", "Overwrite text file", "Append text file"}));
        QFile datei(QString::fromStdString(TextdateiPfad(z)));
        QVERIFY(datei.open(QIODevice::ReadOnly));
        QCOMPARE(datei.readAll(), QByteArray::fromStdString(erwartet));
        QVERIFY(erwartet.find("Machinecode Table:") != std::string::npos);
        QVERIFY(erwartet.find("Disassembler Table:") != std::string::npos);
    }
};

QTEST_MAIN(Listendruck)
#include "widget_listendruck.moc"
