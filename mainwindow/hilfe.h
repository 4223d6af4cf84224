// The help request of the program: every help button and the help menu go through here.
#pragma once

namespace trevolin {

enum class Hilfedatei { Dokumentation, Beispiele, HilfeZurHilfe };

// Help commands: 1 the topic of a context number, 2 quit the viewer, 4 help on using the viewer,
// 11 contents and index.
constexpr int kHilfeKontext = 1;
constexpr int kHilfeBeenden = 2;
constexpr int kHilfeZurHilfe = 4;
constexpr int kHilfeInhalt = 11;

// Opens the help viewer on the file of the given kind in language `sprache` (0 German, 1 English)
// at `kontext` with command `befehl`; returns at once.
void HilfeAnzeigen(int sprache, Hilfedatei datei, int kontext, int befehl);

}  // namespace trevolin
