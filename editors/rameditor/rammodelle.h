// The two lists of the RAM editor as models: the RAM table is a view over `RAMSpeicher` (a row is
// announced as changed when it is rebuilt), the disassembly holds its 2048 lines as last built, so
// that it stays as it was until the disassembler runs again.
#pragma once

#include "zustand.h"

#include <QAbstractListModel>

#include <string>
#include <vector>

namespace trevolin {

class RAMTabellenModell : public QAbstractListModel {
    Q_OBJECT
public:
    RAMTabellenModell(const Zustand& z, QObject* eltern);
    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    // Row r shows the RAM again.
    void ZeileErneuern(int zeile);

private:
    const Zustand& z_;
};

class DisassemblerModell : public QAbstractListModel {
    Q_OBJECT
public:
    explicit DisassemblerModell(QObject* eltern);
    int rowCount(const QModelIndex& eltern = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int rolle) const override;
    // Rebuilds every line in place from the RAM and the mnemonics.
    void Disassembler(const Zustand& z);
    const std::vector<std::string>& Zeilen() const { return zeilen_; }

private:
    std::vector<std::string> zeilen_;
};

}  // namespace trevolin
