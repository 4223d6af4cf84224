// The start window: welcomes the user in the start language and after one second hands over to the
// main window.
#pragma once

#include <QStringList>
#include <QWidget>

#include <functional>
#include <string>

class QLabel;
class QTimer;

namespace trevolin {

// The start language of the command line: the decimal number at the start of the arguments (0 when
// there is none), plus one, rounded to the nearest whole number (a half to the even neighbour), taken
// modulo 2 as 0 or 1 also for negative numbers. No argument gives 1 (English), "1" gives 0 (German).
int StartspracheAusArgumenten(const std::string& argumente);
int StartspracheAusArgumenten(const QStringList& argumente);

// The program icon, drawn once.
QIcon ProgrammIcon();

class Einstieg : public QWidget {
    Q_OBJECT
public:
    // `weiter` is called once by the timer `Zeitmesser`; it loads and shows the main window.
    Einstieg(int sprache, std::function<void()> weiter, QWidget* parent = nullptr);

    int sprache() const { return sprache_; }

private:
    void ZeitmesserTimer();

    int sprache_;
    std::function<void()> weiter_;
    QTimer* zeitmesser_ = nullptr;
};

}  // namespace trevolin
