// Makes one system call of the file writer fail, through its test seam.
#pragma once

#include "dateischreiber.h"

#include <cerrno>

namespace trevolin::test {

// While it lives, the `n`-th call (counted from 1) of `schritt` fails with `nummer`.
class Stoerung {
public:
    Stoerung(Dateischritt schritt, int n, int nummer = EIO) {
        DateiPruefhaken().fehler = [this, schritt, n, nummer](Dateischritt s) {
            if (s != schritt) return 0;
            return ++aufrufe == n ? nummer : 0;
        };
    }
    ~Stoerung() { DateiPruefhaken().fehler = nullptr; }
    Stoerung(const Stoerung&) = delete;
    Stoerung& operator=(const Stoerung&) = delete;

    int aufrufe = 0;
};

}  // namespace trevolin::test
