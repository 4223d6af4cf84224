#include "dateischreiber.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <random>
#include <set>
#include <system_error>

namespace trevolin {

namespace fs = std::filesystem;

Dateipruefhaken& DateiPruefhaken() {
    static Dateipruefhaken haken;
    return haken;
}

namespace {

// The error number a test wants this step to fail with, or 0.
int Eingriff(Dateischritt schritt) {
    const Dateipruefhaken& h = DateiPruefhaken();
    return h.fehler ? h.fehler(schritt) : 0;
}

Grund ErrnoGrund(int nummer) {
    switch (nummer) {
    case EACCES:
    case EPERM: return {"Zugriff verweigert.", "Access denied."};
    case EROFS: return {"Das Laufwerk ist schreibgeschützt.", "The drive is read-only."};
    case ENOSPC:
    case EDQUOT: return {"Auf dem Laufwerk ist kein Platz mehr.", "There is no space left on the drive."};
    case EFBIG:
        return {"Die Datei überschreitet die erlaubte Dateigröße.", "The file exceeds the allowed file size."};
    case ENOENT: return {"Die Datei oder ihr Ordner existiert nicht.", "The file or its folder does not exist."};
    case EISDIR: return {"An dieser Stelle steht ein Ordner.", "A folder stands in its place."};
    case ENOTDIR: return {"Ein Teil des Pfades ist kein Ordner.", "A part of the path is not a folder."};
    case ENAMETOOLONG: return {"Der Name ist zu lang.", "The name is too long."};
    case EIO:
        return {"Ein Ein-/Ausgabefehler des Laufwerks ist aufgetreten.", "An input/output error of the drive occurred."};
    default: break;
    }
    const std::string text = std::generic_category().message(nummer) + ".";
    return {text, text};
}

bool Fehler(Dateifehler& fehler, const std::string& datei, int nummer) {
    fehler.datei = datei;
    fehler.grund = ErrnoGrund(nummer);
    fehler.zugriffVerweigert = nummer == EACCES || nummer == EPERM || nummer == EROFS;
    return false;
}

bool Fehler(Dateifehler& fehler, const std::string& datei, Grund grund) {
    fehler.datei = datei;
    fehler.grund = std::move(grund);
    fehler.zugriffVerweigert = false;
    return false;
}

const Grund kOrdner{"An dieser Stelle steht ein Ordner.", "A folder stands in its place."};

// A link is not replaced by a file: the file it points to is written.
std::string Schreibziel(const std::string& pfad) {
    std::error_code ec;
    if (!fs::is_symlink(fs::symlink_status(pfad, ec))) return pfad;
    const fs::path ziel = fs::weakly_canonical(pfad, ec);
    return ec ? pfad : ziel.string();
}

std::string Ordner(const std::string& pfad) {
    const fs::path p = fs::path(pfad).parent_path();
    return p.empty() ? std::string(".") : p.string();
}

// A short name of our own beside the target, so that a long project name still fits.
std::string KurzerName(const std::string& ordner) {
    static std::mt19937_64 zufall(std::random_device{}() ^ static_cast<std::uint64_t>(::getpid()));
    static const char kZiffern[] = "0123456789abcdef";
    std::uint64_t z = zufall();
    std::string name = ".~trv";
    for (int i = 0; i < 10; ++i, z >>= 4) name += kZiffern[z & 15];
    return (fs::path(ordner) / name).string();
}

// One file of a save and how far the save got with it.
struct Eintrag {
    const Dateiinhalt* inhalt = nullptr;
    std::string ziel;           // the file replaced (the target of a link)
    std::string ordner;
    std::string temp;           // the new bytes, until renamed onto `ziel`
    std::string beiseite;       // the old file, kept until the save is complete
    bool vorhanden = false;     // `ziel` existed
    bool ersetzt = false;       // the new file stands at `ziel`
    mode_t modus = 0;
};

// A marker removed by the save: moved aside, deleted when the save is complete.
struct Entfernt {
    std::string pfad;
    std::string beiseite;
};

bool ZielPruefen(Eintrag& e, Dateifehler& fehler) {
    struct stat st {};
    if (::stat(e.ziel.c_str(), &st) != 0) {
        if (errno == ENOENT) return true;
        return Fehler(fehler, e.inhalt->pfad, errno);
    }
    if (S_ISDIR(st.st_mode)) return Fehler(fehler, e.inhalt->pfad, kOrdner);
    if ((st.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) {
        Fehler(fehler, e.inhalt->pfad, Grund{"Die Datei ist schreibgeschützt.", "The file is read-only."});
        fehler.zugriffVerweigert = true;
        return false;
    }
    e.vorhanden = true;
    e.modus = st.st_mode & 07777;
    return true;
}

// Writes the new bytes to a fresh temporary file and flushes it to the disk.
bool TempSchreiben(Eintrag& e, int& nummer) {
    // Only a file this call created becomes `temp` (and is removed on failure).
    int fd = -1;
    for (int versuch = 0; versuch < 64 && fd < 0; ++versuch) {
        if ((nummer = Eingriff(Dateischritt::Anlegen)) != 0) return false;
        const std::string name = KurzerName(e.ordner);
        fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0) e.temp = name;
        else if (errno != EEXIST) {
            nummer = errno;
            return false;
        }
    }
    if (fd < 0) {
        nummer = EEXIST;
        return false;
    }
    if (e.vorhanden) (void)::fchmod(fd, e.modus);
    const std::string& bytes = e.inhalt->bytes;
    std::size_t fertig = 0;
    nummer = 0;
    while (nummer == 0 && fertig < bytes.size()) {
        if ((nummer = Eingriff(Dateischritt::Schreiben)) != 0) break;
        const ssize_t n = ::write(fd, bytes.data() + fertig, bytes.size() - fertig);
        if (n > 0) fertig += static_cast<std::size_t>(n);
        else if (n == 0) nummer = EIO;
        else if (errno != EINTR) nummer = errno;
    }
    if (nummer == 0 && (nummer = Eingriff(Dateischritt::Sichern)) == 0 && ::fsync(fd) != 0) nummer = errno;
    if (::close(fd) != 0 && nummer == 0) nummer = errno;
    return nummer == 0;
}

// Keeps the old file under a name of its own: a second link where the file system allows it (the
// target never disappears), else the file itself moved there. With `verschieben` it is always moved
// (a marker that the save removes).
bool Beiseitelegen(const std::string& pfad, std::string& beiseite, bool verschieben, int& nummer) {
    for (int versuch = 0; versuch < 64; ++versuch) {
        beiseite = KurzerName(Ordner(pfad));
        if (!verschieben) {
            nummer = Eingriff(Dateischritt::Beiseitelegen);
            if (nummer == 0 && ::link(pfad.c_str(), beiseite.c_str()) == 0) return true;
            if (nummer == 0) nummer = errno;
            if (nummer == EEXIST) continue;
            // Without hard links (or not allowed to make one) the file itself is moved.
            if (nummer != EPERM && nummer != EMLINK && nummer != ENOTSUP && nummer != EOPNOTSUPP && nummer != ENOSYS) break;
        }
        // A rename would replace a file standing at the new name.
        struct stat st {};
        if (::lstat(beiseite.c_str(), &st) == 0) continue;
        nummer = Eingriff(Dateischritt::Verschieben);
        if (nummer == 0 && ::rename(pfad.c_str(), beiseite.c_str()) == 0) return true;
        if (nummer == 0) nummer = errno;
        break;
    }
    if (nummer == 0) nummer = EEXIST;
    beiseite.clear();
    return false;
}

int OrdnerFlush(const std::string& ordner) {
    const int fd = ::open(ordner.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return errno;
    int nummer = ::fsync(fd) == 0 ? 0 : errno;
    ::close(fd);
    // A file system that cannot flush a folder has nothing more to flush.
    if (nummer == EINVAL || nummer == ENOTSUP || nummer == EOPNOTSUPP) nummer = 0;
    return nummer;
}

int OrdnerSichern(const std::string& ordner) {
    if (const int n = Eingriff(Dateischritt::OrdnerSichern)) return n;
    return OrdnerFlush(ordner);
}

// Puts back every old file and removes every new one; what cannot be put back keeps its aside copy.
void Zurueckrollen(std::vector<Eintrag>& eintraege, std::vector<Entfernt>& entfernt, const std::set<std::string>& ordner) {
    for (Entfernt& m : entfernt) {
        if (!m.beiseite.empty()) (void)::rename(m.beiseite.c_str(), m.pfad.c_str());
    }
    for (Eintrag& e : eintraege) {
        if (!e.temp.empty()) (void)::unlink(e.temp.c_str());
        if (!e.beiseite.empty()) {
            // The aside copy is the old file: back onto its name (over the new one, if any).
            struct stat st {};
            const bool zielDa = ::lstat(e.ziel.c_str(), &st) == 0;
            if (e.ersetzt || !zielDa) (void)::rename(e.beiseite.c_str(), e.ziel.c_str());
            else (void)::unlink(e.beiseite.c_str());
        } else if (e.ersetzt && !e.vorhanden) {
            (void)::unlink(e.ziel.c_str());
        }
    }
    for (const std::string& o : ordner) (void)OrdnerFlush(o);
}

}  // namespace

bool DateienSchreiben(const std::vector<Dateiinhalt>& dateien, Dateifehler& fehler, const std::vector<std::string>& loeschen) {
    std::vector<Eintrag> eintraege(dateien.size());
    std::vector<Entfernt> entfernt;
    std::set<std::string> ordner;
    for (std::size_t i = 0; i < dateien.size(); ++i) {
        Eintrag& e = eintraege[i];
        e.inhalt = &dateien[i];
        e.ziel = Schreibziel(dateien[i].pfad);
        e.ordner = Ordner(e.ziel);
        ordner.insert(e.ordner);
        if (!ZielPruefen(e, fehler)) return false;
    }
    std::vector<Entfernt> noch;
    for (const std::string& pfad : loeschen) {
        struct stat st {};
        if (::lstat(pfad.c_str(), &st) == 0) noch.push_back({pfad, {}});
        ordner.insert(Ordner(pfad));
    }
    // What fails below undoes everything done so far.
    auto scheitern = [&](const std::string& datei, int nummer) {
        Zurueckrollen(eintraege, entfernt, ordner);
        return Fehler(fehler, datei, nummer);
    };

    int nummer = 0;
    for (Eintrag& e : eintraege) {
        if (!TempSchreiben(e, nummer)) return scheitern(e.inhalt->pfad, nummer);
    }
    for (Eintrag& e : eintraege) {
        if (e.vorhanden && !Beiseitelegen(e.ziel, e.beiseite, false, nummer)) return scheitern(e.inhalt->pfad, nummer);
    }
    for (Eintrag& e : eintraege) {
        if ((nummer = Eingriff(Dateischritt::Ersetzen)) == 0 && ::rename(e.temp.c_str(), e.ziel.c_str()) != 0) {
            nummer = errno;
        }
        if (nummer != 0) return scheitern(e.inhalt->pfad, nummer);
        e.temp.clear();
        e.ersetzt = true;
    }
    for (Entfernt& m : noch) {
        if (!Beiseitelegen(m.pfad, m.beiseite, true, nummer)) return scheitern(m.pfad, nummer);
        entfernt.push_back(m);
    }
    for (const std::string& o : ordner) {
        if ((nummer = OrdnerSichern(o)) != 0) return scheitern(o, nummer);
    }
    // Complete: the aside copies go.
    for (const Eintrag& e : eintraege) {
        if (!e.beiseite.empty()) (void)::unlink(e.beiseite.c_str());
    }
    for (const Entfernt& m : entfernt) (void)::unlink(m.beiseite.c_str());
    return true;
}

bool DateiLesen(const std::string& pfad, std::size_t hoechstens, std::string& bytes, Dateifehler& fehler) {
    const Grund keineDatei{"Die Datei ist keine gewöhnliche Datei.", "The file is not a regular file."};
    struct stat st {};
    if (::stat(pfad.c_str(), &st) != 0) {
        if (errno == ENOENT) return Fehler(fehler, pfad, Grund{"Die Datei fehlt.", "The file does not exist."});
        return Fehler(fehler, pfad, errno);
    }
    if (S_ISDIR(st.st_mode)) return Fehler(fehler, pfad, kOrdner);
    if (!S_ISREG(st.st_mode)) return Fehler(fehler, pfad, keineDatei);
    // Non-blocking: should the file have become a pipe meanwhile, the open does not wait for a writer.
    const int fd = ::open(pfad.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return Fehler(fehler, pfad, errno);
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return Fehler(fehler, pfad, keineDatei);
    }
    std::string inhalt;
    inhalt.resize(hoechstens + 1);
    std::size_t gelesen = 0;
    int nummer = 0;
    while (gelesen <= hoechstens) {
        const ssize_t n = ::read(fd, &inhalt[gelesen], hoechstens + 1 - gelesen);
        if (n > 0) {
            gelesen += static_cast<std::size_t>(n);
            DateiPruefhaken().geleseneBytes += static_cast<std::size_t>(n);
        } else if (n == 0) {
            break;
        } else if (errno != EINTR) {
            nummer = errno;
            break;
        }
    }
    ::close(fd);
    if (nummer != 0) return Fehler(fehler, pfad, nummer);
    if (gelesen > hoechstens) {
        const std::string n = std::to_string(hoechstens);
        return Fehler(fehler, pfad,
                      Grund{"Die Datei ist länger als " + n + " Byte, die größte gültige Datei ihrer Art.",
                            "The file is longer than " + n + " bytes, the largest valid file of its kind."});
    }
    inhalt.resize(gelesen);
    bytes = std::move(inhalt);
    return true;
}

bool DateiLoeschen(const std::string& pfad, Dateifehler& fehler) {
    if (::unlink(pfad.c_str()) == 0 || errno == ENOENT) return true;
    return Fehler(fehler, pfad, errno);
}

}  // namespace trevolin
