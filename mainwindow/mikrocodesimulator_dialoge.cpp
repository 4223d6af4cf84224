// Message boxes, file dialogs, the busy pointer and the step delay of the main window.
#include "eingabesperre.h"
#include "hilfe.h"
#include "mikrocodesimulator.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QEventLoop>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

namespace trevolin {

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Line breaks of the messages are CR LF; on screen they are one line break.
QString Bildschirmtext(const std::string& s) {
    // Only the pair CR LF is rewritten; a lone line feed or carriage return passes through
    // unchanged.
    QString t = Q(s);
    t.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    return t;
}

// Ties the busy pointer to the life of an object. QApplication keeps override cursors on a stack,
// so nested objects each remove one entry, and the normal pointer returns when the last one is
// destroyed, on an early return or an exception as well.
class Wartezeiger : public Sanduhr {
public:
    Wartezeiger() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~Wartezeiger() override { QApplication::restoreOverrideCursor(); }
};

// Language 0 selects the first text and every other value the second, so an unexpected language
// number still yields a caption.
const char* Text(int sprache, const char* deutsch, const char* englisch) { return sprache == 0 ? deutsch : englisch; }

// A message box with plain text and buttons captioned in the program's language.
Antwort Nachricht(QWidget* fenster, int sprache, QMessageBox::Icon symbol, const std::string& titel,
                  const std::string& text, QMessageBox::StandardButtons knoepfe, QMessageBox::StandardButton standard) {
    QMessageBox box(symbol, Q(titel), Bildschirmtext(text), knoepfe, fenster);
    // With automatic format detection, a message that looks like markup would be rendered as rich
    // text; plain text shows it literally.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(standard);
    // button() returns null for a button that is not among knoepfe, so these blocks caption only
    // the ones the box really has. The names are set here because Qt's own captions follow Qt's
    // translations, not the program's language setting.
    if (QAbstractButton* b = box.button(QMessageBox::Yes)) b->setText(QString::fromUtf8(Text(sprache, "&Ja", "&Yes")));
    if (QAbstractButton* b = box.button(QMessageBox::No)) b->setText(QString::fromUtf8(Text(sprache, "&Nein", "&No")));
    if (QAbstractButton* b = box.button(QMessageBox::Cancel)) {
        b->setText(QString::fromUtf8(Text(sprache, "Abbrechen", "Cancel")));
    }
    if (QAbstractButton* b = box.button(QMessageBox::Ok)) b->setText(QStringLiteral("OK"));
    if (QAbstractButton* b = box.button(QMessageBox::Retry)) {
        b->setText(QString::fromUtf8(Text(sprache, "&Wiederholen", "&Retry")));
    }
    switch (box.exec()) {
    case QMessageBox::Yes: return Antwort::Ja;
    case QMessageBox::No: return Antwort::Nein;
    case QMessageBox::Ok: return Antwort::OK;
    case QMessageBox::Retry: return Antwort::Wiederholen;
    // Takes in Cancel and any result not listed above. Callers whose box has no Cancel button
    // therefore reduce the answer to their own two values.
    default: return Antwort::Abbrechen;
    }
}

QMessageBox::Icon Boxsymbol(Symbol symbol) {
    switch (symbol) {
    case Symbol::Information: return QMessageBox::Information;
    case Symbol::Frage: return QMessageBox::Question;
    case Symbol::Ausrufezeichen: return QMessageBox::Warning;
    case Symbol::Fehler: return QMessageBox::Critical;
    }
    return QMessageBox::Information;
}

}  // namespace

void Mikrocodesimulator::Meldung(Symbol symbol, const std::string& titel, const std::string& text) {
    Nachricht(this, zustand_.Sprache, Boxsymbol(symbol), titel, text, QMessageBox::Ok, QMessageBox::Ok);
}

Antwort Mikrocodesimulator::FrageJaNein(const std::string& titel, const std::string& text) {
    const Antwort a = Nachricht(this, zustand_.Sprache, QMessageBox::Question, titel, text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes);
    // Closing the box with Escape or its close box counts as No.
    return a == Antwort::Ja ? Antwort::Ja : Antwort::Nein;
}

Antwort Mikrocodesimulator::FrageJaNeinAbbrechen(const std::string& titel, const std::string& text) {
    return Nachricht(this, zustand_.Sprache, QMessageBox::Question, titel, text,
                     QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes);
}

Antwort Mikrocodesimulator::FrageJaNeinStandardNein(const std::string& titel, const std::string& text) {
    // Unlike FrageJaNein, the default button is No, so pressing Enter at once declines.
    const Antwort a = Nachricht(this, zustand_.Sprache, QMessageBox::Question, titel, text,
                                QMessageBox::Yes | QMessageBox::No, QMessageBox::No);
    return a == Antwort::Ja ? Antwort::Ja : Antwort::Nein;
}

Antwort Mikrocodesimulator::WiederholenAbbrechen(Symbol symbol, const std::string& titel, const std::string& text) {
    const Antwort a = Nachricht(this, zustand_.Sprache, Boxsymbol(symbol), titel, text,
                                QMessageBox::Retry | QMessageBox::Cancel, QMessageBox::Retry);
    // Escape and the close box cancel.
    return a == Antwort::Wiederholen ? Antwort::Wiederholen : Antwort::Abbrechen;
}

