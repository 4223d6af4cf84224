// The menus of the main window and their captions in both languages.
#include "diagramm.h"
#include "hilfe.h"
#include "information.h"
#include "mikrocodesimulator.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace trevolin {

namespace {

// One menu entry: the object name by which the action or menu is found, and its caption in either
// language. The strings are UTF-8, some names included ("Datei_Öffnen"), so they must be converted
// with fromUtf8 wherever they are compared or looked up.
struct Menuetext {
    const char* name;
    const char* deutsch;
    const char* englisch;
};

// The captions that the language commands write into the window's own menus.
const Menuetext kMenuetexte[] = {
    {"Menue_Datei", "&Datei", "&File"},
    {"Datei_Neu", "&Neu ...", "&New ..."},
    {"Datei_Öffnen", "Ö&ffnen ...", "O&pen ..."},
    {"Datei_Sichern", "&Speichern", "&Save"},
    {"Datei_Sichern_als", "Speichern &unter ...", "Save &as ..."},
    {"Druck_MikrocodeROM", "Drucken &Mikrocode-ROM ...", "Print &Microcode ROM ..."},
    {"Druck_RAM", "Drucken &Externes-RAM ...", "Print &External RAM ..."},
    {"Druckereinstellung", "D&ruckereinstellung ...", "&Printer Settings ..."},
    {"Beenden", "&Beenden", "&Exit"},
    {"Editor_Menu", "&Editoren", "&Editors"},
    {"ROM_Editor_Menu", "Mikrocode R&OM", "Microcode R&OM"},
    {"RAM_Editor_Menu", "Externes R&AM", "External R&AM"},
    {"Maschinenbefehl_Menu", "&Maschinenbefehle", "&Machine Codes"},
    {"Optionen", "&Optionen", "&Options"},
    {"Simulationsmodus", "&Simulationsmodus", "&Simulation Mode"},
    {"Erkundungsmodus", "&Erkundungsmodus", "&Exploration Mode"},
    {"Mikrocodesimulation", "&Mikrocodesimulation", "&Microcode Simulation"},
    {"Sprache_Menu", "S&prachen", "&Languages"},
    {"Sprache_Deutsch", "&Deutsch", "&German"},
    {"Sprache_Englisch", "&Englisch", "&English"},
    {"Index", "&Dokumentation", "&Documentation"},
    {"Menue_Examples", "&Mikrocode Beispiele", "&Microcode Examples"},
    {"Helponhelpwindow", "&Hilfe benutzen", "&Using Windows Help"},
    {"Infosueber", "&Info über ...", "&Info about ..."},
};

}  // namespace

// The name serves as object name and, for now, as caption. MenuesAufbauen relies on this at its
// end: a text still equal to the name marks an entry that has no caption yet.
QAction* Mikrocodesimulator::NeueAktion(QMenu* menue, const char* name) {
    auto* a = new QAction(this);
    a->setObjectName(QString::fromUtf8(name));
    a->setText(QString::fromUtf8(name));
    menue->addAction(a);
    return a;
}

// Without a parent menu the new one goes into the menu bar. Menu and menu action carry the same
// name, so a search for either type finds it, and submenus can be captioned through the table like
// plain items.
QMenu* Mikrocodesimulator::NeuesMenue(QMenu* ueber, const char* name) {
    QMenu* m = ueber ? ueber->addMenu(QString::fromUtf8(name)) : menuBar()->addMenu(QString::fromUtf8(name));
    m->setObjectName(QString::fromUtf8(name));
    m->menuAction()->setObjectName(QString::fromUtf8(name));
    return m;
}

