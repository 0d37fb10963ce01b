#pragma once

// Without any system font the platform gives the application a default font with no
// family at all, and Qt WebKit dereferences a missing font when it lays out text in that
// default (the news page crashes in setHtml). Giving the default font the family of the
// embedded Tahoma keeps the program running on such a system; where the platform found a
// font, nothing changes. Call after the embedded fonts are registered and before any
// web page is loaded.
void useEmbeddedFontWithoutSystemFonts();
