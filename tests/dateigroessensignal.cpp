// Linked into every test program: a write beyond the process's file-size limit must fail with an
// error the writer reports, not end the program with a signal.
#include <csignal>

namespace {

const bool kSignalIgnoriert = std::signal(SIGXFSZ, SIG_IGN) != SIG_ERR;

}  // namespace