// Builds the whole menu tree and connects it to the commands. The diagram must exist before this
// call, because its own action and menus are inserted here.
void Mikrocodesimulator::MenuesAufbauen() {
    // Keeps the bar inside the window even on platforms that would move it to a global menu bar.
    menuBar()->setNativeMenuBar(false);

    QMenu* datei = NeuesMenue(nullptr, "Menue_Datei");
    QAction* neu = NeueAktion(datei, "Datei_Neu");
    QAction* oeffnen = NeueAktion(datei, "Datei_Öffnen");
    QAction* sichern = NeueAktion(datei, "Datei_Sichern");
    sichern->setShortcut(QKeySequence(Qt::Key_F2));
    // Starts disabled, which also switches off the F2 shortcut until the action is enabled.
    sichern->setEnabled(false);
    QAction* sichernAls = NeueAktion(datei, "Datei_Sichern_als");
    sichernAls->setEnabled(false);
    datei->addSeparator();
    QAction* druckROM = NeueAktion(datei, "Druck_MikrocodeROM");
    druckROM->setEnabled(false);
    QAction* druckRAM = NeueAktion(datei, "Druck_RAM");
    druckRAM->setEnabled(false);
    QAction* drucker = NeueAktion(datei, "Druckereinstellung");
    datei->addSeparator();
    QAction* beenden = NeueAktion(datei, "Beenden");

    // The lambdas take no arguments and so drop the checked flag that triggered() delivers. This
    // matters for DruckenClick, whose bool selects the listing: false for the microcode ROM, true
    // for the external RAM.
    connect(neu, &QAction::triggered, this, [this] { DateiNeuClick(); });
    connect(oeffnen, &QAction::triggered, this, [this] { DateiOeffnenClick(); });
    connect(sichern, &QAction::triggered, this, [this] { DateiSichernClick(); });
    connect(sichernAls, &QAction::triggered, this, [this] { DateiSichernAlsClick(); });
    connect(druckROM, &QAction::triggered, this, [this] { DruckenClick(false); });
    connect(druckRAM, &QAction::triggered, this, [this] { DruckenClick(true); });
    connect(drucker, &QAction::triggered, this, [this] { DruckereinstellungClick(); });
    // Leaving through close() takes the same route as the window's close box, so closeEvent
    // handles both.
    connect(beenden, &QAction::triggered, this, [this] { close(); });

    QMenu* editoren = NeuesMenue(nullptr, "Editor_Menu");
    connect(NeueAktion(editoren, "ROM_Editor_Menu"), &QAction::triggered, this,
            [this] { EditorZeigen(Editorfenster::Fenster::MikrocodeROM, false); });
    connect(NeueAktion(editoren, "RAM_Editor_Menu"), &QAction::triggered, this,
            [this] { EditorZeigen(Editorfenster::Fenster::ExternesRAM, false); });
    connect(NeueAktion(editoren, "Maschinenbefehl_Menu"), &QAction::triggered, this,
            [this] { EditorZeigen(Editorfenster::Fenster::Maschinensprachebefehle, false); });

    QMenu* optionen = NeuesMenue(nullptr, "Optionen");
    QMenu* modus = NeuesMenue(optionen, "Simulationsmodus");
    // The diagram may have no such action; then the separator is left out too, and the submenu
    // does not begin with an empty section.
    if (QAction* linien = diagramm_->LinienanimationAktion()) {
        modus->addAction(linien);
        modus->addSeparator();
    }
    QAction* erkundung = NeueAktion(modus, "Erkundungsmodus");
    // Exploration is the mode the window starts in, so its item has nothing to switch to at first.
    erkundung->setEnabled(false);
    QAction* simulation = NeueAktion(modus, "Mikrocodesimulation");
    connect(erkundung, &QAction::triggered, this, [this] { ErkundungsmodusClick(); });
    connect(simulation, &QAction::triggered, this, [this] { MikrocodesimulationClick(); });
    // The diagram supplies this menu and the next with their captions. Only the object names are
    // given here, on menu and action alike as in NeuesMenue; neither name is in kMenuetexte, so
    // the caption loops do not touch them.
    if (QMenu* stufe = diagramm_->SimulationsstufeMenue()) {
        stufe->setObjectName(QStringLiteral("Simulationsstufe"));
        stufe->menuAction()->setObjectName(QStringLiteral("Simulationsstufe"));
        optionen->addMenu(stufe);
    }
    if (QMenu* sicht = diagramm_->SichtbarkeitMenue()) {
        sicht->setObjectName(QStringLiteral("Sichtbarkeit"));
        sicht->menuAction()->setObjectName(QStringLiteral("Sichtbarkeit"));
        optionen->addMenu(sicht);
    }

    QMenu* sprache = NeuesMenue(nullptr, "Sprache_Menu");
    connect(NeueAktion(sprache, "Sprache_Deutsch"), &QAction::triggered, this, [this] { SpracheDeutschClick(); });
    connect(NeueAktion(sprache, "Sprache_Englisch"), &QAction::triggered, this, [this] { SpracheEnglischClick(); });

    // This name has no entry in kMenuetexte, so the "&?" set below stays the same in both
    // languages.
    QMenu* hilfe = NeuesMenue(nullptr, "Hilfefenster");
    hilfe->menuAction()->setText(QStringLiteral("&?"));
    hilfe->setTitle(QStringLiteral("&?"));
    // The handlers read the language when clicked, not when the menu is built, so help follows a
    // later language switch.
    connect(NeueAktion(hilfe, "Index"), &QAction::triggered, this,
            [this] { HilfeAnzeigen(zustand_.Sprache, Hilfedatei::Dokumentation, 0, kHilfeInhalt); });
    connect(NeueAktion(hilfe, "Menue_Examples"), &QAction::triggered, this,
            [this] { HilfeAnzeigen(zustand_.Sprache, Hilfedatei::Beispiele, 0, kHilfeInhalt); });
    hilfe->addSeparator();
    connect(NeueAktion(hilfe, "Helponhelpwindow"), &QAction::triggered, this,
            [this] { HilfeAnzeigen(zustand_.Sprache, Hilfedatei::HilfeZurHilfe, 0, kHilfeZurHilfe); });
    hilfe->addSeparator();
    QAction* info = NeueAktion(hilfe, "Infosueber");
    // This text differs from the object name, so the loop below leaves it alone. It lasts until
    // MenueBeschriftungaendern writes the table's caption, which has a different shortcut letter.
    info->setText(QString::fromUtf8("In&fo über ..."));
    connect(info, &QAction::triggered, this, [this] { InformationZeigen(this, zustand_.Sprache); });

    // Designed captions: German, until the start language is applied.
    for (const Menuetext& t : kMenuetexte) {
        // Entries without a matching action are skipped. "Datei_Neu" still shows its name and
        // becomes "&Neu ...", while a caption set by hand above is kept.
        if (QAction* a = Aktion(QString::fromUtf8(t.name))) {
            if (a->text() == QString::fromUtf8(t.name)) a->setText(QString::fromUtf8(t.deutsch));
        }
    }
}

// Writes the captions of the current language over whatever the entries show, unlike the loop in
// MenuesAufbauen, which fills in only unset ones. It can be repeated at each language switch.
void Mikrocodesimulator::MenueBeschriftungaendern() {
    const int s = zustand_.Sprache;
    // Any other language number leaves all captions as they are, those of the diagram included.
    if (s != 0 && s != 1) return;
    for (const Menuetext& t : kMenuetexte) {
        const QString text = QString::fromUtf8(s == 0 ? t.deutsch : t.englisch);
        const QString name = QString::fromUtf8(t.name);
        if (QAction* a = Aktion(name)) a->setText(text);
        // A submenu's title is its menu action's text; set both so that either reading holds.
        if (QMenu* m = findChild<QMenu*>(name)) m->setTitle(text);
    }
    // The level, visibility and line-animation items belong to the diagram, which holds their captions.
    diagramm_->MenueBeschriftungaendern();
}

}  // namespace trevolin
