// Trevolin and Trevolyn: the simulator under its two names. The start window chooses the language
// from the command line and after one second hands over to the main window.
#include "einstieg.h"
#include "mikrocodesimulator.h"

#include <QApplication>

#include <csignal>
#include <memory>

int main(int argc, char* argv[]) {
    // A save beyond the file-size limit is reported as a failed save instead of ending the program.
    std::signal(SIGXFSZ, SIG_IGN);
    QApplication::setAttribute(Qt::AA_DontUseNativeMenuBar);
    QApplication app(argc, argv);
    QApplication::setStyle(QStringLiteral("Fusion"));
    app.setWindowIcon(trevolin::ProgrammIcon());

    const QStringList argumente = app.arguments().mid(1);
    const int sprache = trevolin::StartspracheAusArgumenten(argumente);

    std::unique_ptr<trevolin::Mikrocodesimulator> hauptfenster;
    std::unique_ptr<trevolin::Einstieg> einstieg;
    einstieg = std::make_unique<trevolin::Einstieg>(sprache, [&]() {
        hauptfenster = std::make_unique<trevolin::Mikrocodesimulator>(sprache);
        hauptfenster->Laden();
        einstieg->hide();
        hauptfenster->show();
    });
    einstieg->show();
    return app.exec();
}
