/*
 * Paints text lines onto a QPrinter and reports failures in a message box. ListeDrucken first
 * checks the destination, then starts the painter and only then asks for the lines, so they aren't
 * built for a print that can't begin. Errors during painting are collected as text and shown after
 * the painter is gone.
 */
#include "druckausgabe.h"

#include "schriften.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QString>

namespace trevolin {

namespace {

std::string Text(const Zustand& z, const char* deutsch, const char* englisch) {
    return z.Sprache == 0 ? deutsch : englisch;
}

// What the user can do about it, in every message of printing.
std::string Rat(const Zustand& z) {
    return Text(z,
                "Bitte wählen Sie im Menü Datei unter \"Druckereinstellung ...\" einen Drucker oder eine "
                "PDF-Datei und drucken Sie dann noch einmal.",
                "Please choose a printer or a PDF file in the File menu under \"Printer Settings ...\", then "
                "print again.");
}

void Druckfehler(Maschine& m, const std::string& was) {
    const Zustand& z = m.zustand();
    m.dialoge().Meldung(Symbol::Fehler, Text(z, "Drucken nicht möglich", "Printing not possible"),
                        was + "\r\n\r\n" + Rat(z));
}

// The printer or file the print went to, for the messages.
std::string Ziel(const QPrinter& drucker) {
    // A named output file takes precedence, as the printer name may be set as well.
    const QString name = drucker.outputFileName().isEmpty() ? drucker.printerName() : drucker.outputFileName();
    return name.toStdString();
}

}  // namespace

// A file name is enough by itself. Without one, a file format such as PDF has nowhere to go, and a
// printer name counts only if the system still knows that printer.
bool DruckerGewaehlt(const QPrinter& drucker) {
    if (!drucker.outputFileName().isEmpty()) return true;
    if (drucker.outputFormat() != QPrinter::NativeFormat) return false;
    return !drucker.printerName().isEmpty() && !QPrinterInfo::printerInfo(drucker.printerName()).isNull();
}

bool ListeDrucken(Maschine& m, QPrinter& drucker, const std::function<std::vector<std::string>()>& zeilen) {
    const Zustand& z = m.zustand();
    if (!DruckerGewaehlt(drucker)) {
        Druckfehler(m, Text(z, "Es ist kein Drucker gewählt.", "No printer is chosen."));
        return false;
    }
    std::string fehler;
    {
        // Lives until the end of this block, which closes before any message box opens.
        const auto sanduhr = m.dialoge().SanduhrZeigen();
        QPainter maler;
        if (!maler.begin(&drucker)) {
            fehler = Text(z, "Der Druck konnte nicht beginnen: ", "The print could not be started: ") + Ziel(drucker);
        } else {
            // Tying the font to the printer makes the metrics below count in printer dots instead
            // of screen pixels.
            maler.setFont(QFont(Schrift("Courier New", 10), &drucker));
            const QFontMetrics metrik = maler.fontMetrics();
            const int zeilenhoehe = metrik.lineSpacing();
            const int seitenhoehe = drucker.pageLayout().paintRectPixels(drucker.resolution()).height();
            int oben = 0;  // top of the next line on the page
            bool ganz = true;
            for (const std::string& zeile : zeilen()) {
                // With a page of 1000 and lines of 48, twenty lines reach 960 and the next would
                // need 1008, so a page begins. The test for oben > 0 keeps a line taller than the
                // page from causing a blank page first.
                if (oben > 0 && oben + zeilenhoehe > seitenhoehe) {
                    ganz = drucker.newPage();
                    if (!ganz) break;
                    oben = 0;
                }
                // drawText expects the baseline, hence the ascent on top of the line's upper edge.
                if (!zeile.empty()) maler.drawText(0, oben + metrik.ascent(), QString::fromStdString(zeile));
                oben += zeilenhoehe;
            }
            // Ended in a statement of its own, so that it also runs after a failed page change and
            // before the printer state is read.
            const bool beendet = maler.end();
            if (!ganz || !beendet || drucker.printerState() == QPrinter::Error ||
                drucker.printerState() == QPrinter::Aborted)
                fehler = Text(z, "Der Druck wurde nicht fertig: ", "The print could not be finished: ") + Ziel(drucker);
        }
    }
    if (fehler.empty()) return true;
    Druckfehler(m, fehler);
    return false;
}

}  // namespace trevolin
