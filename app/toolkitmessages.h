#pragma once

// The program reports through exit codes and files. Qt's routine diagnostics (the
// pictures the old skin's hidden labels name, the runtime-folder notice) would
// otherwise reach the console of every run, so they are kept back. A critical or fatal
// message still reaches standard error, preceded by the last warnings kept back, which
// usually say what led to it (a fatal "no platform plugin" follows the warning that
// names the display that could not be reached). A fatal message still aborts.
void silenceToolkitMessages();
