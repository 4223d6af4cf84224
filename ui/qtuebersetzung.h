// Qt's own texts (standard buttons, the file dialog, the context menus of text boxes) in the
// program's language: German loads Qt's German translation, English removes it again.
// Header-only, so that the help viewer, a program of its own, uses the same code.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

namespace trevolin {

// The folder that holds Qt's translations ("qtbase_de.qm").
inline QString QtUebersetzungsordner() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

// For `sprache` 0 installs Qt's German translation, for 1 removes it; any other value changes
// nothing. False when German was asked for and the translation is not installed (Qt then speaks
// English).
inline bool QtUebersetzungSetzen(int sprache) {
    static QTranslator* deutsch = nullptr;
    static bool installiert = false;
    if (sprache == 1 && installiert) {
        QCoreApplication::removeTranslator(deutsch);
        installiert = false;
    }
    if (sprache != 0) return true;
    if (!deutsch) {
        auto* t = new QTranslator(QCoreApplication::instance());
        if (!t->load(QStringLiteral("qtbase_de"), QtUebersetzungsordner())) {
            delete t;
            return false;
        }
        deutsch = t;
    }
    if (!installiert) installiert = QCoreApplication::installTranslator(deutsch);
    return installiert;
}

}  // namespace trevolin