// Turns the filter string into the list form Qt expects. "Desc|*.ROM;*.BIN" becomes the single
// entry "Desc (*.ROM *.BIN)", and an empty string gives an empty list.
QStringList Mikrocodesimulator::DateifilterUmwandeln(const std::string& filter) {
    // Pairs of a description and its patterns, separated by "|": "Desc (*.ROM)|*.ROM|...".
    const QStringList teile = Q(filter).split(QLatin1Char('|'));
    QStringList ergebnis;
    // Steps from pair to pair; the test on i + 1 keeps an unpaired last part from being read as a
    // description without patterns.
    for (qsizetype i = 0; i + 1 < teile.size(); i += 2) {
        QString beschreibung = teile[i].trimmed();
        QString muster = teile[i + 1].trimmed();
        // Qt separates the patterns inside the parentheses by spaces, not by semicolons.
        muster.replace(QLatin1Char(';'), QLatin1Char(' '));
        // A pattern already quoted in the description is cut off, since the patterns are appended
        // again below: "Desc (*.ROM)" is first reduced to "Desc". Everything from the first
        // parenthesis on is lost, other remarks in parentheses included.
        const auto klammer = beschreibung.indexOf(QLatin1Char('('));
        if (klammer >= 0) beschreibung = beschreibung.left(klammer).trimmed();
        if (beschreibung.isEmpty()) beschreibung = muster;
        ergebnis << beschreibung + QLatin1String(" (") + muster + QLatin1Char(')');
    }
    // An odd number of parts leaves one without a partner, which is taken over as it stands unless
    // it is blank.
    if (teile.size() % 2 == 1 && !teile.last().trimmed().isEmpty()) ergebnis << teile.last().trimmed();
    return ergebnis;
}

std::string Mikrocodesimulator::DateiDialog(const DateiDialogEinstellungen& e) {
    QFileDialog dialog(this, Q(e.titel));
    // The button box searched for below exists only in Qt's own dialog; a native one has no child
    // widgets to find. The option comes first because it decides how the dialog is built.
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(e.speichern ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet. Opening insists on an existing file only
    // if the caller asks for it.
    dialog.setFileMode(e.speichern ? QFileDialog::AnyFile : (e.mussExistieren ? QFileDialog::ExistingFile : QFileDialog::AnyFile));
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !e.ueberschreibenFragen);
    dialog.setOption(QFileDialog::ReadOnly, false);
    const QStringList filter = DateifilterUmwandeln(e.filter);
    if (!filter.isEmpty()) dialog.setNameFilters(filter);
    // Qt appends this suffix to a typed name that has none.
    if (!e.standardEndung.empty()) dialog.setDefaultSuffix(Q(e.standardEndung));
    const int sprache = zustand_.Sprache;
    if (auto* knoepfe = dialog.findChild<QDialogButtonBox*>()) {
        QPushButton* hilfe = knoepfe->addButton(QDialogButtonBox::Help);
        hilfe->setText(QString::fromUtf8(Text(sprache, "&Hilfe", "&Help")));
        // The handler gets copies of the language and the context number, so it depends on neither
        // e nor the window's state. Help leaves the dialog open.
        const int kontext = e.hilfeKontext;
        connect(knoepfe, &QDialogButtonBox::helpRequested, &dialog,
                [sprache, kontext] { HilfeAnzeigen(sprache, Hilfedatei::Dokumentation, kontext, kHilfeKontext); });
    }
    // An empty string is the answer for a cancelled dialog, so callers must test for it before
    // using the path.
    if (dialog.exec() != QDialog::Accepted) return std::string();
    const QStringList gewaehlt = dialog.selectedFiles();
    if (gewaehlt.isEmpty()) return std::string();
    return gewaehlt.first().toStdString();
}

std::unique_ptr<Sanduhr> Mikrocodesimulator::SanduhrZeigen() { return std::make_unique<Wartezeiger>(); }

void Mikrocodesimulator::Warten(int hundertstel) {
    // No delay means no nested event loop: nothing is dispatched and a pending close request is
    // not looked at here.
    if (hundertstel <= 0) return;
    // The wait runs on a monotonic clock. Meanwhile the window repaints and answers the window
    // manager, but user input waits in the queue until the phase is over; the run timer's ticks
    // are dropped (the machine ignores a tick during a phase, and so does TaktgeberTick).
    const QDeadlineTimer frist(static_cast<qint64>(hundertstel) * 10, Qt::PreciseTimer);
    // A count rather than a flag: should another wait begin inside the nested loop, only the
    // outermost one brings it back to 0 and acts on a pending close.
    ++warteTiefe_;
    Eingabesperre sperre;
    QEventLoop schleife;
    QTimer wecker;
    wecker.setSingleShot(true);
    wecker.setTimerType(Qt::PreciseTimer);
    connect(&wecker, &QTimer::timeout, &schleife, &QEventLoop::quit);
    // The deadline decides, not the timer. If the loop is left early, the remaining time is
    // measured again and the wait goes on: 25 hundredths are 250 ms, and a wake-up after 249 ms
    // leads to one more round.
    while (!frist.hasExpired()) {
        // At least 1 ms, because a remainder rounded down to 0 would make the loop spin without
        // pause.
        wecker.start(static_cast<int>(qMax<qint64>(1, frist.remainingTime())));
        schleife.exec(QEventLoop::ExcludeUserInputEvents);
    }
    --warteTiefe_;
    // The request is cleared before it is posted, so one request leads to one close() call.
    if (warteTiefe_ == 0 && schliessenAusstehend_) {
        schliessenAusstehend_ = false;
        // Posted now, it runs once control is back in the main event loop, after the phase.
        QTimer::singleShot(0, this, [this] { close(); });
    }
}

}  // namespace trevolin
