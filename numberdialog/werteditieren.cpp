#include "werteditieren.h"

#include "systemzahleditor.h"

#include <QPointer>

namespace trevolin {

namespace {

QPointer<SystemzahlEditor>& Editor() {
    static QPointer<SystemzahlEditor> editor;
    return editor;
}

SystemzahlEditor& Laden(int sprache) {
    if (!Editor()) Editor() = new SystemzahlEditor(sprache);
    return *Editor();
}

// The text and the number of the opening for `wert`, without showing the dialog.
QString Unveraendert(const Zustand& zustand, double& wert) {
    SystemzahlModell modell;
    modell.SetzeBitbreite(zustand.Bitbreite);
    modell.Fuellen(wert, zustand.Uebergabeformat);
    const auto e = modell.Lesen(zustand.Uebergabeformat);
    wert = e.wert;
    return QString::fromStdString(e.text);
}

}  // namespace

SystemzahlEditor* GeladenerSystemzahlEditor() { return Editor().data(); }

void SystemzahlEditorBeschriftungaendern(int sprache) {
    const bool geladen = Editor();
    SystemzahlEditor& editor = Laden(sprache);
    if (geladen) editor.Beschriftungaendern(sprache);
}

QString WertEditieren(const Zustand& zustand, double& wert, const QString& titel, EditorAufrufer aufrufer,
                      bool* bestaetigt) {
    const int format = zustand.Uebergabeformat;
    if (bestaetigt) *bestaetigt = false;
    SystemzahlEditor& editor = Laden(zustand.Sprache);
    // A second request while the dialog is open is answered as an Abbrechen would be.
    if (editor.isVisible()) return Unveraendert(zustand, wert);
    QPointer<SystemzahlEditor> nochDa(&editor);
    editor.Fuellen(zustand.Bitbreite, format, wert, titel, zustand.Sprache);
    const bool ok = editor.exec() == QDialog::Accepted;
    if (!nochDa) return Unveraendert(zustand, wert);  // discarded while it was open
    const auto e = nochDa->Lesen(format);
    wert = e.wert;
    if (bestaetigt) *bestaetigt = ok;
    if (aufrufer == EditorAufrufer::Hauptfenster) delete nochDa.data();
    return QString::fromStdString(e.text);
}

}  // namespace trevolin
