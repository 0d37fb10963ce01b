#pragma once

// The program reports only through exit codes and files. Qt's own diagnostics (for
// example about the pictures the old skin's hidden labels name) would otherwise reach
// the console of every run; this drops them. A fatal message still aborts.
void silenceToolkitMessages();
