// A ROM editor window on a machine with fakes, and the helpers its widget tests share.
#pragma once

#include "fakes.h"
#include "romeditor/mikrocoderom.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include <memory>

namespace trevolin::test {

struct ROMFenster {
    Pruefstand p;
    std::unique_ptr<MikrocodeROM> fenster;

    explicit ROMFenster(int sprache = 1) : p(sprache) { fenster = std::make_unique<MikrocodeROM>(p.maschine); }

    Zustand& z() { return p.z(); }
    template <class T = QWidget>
    T* Element(const char* name) const {
        return fenster->findChild<T*>(QLatin1String(name));
    }
    QListView* Tabelle() const { return Element<QListView>("MikrocodeROMTabelle"); }
    QListView* Segmentliste() const { return Element<QListView>("OpCodeTabelle"); }
    QLineEdit* Box(const char* name) const { return Element<QLineEdit>(name); }
    QComboBox* Liste(const char* name) const { return Element<QComboBox>(name); }
    int Markiert(QListView* l) const { return l->currentIndex().isValid() ? l->currentIndex().row() : -1; }
    QString Zeile(int a) const { return Tabelle()->model()->index(a, 0).data().toString(); }

    // The centre of table line a, scrolled into view, in viewport coordinates.
    QPoint Punkt(QListView* l, int zeile) const {
        l->scrollTo(l->model()->index(zeile, 0));
        return l->visualRect(l->model()->index(zeile, 0)).center();
    }

    // Shows the window; true once it is exposed.
    bool Zeigen() {
        fenster->show();
        return QTest::qWaitForWindowExposed(fenster.get());
    }

    // Shows the window and puts the focus into a bit box with character `zeichen` selected.
    void BoxWaehlen(QLineEdit* box, int zeichen) {
        QVERIFY(Zeigen());
        fenster->activateWindow();
        box->setFocus();
        box->setSelection(zeichen, 1);
    }
};

}  // namespace trevolin::test
