#include "diagramm.h"

#include "maschine.h"

#include <QAction>
#include <QMenu>
#include <QPainter>

namespace trevolin {

struct Diagramm::Impl {
    Maschine* maschine = nullptr;
    QMenu* stufen = nullptr;
    QMenu* sicht = nullptr;
    QAction* linien = nullptr;
};

Diagramm::Diagramm(Maschine& maschine, QWidget* parent) : QWidget(parent), d_(new Impl) {
    d_->maschine = &maschine;
    d_->stufen = new QMenu(this);
    d_->sicht = new QMenu(this);
    d_->linien = new QAction(this);
}
Diagramm::~Diagramm() { delete d_; }
void Diagramm::FeldText(Feld, const std::string&) {}
void Diagramm::RegisterZentrieren(int) {}
void Diagramm::Leitungen(int) {}
void Diagramm::AlleLeitungenAnzeigen() {}
bool Diagramm::AngezeigterText(Feld, std::string&) const { return false; }
QWidget* Diagramm::Steuerelement(const QString&) const { return nullptr; }
void Diagramm::AllesEinblenden() {}
void Diagramm::AllesAusblenden() {}
void Diagramm::BedienelementeSperren() {}
void Diagramm::BauteilnamenAnzeigen() {}
void Diagramm::Beschriftungaendern() {}
QMenu* Diagramm::SimulationsstufeMenue() { return d_->stufen; }
QMenu* Diagramm::SichtbarkeitMenue() { return d_->sicht; }
QAction* Diagramm::LinienanimationAktion() { return d_->linien; }
bool Diagramm::StufeAktiv(int) const { return true; }
void Diagramm::StufeSetzen(int, bool) {}
QWidget* Diagramm::FeldWidget(Feld) const { return nullptr; }
void Diagramm::paintEvent(QPaintEvent*) {}
bool Diagramm::eventFilter(QObject* o, QEvent* e) { return QWidget::eventFilter(o, e); }

}  // namespace trevolin
