// The window of the help viewer `trevolin_hilfe` (see hilfe.h for its requests).
#pragma once

#include "hilfe.h"

#include <QMainWindow>
#include <QRect>

class QAction;
class QSocketNotifier;
class QTextBrowser;

namespace trevolin {

// Where the viewer of size `groesse` opens: beside the main window's frame `haupt` on the screen
// area `bildschirm`, right of it when there is room, else left of it; when neither side holds the
// whole width, on the wider side, narrowed to the room there but never below `kMindestbreite`.
QRect HilfefensterPlatz(const QRect& haupt, const QSize& groesse, const QRect& bildschirm);
constexpr int kMindestbreite = 320;

class Betrachter : public QMainWindow {
public:
    // `eingabeLesen`: read the requests from standard input (the program does, tests do not).
    Betrachter(QString ordner, bool protokoll, bool eingabeLesen);

    // One line of input: a request or the main window's place.
    void ZeileVerarbeiten(const QString& zeile);
    void Ausfuehren(const Hilfeanfrage& a);

private:
    void Beschriften(int sprache);
    void Lesen();
    void Melden(const QString& zeile);

    QString ordner_;
    bool protokoll_;
    QTextBrowser* browser_;
    QAction *inhalt_, *zurueck_, *vor_, *hilfe_, *schliessen_;
    QSocketNotifier* notifier_ = nullptr;
    QByteArray eingabe_;
    Betrachterverlauf verlauf_;
    QRect hauptfenster_;  // the main window's frame, when known
};

}  // namespace trevolin
