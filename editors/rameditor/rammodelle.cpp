/*
 * Feeds the two list views. RAM rows are built from the machine's state whenever a view asks, so
 * an edit needs only the change signal; the disassembly lines are stored and served until the next
 * rebuild.
 */
#include "rammodelle.h"

#include "disassembler.h"
#include "ramzeilen.h"

namespace trevolin {

RAMTabellenModell::RAMTabellenModell(const Zustand& z, QObject* eltern) : QAbstractListModel(eltern), z_(z) {}

// A flat list: a valid parent is itself a row and has no children.
int RAMTabellenModell::rowCount(const QModelIndex& eltern) const { return eltern.isValid() ? 0 : kRAMZeilen; }

QVariant RAMTabellenModell::data(const QModelIndex& index, int rolle) const {
    if (rolle != Qt::DisplayRole || !index.isValid() || index.row() >= kRAMZeilen) return QVariant();
    return QString::fromLatin1(RAMZeilentext(z_, index.row()));  // printable ASCII only
}

void RAMTabellenModell::ZeileErneuern(int zeile) {
    if (zeile < 0 || zeile >= kRAMZeilen) return;
    const QModelIndex i = index(zeile);
    emit dataChanged(i, i, {Qt::DisplayRole});
}

DisassemblerModell::DisassemblerModell(QObject* eltern) : QAbstractListModel(eltern) {}

int DisassemblerModell::rowCount(const QModelIndex& eltern) const {
    return eltern.isValid() ? 0 : static_cast<int>(zeilen_.size());
}

QVariant DisassemblerModell::data(const QModelIndex& index, int rolle) const {
    if (rolle != Qt::DisplayRole || !index.isValid() || index.row() >= rowCount()) return QVariant();
    // Shown without the mnemonic's trailing blanks, which would only widen the list.
    return QString::fromStdString(OhneEndLeerzeichen(zeilen_[static_cast<std::size_t>(index.row())]));
}

void DisassemblerModell::Disassembler(const Zustand& z) {
    // Only the first build changes the row count, from 0 to the full number, and needs a model
    // reset. Later builds keep the count, so the change signal is enough and the view keeps its
    // selection and scroll position.
    if (zeilen_.size() != static_cast<std::size_t>(kDisassemblerZeilen)) {
        beginResetModel();
        Disassemblieren(z, zeilen_);
        endResetModel();
        return;
    }
    Disassemblieren(z, zeilen_);
    emit dataChanged(index(0), index(kDisassemblerZeilen - 1), {Qt::DisplayRole});
}

}  // namespace trevolin
