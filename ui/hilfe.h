// The help request of the program: every help button and the help menu go through here.
//
// The help viewer is a program of its own, `trevolin_hilfe`, so that its window stays usable while
// a modal dialog of the simulator is open. The simulator starts it on the first request and sends
// it one line per request on its standard input; each request returns at once. The viewer is
// looked for beside the simulator's own executable first, then where the build put it.
//
// The help files keep their names ("trevolin.hlp", "trevolyn.hlp", "Beispiele.hlp",
// "Examples.hlp", "winhelp.hlp"); each name, without regard to case, stands for a folder of HTML
// pages: "<help folder>/<name without .hlp, in lower case>/". A folder holds "inhalt.html" (the
// contents and index page that command 11 shows) and "kontexte.txt" (one line "<context> <page>"
// per context number). "winhelp" holds one such folder per language, "de/" and "en/". The help
// folder is "help/" beside the viewer's executable, else the source tree's "help/" folder.
#pragma once

#include <QRect>
#include <QString>

class QWidget;

namespace trevolin {

enum class Hilfedatei { Dokumentation, Beispiele, HilfeZurHilfe };

// Help commands: 1 the topic of a context number, 2 quit the viewer, 4 help on using the viewer,
// 11 contents and index.
constexpr int kHilfeKontext = 1;
constexpr int kHilfeBeenden = 2;
constexpr int kHilfeZurHilfe = 4;
constexpr int kHilfeInhalt = 11;

// Opens the help viewer on the file of the given kind in language `sprache` (0 German, 1 English)
// at `kontext` with command `befehl`; returns at once. With a language other than 0 or 1 the file
// of the last request is kept. Quit closes a running viewer and starts none.
void HilfeAnzeigen(int sprache, Hilfedatei datei, int kontext, int befehl);

// The name of the help file of a kind in a language; empty for a language other than 0 or 1.
QString HilfedateiName(int sprache, Hilfedatei datei);

// One help request as it travels to the viewer.
struct Hilfeanfrage {
    int sprache = 1;
    QString datei;
    int kontext = 0;
    int befehl = kHilfeInhalt;

    bool operator==(const Hilfeanfrage& o) const {
        return sprache == o.sprache && datei == o.datei && kontext == o.kontext && befehl == o.befehl;
    }
};

// What the viewer's own buttons ask for, from the requests it has carried out. "Contents" (command
// 11) shows the contents of the help file shown last; help on the viewer leaves that file alone, unless
// nothing else has been shown yet. "Using Help" (command 4) shows help on the viewer. Both speak the
// language of the last request.
class Betrachterverlauf {
public:
    void Gezeigt(const Hilfeanfrage& anfrage);
    Hilfeanfrage Inhalt() const;
    Hilfeanfrage HilfeZurHilfe() const;

private:
    Hilfeanfrage letzte_;
};

// The last request made (file, context and command stay until the next one).
Hilfeanfrage LetzteHilfeanfrage();

// What carries a request to the viewer. The standard one starts and feeds the viewer process;
// tests put a recording one in its place.
class Hilfebote {
public:
    virtual ~Hilfebote() = default;
    // False when the viewer could not be reached (no viewer program found).
    virtual bool Senden(const Hilfeanfrage& anfrage) = 0;
};

// Puts `bote` in place of the standard messenger; nullptr restores the standard one. The caller
// keeps ownership.
void HilfeboteSetzen(Hilfebote* bote);

// The path of the viewer program, or an empty text when there is none.
QString HilfeprogrammPfad();

// The request as one line of the viewer's input, and back. Reading rejects a malformed line.
QString HilfeanfrageZeile(const Hilfeanfrage& anfrage);
bool HilfeanfrageLesen(const QString& zeile, Hilfeanfrage& anfrage);

// What the viewer shows for a request: a page file, or (when the file or context is missing) a
// page of its own in the request's language. `ordner` is the folder of the page, for its links.
struct Hilfeseite {
    QString datei;   // absolute path of an HTML page, or empty
    QString html;    // the viewer's own page when `datei` is empty
    QString ordner;  // folder that relative links of the page refer to
    QString titel;   // window title of the viewer
};

// The page for a request in the help folder `hilfeordner`. Command 2 has no page.
Hilfeseite HilfeseiteSuchen(const QString& hilfeordner, const Hilfeanfrage& anfrage);

// The help folder that the viewer uses: "help/" beside `programmOrdner`, else the source tree's.
QString HilfeordnerSuchen(const QString& programmOrdner);

// The window the viewer opens beside (the main window); nullptr: the active window. Before each
// request the viewer is told that window's frame in a line of its own, "NEBEN <x> <y> <w> <h>".
void HilfeNebenFenster(QWidget* fenster);
QString NebenZeile(const QRect& fenster);
bool NebenZeileLesen(const QString& zeile, QRect& fenster);

}  // namespace trevolin
