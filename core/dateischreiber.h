// The one writer and reader of whole files on disk. It is the only part of the core that calls the
// operating system directly.
//
// A save replaces a set of files all or nothing, and durably: every new file is written to a
// temporary file of its own in its target's folder and flushed to the disk; the old files are kept
// aside until every new one is in place, and put back on any failure; then each folder is flushed.
// After a power cut every file is complete, old or new; a cut in the middle of the renames may leave
// some files old and some new.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace trevolin {

// What is wrong with a file, in both languages (a sentence part without the file name).
struct Grund {
    std::string de;
    std::string en;
};

// A fault of a file command: the file concerned and what went wrong.
struct Dateifehler {
    std::string datei;
    Grund grund;
    bool zugriffVerweigert = false;  // the system refused access (EACCES, EPERM, EROFS)
};

struct Dateiinhalt {
    std::string pfad;
    std::string bytes;
};

// Replaces each `pfad` by its `bytes` and removes each file of `loeschen` that exists, all or
// nothing. A `pfad` that is a link is written through it (its target is replaced); a folder or a
// file without any write permission is not replaced. On failure `fehler` names the file and the
// reason, and every old file is as it was; no temporary file is left.
bool DateienSchreiben(const std::vector<Dateiinhalt>& dateien, Dateifehler& fehler,
                      const std::vector<std::string>& loeschen = {});

// Reads a regular file (after following links) of at most `hoechstens` bytes, without waiting on a
// device or a pipe and without reading more than `hoechstens` + 1 bytes.
bool DateiLesen(const std::string& pfad, std::size_t hoechstens, std::string& bytes, Dateifehler& fehler);

// Deletes a file if it exists; a file that does not exist is no failure.
bool DateiLoeschen(const std::string& pfad, Dateifehler& fehler);

// The system calls of the writer at which a test can make it fail: creating, writing and flushing a
// temporary file; the second link to an old file, or moving the old file (or a marker) aside; the
// rename of a new file onto its target; flushing a folder.
enum class Dateischritt { Anlegen, Schreiben, Sichern, Beiseitelegen, Verschieben, Ersetzen, OrdnerSichern };

// A test seam: `fehler` is asked before each such call and answers 0 (let it run) or the error
// number the call fails with; `geleseneBytes` counts what DateiLesen read.
struct Dateipruefhaken {
    std::function<int(Dateischritt)> fehler;
    std::size_t geleseneBytes = 0;
};
Dateipruefhaken& DateiPruefhaken();

}  // namespace trevolin
