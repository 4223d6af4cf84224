// trevolin_hilfe: the help viewer of the microcode simulator.
//
// Reads one request per line on its standard input ("HILFE <language> <command> <context> <file>",
// see hilfe.h) and shows the page of each in its window: command 1 the topic of a context number,
// 4 help on using the viewer, 11 the contents and index of the file, 2 closes the viewer. A missing
// help file or context shows a page saying so. A line "NEBEN <x> <y> <w> <h>" names the main
// window's frame, beside which the window opens. The viewer ends when its input ends; its Close
// entry and Escape only hide the window.
//
// Options: --ordner DIR uses DIR as the help folder; --protokoll writes one line per request to
// standard output ("SEITE <path>", "EIGEN <title of the viewer's own page>", "ENDE"), and where
// the window opens ("PLATZ <x> <y> <w> <h>").
#include "betrachter.h"

#include <QApplication>
#include <QFileInfo>

using namespace trevolin;

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    app.setStyle(QStringLiteral("Fusion"));
    // Closing the window hides it; the viewer ends with its input or on the quit request.
    app.setQuitOnLastWindowClosed(false);
    QString ordner;
    bool protokoll = false;
    const QStringList argumente = app.arguments();
    for (int i = 1; i < argumente.size(); ++i) {
        if (argumente.at(i) == QLatin1String("--ordner") && i + 1 < argumente.size()) ordner = argumente.at(++i);
        else if (argumente.at(i) == QLatin1String("--protokoll")) protokoll = true;
    }
    if (ordner.isEmpty()) ordner = HilfeordnerSuchen(QCoreApplication::applicationDirPath());
    Betrachter fenster(QFileInfo(ordner).absoluteFilePath(), protokoll, true);
    return app.exec();
}
